#pragma once

#include "engine/Counted.h"
#include "pieces/Item.h"
#include "platform/tween/Tween.h"

namespace crumbtrail {

class Label;

/// Counts the player's moves down. If it is still on the board at 0, the stage is lost.
class TimeBombItem : public Counted<TimeBombItem, Item> {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
    void Brust(Action Complete, ItemType type) override;
    void MissionApply() override { Report(MissionType::OrderS, MissionKind::TimeBomb); }

    /// The moves left.
    int m_TimeBombCnt() const { return m_Value; }
    /// Shows the new count; a low one pulses and ticks, unless the bomb starts with it.
    void SetTimeBombCnt(int moves);
    void SwitchingApply() { SetTimeBombCnt(m_Value - 1); }

    Label* m_TextMesh = nullptr;

private:
    void StopPulse();

    bool firstset = true;
    Tween m_Pulse;
};

}  // namespace crumbtrail
