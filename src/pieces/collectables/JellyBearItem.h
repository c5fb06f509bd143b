#pragma once

#include <string>

#include "engine/Counted.h"
#include "pieces/Item.h"

namespace crumbtrail {

class Animator;

/// Climbs one cell after every move, and must be matched before it gets away at the top.
class JellyBearItem : public Counted<JellyBearItem, Item> {
public:
    void OnCreate() override;
    void Brust(Action Complete, ItemType type) override;
    void MissionApply() override { Report(MissionType::Bear, MissionKind::Bear); }
    /// Also ends a leap that is playing.
    void SetSprite(int index) override;
    /// Crouches, leaps and lands.
    void playAnim();

    /// The name of the leap of a bear of colour number `number`.
    static std::string JumpState(int number);

    Animator* anim_jellybear = nullptr;
    /// The number of the bear's colour, from 1.
    int idx_jellybear = 0;
};

}  // namespace crumbtrail
