#pragma once

#include "pieces/special/SpecialItem.h"

namespace crumbtrail {

class SpriteAnimation;

/// Turns three plain pieces into bombs, when it is hit or swapped with almost any piece.
class GhostItem : public SpecialItem {
public:
    /// For an object that has its picture as its first child.
    static Item& AddTo(SceneObject& object);

    void OnCreate() override;
    void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
    void Brust(Action Complete, ItemType type) override;
    bool CheckCombine(ItemType combinetype) const override;
    void CombineBrust(ItemType combinetype, Action Complete) override;

    /// Its look at rest.
    void InitSprite();
    void SetBrustSprite();
    void Animation_play();
    void Animation_Stop();
    /// Its call, with a blast of light.
    void StartSound();

private:
    SpriteAnimation* SpriteAnim = nullptr;
};

}  // namespace crumbtrail
