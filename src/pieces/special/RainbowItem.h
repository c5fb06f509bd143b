#pragma once

#include "pieces/special/SpecialItem.h"

namespace crumbtrail {

class Animator;
class ParticleManager;

/// Clears every piece of one colour: its partner's, or any when it is hit. With a special piece it first
/// turns that colour into such pieces, and with another rainbow it clears the board.
class RainbowItem : public SpecialItem {
public:
    /// For an object that has its picture as its first child.
    static Item& AddTo(SceneObject& object);

    void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
    void Brust(Action Complete, ItemType type) override;
    bool CheckCombine(ItemType combinetype) const override;
    void CombineBrust(ItemType combinetype, Action Complete) override;
    void MissionApply() override;

    /// 1 is the slow turn of a rainbow at rest.
    void SetSpin(float speed);
    void SetGlittering(bool glittering);

private:
    Animator* ani_Rainbow = nullptr;
    ParticleManager* pt_Rainbow = nullptr;
};

}  // namespace crumbtrail
