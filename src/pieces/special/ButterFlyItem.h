#pragma once

#include "pieces/special/SpecialItem.h"

namespace crumbtrail {

class SpriteAnimation;

/// Flies to the cell that serves the goals best and hits it. At rest it flaps its wings now and then.
class ButterFlyItem : public SpecialItem {
public:
    /// For an object that has its picture as its first child.
    static Item& AddTo(SceneObject& object);

    void OnCreate() override;
    void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
    void SetSprite(int index) override;
    void Brust(Action Complete, ItemType type) override;
    bool CheckCombine(ItemType combinetype) const override { return combinetype == ItemType::Butterfly; }
    void CombineBrust(ItemType combinetype, Action Complete) override;

    /// Flaps without a pause.
    void Animation_Fly();

private:
    Routine Co_Idle();

    SpriteAnimation* SpriteAnim = nullptr;
};

}  // namespace crumbtrail
