#pragma once

#include <string>

#include "foundation/stage/Stage.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace crumbtrail {

class Label;
class SpriteRenderer;

/// One goal of the top bar: its picture, and the count that is left or a tick.
class GoalItem : public Component {
public:
    static GoalItem& AddTo(SceneObject& parent);
    /// Empty for a kind that has no picture, such as the score.
    static std::string GetMissionSpriteName(MissionKind kind);

    void SetInfo(const MissionInfo& info);
    void SetSprite(MissionKind kind);
    /// With `per` the number is a percentage, and is shown even at 0.
    void SetLabel(int num, bool per);

    SpriteRenderer* m_Sprite = nullptr;
    Label* m_Label = nullptr;
    SpriteRenderer* m_Check = nullptr;
    MissionInfo m_Info;
};

}  // namespace crumbtrail
