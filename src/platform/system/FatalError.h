#pragma once

#include <stdexcept>

namespace crumbtrail {

/// The program cannot go on. The message is one line for the player, printed before exit code 2.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace crumbtrail
