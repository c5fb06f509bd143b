#pragma once

#include <functional>
#include <string>
#include <vector>

#include "compose/library/Tuning.h"

namespace crumbtrail::compose {

/// Runs `work` for every stage, spread over `jobs` processes, since a process holds one game at a time.
/// `work` answers a short line of words. Where it throws, the error is printed and the stage has no line.
StageLines RunForEach(const std::vector<int>& numbers, int jobs, const std::function<std::string(int)>& work);

}  // namespace crumbtrail::compose
