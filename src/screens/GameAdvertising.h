#pragma once

#include <memory>

namespace crumbtrail {

class Advertising;

/// The stand-in advertising service, with the game's pictures and texts.
std::shared_ptr<Advertising> MakeCardAdvertising();

}  // namespace crumbtrail
