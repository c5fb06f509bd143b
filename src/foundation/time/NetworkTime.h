#pragma once

#include <optional>

#include "foundation/time/DateTime.h"

namespace crumbtrail {

/// Asks the time server of the settings for UTC with one SNTP request (RFC 4330) and waits up to three
/// seconds. An answer that is short or holds no time counts as none.
std::optional<DateTime> AskTimeServer();

}  // namespace crumbtrail
