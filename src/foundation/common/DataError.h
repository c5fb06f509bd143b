#pragma once

#include <stdexcept>

namespace crumbtrail {

/// Data that cannot be read, written or played. The message is one line, fit to show, in the form
/// "file: field: reason", less the parts that do not apply.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace crumbtrail
