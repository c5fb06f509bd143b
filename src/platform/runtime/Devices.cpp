/*
 * Builds a set of devices in which no pointer is null, so that a runtime can start before anything
 * real is attached, and looks up the set that the running runtime holds.
 */
#include "platform/runtime/Devices.h"

#include "platform/ads/Advertising.h"
#include "platform/audio/AudioDevice.h"
#include "platform/network/Network.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Display.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/store/PurchaseService.h"
#include "platform/system/Desktop.h"
#include "platform/system/Settings.h"

namespace crumbtrail {

Devices::Devices()
    : settings(std::make_shared<Settings>(Settings::Defaults())),
      clock(std::make_shared<ManualClock>()),
      display(std::make_shared<Display>()),
      audio(std::make_shared<SilentAudioDevice>()),
      preferences(std::make_shared<PreferenceStore>()),
      network(std::make_shared<Network>()),
      desktop(std::make_shared<Desktop>()),
      advertising(std::make_shared<Advertising>()),
      store(std::make_shared<PurchaseService>()) {}

Devices& CurrentDevices() {
    // Needs a living Runtime, since Current() dereferences a static pointer that is null outside
    // one's lifetime.
    return Runtime::Current().m_Devices;
}

}  // namespace crumbtrail
