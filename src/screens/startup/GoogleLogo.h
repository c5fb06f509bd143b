#pragma once

#include "platform/scene/Component.h"

namespace crumbtrail {

/// Runs the intro scene: plays the opening movie and moves on to the logo when it is over.
class GoogleLogo : public Component {
public:
    void OnFirstFrame() override;
    void OnFrame() override;

    float Starttime = 0;
};

}  // namespace crumbtrail
