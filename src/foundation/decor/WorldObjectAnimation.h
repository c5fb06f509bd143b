#pragma once

#include "platform/scene/Component.h"

namespace crumbtrail {

/// An actor: a small motion of a decoration. It either loops while it is enabled, or plays once whenever the
/// `AnimationManager` picks it.
class WorldObjectAnimation : public Component {
public:
    virtual bool IsPlay() const { return m_IsPlay; }
    /// Starts one run, unless one is under way or the object is inactive.
    virtual void Actor();

    void SetLoop(bool isLoop) {
        if (!IsCantLoop) IsLoop = isLoop;
    }
    bool Active() const { return IsEnabled(); }

    void OnFirstFrame() override { StartIfLooping(); }
    void OnEnable() override { StartIfLooping(); }
    void OnDisable() override;

    bool m_IsPlay = false;
    bool IsCantLoop = false;
    bool IsLoop = false;

protected:
    bool CanStart() const;
    /// Plays one run and, if `mayLoop`, more of them for as long as the actor loops.
    Routine Co_Play(bool mayLoop);

private:
    virtual Routine Co_Run() = 0;
    /// Seconds between two runs of a loop.
    virtual float LoopPause() const { return 0; }
    /// The last run has ended.
    virtual void Finish() {}
    /// Puts the object back as it was, for an actor that is cut short.
    virtual void Rest() {}

    void StartIfLooping();
};

}  // namespace crumbtrail
