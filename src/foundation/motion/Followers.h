#pragma once

#include "platform/scene/Component.h"

namespace crumbtrail {

class MotionPath;

/// Moves its object along a path at a constant speed, its right side first.
class FollowMotionPath : public Component {
public:
    void OnFirstFrame() override;
    void OnFixedStep() override;

    MotionPath* motionPath = nullptr;
    float startPosition = 0;  ///< As a share of the path's length, like `uv`.
    float speed = 0;          ///< The path's units a second; negative runs backwards.
    bool loop = false;        ///< Otherwise it stops at the end.
    float uv = 0;

private:
    bool m_Started = false;
};

/// Keeps its object where another one is.
class Follow : public Component {
public:
    void OnFrame() override;

    SceneObject* FollowObj = nullptr;
};

}  // namespace crumbtrail
