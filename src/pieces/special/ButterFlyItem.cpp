#include "pieces/special/ButterFlyItem.h"

#include "pieces/abilities/AbilityManager.h"
#include "platform/draw/SpriteAnimation.h"
#include "platform/draw/SpriteRenderer.h"

namespace crumbtrail {
namespace {

constexpr float kFramesPerSecond = 20;
constexpr float kBetweenFlaps = 4;

/// One beat of the wings, from the picture that has them open.
std::vector<Sprite> Beat(Sprite open) {
    const Sprite half = open.Name() + "_1", closed = open.Name() + "_2";
    return {open, half, closed, half};
}

/// Two beats that end with the wings open.
std::vector<Sprite> Flap(Sprite open) {
    const std::vector<Sprite> beat = Beat(open);
    std::vector<Sprite> frames = beat;
    frames.insert(frames.end(), beat.begin(), beat.end());
    frames.push_back(open);
    return frames;
}

}  // namespace

Item& ButterFlyItem::AddTo(SceneObject& object) {
    object.Children().front()->Add<SpriteAnimation>().m_FramesPerSecond = kFramesPerSecond;
    return object.Add<ButterFlyItem>();
}

void ButterFlyItem::OnCreate() {
    Item::OnCreate();
    SpriteAnim = Object().GetInChildren<SpriteAnimation>();
}

void ButterFlyItem::Init(Board* board, ItemType type, ColorType color, int val, bool /*copy*/) {
    Item::Init(board, type, color, val, false);
    StartRoutine(Co_Idle());
}

void ButterFlyItem::SetSprite(int index) {
    Item::SetSprite(index);
    if (index < std::ssize(List_KindSprite)) SpriteAnim->m_Frames = Flap(List_KindSprite[index]);
}

Routine ButterFlyItem::Co_Idle() {
    SpriteAnim->m_Loop = false;
    for (;;) {
        SpriteAnim->ResetToBeginning();
        co_await Seconds{kBetweenFlaps};
    }
}

void ButterFlyItem::Animation_Fly() {
    StopRoutines();
    SpriteAnim->m_Frames = Beat(m_SpriteRender->m_Sprite);
    SpriteAnim->m_Loop = true;
    SpriteAnim->ResetToBeginning();
}

void ButterFlyItem::Brust(Action Complete, ItemType /*type*/) {
    m_AbilityMgr->Ability_Butterfly(m_Board, m_Color, ItemType::None);
    Complete();
}

void ButterFlyItem::CombineBrust(ItemType combinetype, Action Complete) {
    Item::CombineBrust(combinetype, {});
    if (combinetype == ItemType::Butterfly) m_AbilityMgr->Ability_ButterflyButterfly(m_Board, m_Color);
    Complete();
}

}  // namespace crumbtrail
