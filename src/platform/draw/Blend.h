#pragma once

namespace crumbtrail {

enum class Blend {
    Normal,
    Additive,  ///< Adds its light to what lies behind: black adds nothing.
};

}  // namespace crumbtrail
