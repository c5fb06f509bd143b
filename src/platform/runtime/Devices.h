#pragma once

#include <cstdint>
#include <memory>

namespace crumbtrail {

class Advertising;
class AudioDevice;
class Clock;
class Desktop;
class Display;
class Network;
class PreferenceStore;
class PurchaseService;
struct Settings;

/// The outside world, as it is handed to the runtime. To begin with it is a machine with nothing attached: no
/// picture, sound or network, a manual clock, a store in memory and the default settings. The game replaces
/// every part with the real one; tests and tools replace what they need.
struct Devices {
    Devices();

    std::uint64_t seed = 0;
    std::shared_ptr<const Settings> settings;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<Display> display;
    std::shared_ptr<AudioDevice> audio;
    std::shared_ptr<PreferenceStore> preferences;
    std::shared_ptr<Network> network;
    std::shared_ptr<Desktop> desktop;
    std::shared_ptr<Advertising> advertising;
    std::shared_ptr<PurchaseService> store;
};

/// Those of the running runtime.
Devices& CurrentDevices();

}  // namespace crumbtrail
