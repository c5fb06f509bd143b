#pragma once

#include <map>
#include <string>

#include "compose/library/Sketch.h"

namespace crumbtrail::compose {

/// The text of the tutorial's file, a page to a line, from the `page` lines of the hand-drawn stages.
std::string TutorialText(const std::map<int, Sketch>& drawn);

}  // namespace crumbtrail::compose
