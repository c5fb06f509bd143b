#pragma once

#include <string>

#include "foundation/decor/WorldObjectAnimation.h"
#include "platform/core/Math.h"

// The actors that move their own object. Times are in seconds.
namespace crumbtrail {

class MyTweenerActor;

/// Squashes and rises again.
class Spring : public WorldObjectAnimation {
public:
    /// One run, also of a spring that is set to loop.
    void PlayOnce();
    void OnCreate() override;

    Vec2 m_StartScale{1};
    float MaxScale = 1;
    float MinScale = 0.9f;
    float DelayTime = 0;
    float RepeatTime = 0.2f;

private:
    Routine Co_Run() override;
    float LoopPause() const override { return DelayTime; }
    void Rest() override;
};

/// An actor that moves its object up and down, and puts it back when it is cut short.
class VerticalActor : public WorldObjectAnimation {
public:
    void OnCreate() override;

    Vec3 m_StartPos{0};
    bool Snapping = false;

protected:
    void MoveBy(int distance, float seconds);

private:
    void Rest() override;
};

/// Crouches, hops and lands with a squash. Its object needs a `Spring`.
class Jump : public VerticalActor {
public:
    void OnCreate() override;

    Spring* m_Spring = nullptr;
    int UpMove = 10;
    int DownMove = 10;
    float DelayTime = 0.2f;
    float RepeatTime = 0.6f;

private:
    Routine Co_Run() override;
};

/// Bobs like something afloat, with an effect such as a ripple at each rise.
class Dounce : public VerticalActor {
public:
    void Actor() override;
    void OnFirstFrame() override;

    MyTweenerActor* Effect = nullptr;
    std::string EffectName;
    float EffectSize = 1;
    int UpMove = 5;
    int DownMove = 5;
    float m_DelayTime = 0.1f;
    float RepeatTime = 1;
    bool RandomStartDelay = false;

private:
    Routine Co_StartLate();
    Routine Co_Run() override;
    float DrawDelay() const;
    void PlayOwnEffect();
};

/// Turns round to face the other way.
class Reverse : public WorldObjectAnimation {
public:
    float DelayTime = 1;
    float RepeatTime = 0.1f;

private:
    Routine Co_Run() override;
    float LoopPause() const override { return DelayTime; }
};

/// Swings from one side to the other.
class Rocking : public WorldObjectAnimation {
public:
    void OnCreate() override;

    SceneObject* Terget = nullptr;  ///< What swings; its own object when not set.
    Vec3 m_StartPos{0};
    int RotateZ_Max = 10;
    int RotateZ_Min = -10;
    float DelayTime = 0.1f;
    float RepeatTime = 1;

private:
    Routine Co_Run() override;
    void Rest() override;
};

}  // namespace crumbtrail
