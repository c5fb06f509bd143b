/*
 * Gives the butterfly piece its wing animation and its abilities. Init starts an idle routine that
 * flaps now and then, and Animation_Fly replaces it with a continuous loop. Frames come from lists
 * per colour that are built once and shared by all butterflies.
 */
#include "pieces/special/ButterFlyItem.h"

#include "engine/Pictures.h"
#include "foundation/stage/Stage.h"
#include "pieces/abilities/AbilityManager.h"
#include "platform/draw/SpriteAnimation.h"

namespace crumbtrail {
namespace {

constexpr float kFramesPerSecond = 20;
constexpr float kBetweenFlaps = 4;

using FrameLists = std::vector<std::vector<Sprite>>;

/// For each colour, the pictures with those endings.
FrameLists FramesOf(std::initializer_list<const char*> endings) {
    // The result is indexed by colour first, then by frame, so each ending adds one picture to
    // every colour's list.
    FrameLists lists(kColorCount);
    for (const char* ending : endings) {
        const std::vector<Sprite> pictures = PicturesByColor("butterfly", ending);
        for (int color = 0; color < kColorCount; ++color) lists[color].push_back(pictures[color]);
    }
    return lists;
}

/// Two beats that end with the wings open.
const FrameLists& List_IdleFrameInfo() {
    // Nine pictures at 20 per second take 0.45 seconds, so the wings rest for most of the 4
    // seconds between flaps.
    static const FrameLists lists = FramesOf({"", "_1", "_2", "_1", "", "_1", "_2", "_1", ""});
    return lists;
}

const FrameLists& List_FlyFrameInfo() {
    // Leaves out the closing open-wing picture, because the loop returns to the first one and
    // would show it twice.
    static const FrameLists lists = FramesOf({"", "_1", "_2", "_1"});
    return lists;
}

/// A butterfly without a colour looks red.
const std::vector<Sprite>& OfColor(const FrameLists& lists, ColorType color) {
    return lists[std::clamp(static_cast<int>(color), 1, kColorCount) - 1];
}

}  // namespace

Item& ButterFlyItem::AddTo(SceneObject& object) {
    // The animation goes on the first child, which must already exist, and is added before the
    // item because OnCreate looks it up.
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
    // The frames are pictures of one colour, so they have to be chosen again whenever the sprite
    // is set.
    SpriteAnim->m_Frames = OfColor(List_IdleFrameInfo(), m_Color);
}

Routine ButterFlyItem::Co_Idle() {
    SpriteAnim->m_Frames = OfColor(List_IdleFrameInfo(), m_Color);
    SpriteAnim->m_Loop = false;
    for (;;) {
        SpriteAnim->ResetToBeginning();
        co_await Seconds{kBetweenFlaps};
    }
}

void ButterFlyItem::Animation_Fly() {
    // Co_Idle would otherwise keep restarting the animation every 4 seconds during the flight.
    StopRoutines();
    SpriteAnim->m_Frames = OfColor(List_FlyFrameInfo(), m_Color);
    SpriteAnim->m_Loop = true;
    SpriteAnim->ResetToBeginning();
}

void ButterFlyItem::Brust(Action Complete, ItemType /*type*/) {
    m_AbilityMgr->Ability_Butterfly(m_Board, m_Color, ItemType::None);
    Complete();
}

void ButterFlyItem::CombineBrust(ItemType combinetype, Action Complete) {
    Item::CombineBrust(combinetype, {});
    // Only a pair of butterflies has an ability here; with any other partner this just completes.
    if (combinetype == ItemType::Butterfly) m_AbilityMgr->Ability_ButterflyButterfly(m_Board, m_Color);
    Complete();
}

}  // namespace crumbtrail
