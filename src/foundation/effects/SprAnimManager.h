#pragma once

#include "foundation/pool/BaseRestore.h"
#include "platform/core/Math.h"

namespace crumbtrail {

class SpriteAnimation;

/// A pooled effect that plays the frame animation of its object and returns to the pool when that has
/// stopped.
class SprAnimManager : public BaseRestore {
public:
    void Play(Vec3 pos);

    void OnCreate() override;
    void OnFrame() override;

private:
    SpriteAnimation* spranim = nullptr;
};

}  // namespace crumbtrail
