/*
 * Chooses, on creation, the side of the screen to fit: the height if the display's ratio is
 * listed, else the width.
 */
#include "screens/startup/FitController.h"

#include <algorithm>

#include "platform/runtime/Devices.h"
#include "platform/runtime/Display.h"

namespace crumbtrail {

void FitController::OnCreate() {
    const Vec2 screen = CurrentDevices().display->Resolution();
    // The quotients must be exactly equal: 1080 by 1920 matches an entry of 9 by 16, but 1080 by
    // 1919 does not. An empty list gives the width.
    const bool listed = std::ranges::any_of(
        m_ListPPI_Ratio, [screen](Vec2 ratio) { return screen.x / screen.y == ratio.x / ratio.y; });
    m_Fit = listed ? Fit::Height : Fit::Width;
}

}  // namespace crumbtrail
