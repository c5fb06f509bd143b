/*
 * Grows one jewel for each hit that is accepted and, when the last place is filled, swaps plain
 * pieces on the board for the stage's own. Brust starts Co_JewelProcess, which shows the next
 * jewel and waits for Co_Harvest when the count is full. The isCo_Jewel flag spans both routines,
 * so JewelCnt and m_ListJewel are worked on by one hit at a time. The pieces seen in flight are
 * only for show: the targets get new ones when the flight is over.
 */
#include "engine/panels/bodies/JewelTreePanel.h"

#include "engine/Flight.h"
#include "engine/match/MatchManager.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/ItemManager.h"
#include "pieces/effects/EffectManager.h"
#include "platform/draw/SpriteRenderer.h"

namespace crumbtrail {

namespace {

// Half a cell right and half a cell down from the panel's own cell, which is the top left of the
// four; y grows upwards.
constexpr Vec2 kTreeCentre{kCellSize / 2, -kCellSize / 2};
constexpr Vec2 kJewelPlaces[kJewelTreeItemCount] = {
    {-0.40f, 0.14f}, {-0.16f, 0.42f}, {0.16f, 0.42f}, {0.40f, 0.14f}};
constexpr const char* kJewelPictures[kJewelTreeItemCount] = {"jewel_1", "jewel_2", "jewel_3", "jewel_4"};

constexpr float kGrowTime = 0.3f, kChimeDelay = 0.2f, kRestAfterChime = 0.3f, kRipeTime = 0.5f;
constexpr Flight kJewelFlight{.seconds = 0.8f, .peakScale = 2};

/// Keeps gravity and hits away from a cell that a jewel is flying to.
void Reserve(Board& cell, bool reserved) {
    // Both flags go on and off together, so each reservation must be paired with a release, or the
    // cell stays blocked.
    cell.m_ItemBrusting = cell.m_DropAnim = reserved;
}

}  // namespace

void JewelTreePanel::OnCreate() {
    Panel::OnCreate();
    SceneObject& tree = m_SpriteRender->Object();
    tree.SetLocalXY(kTreeCentre);
    for (int index = 0; index < kJewelTreeItemCount; ++index) {
        SceneObject& jewel = tree.AddChild("Jewel", kJewelPlaces[index]);
        jewel.SetLocalZ(-0.001f);
        m_ListJewel[index] = &jewel.Add<SpriteRenderer>(kJewelPictures[index]);
    }
}

void JewelTreePanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    isCo_Jewel = false;
    Jewel_Init();
}

// Hides the jewels but keeps their objects, since Co_Harvest still reads their positions after
// this call.
void JewelTreePanel::Jewel_Init() {
    JewelCnt = 0;
    for (SpriteRenderer* jewel : m_ListJewel) jewel->Object().SetActive(false);
}

void JewelTreePanel::Brust(Board* /*arroundRoot*/, Completion complete) {
    // A hit during a growth or a harvest is answered at once and adds no jewel. That also keeps
    // JewelCnt from running past the end of m_ListJewel.
    if (isCo_Jewel) return complete(false, this);
    StartRoutine(Co_JewelProcess(std::move(complete)));
}

Routine JewelTreePanel::Co_JewelProcess(Completion complete) {
    isCo_Jewel = true;
    // The count is the index of the next jewel: with 2 grown, this shows index 2 and leaves the
    // count at 3.
    SceneObject& jewel = m_ListJewel[JewelCnt++]->Object();
    jewel.SetActive(true);
    jewel.SetLocalScale(0);
    TweenScale(jewel, 1, kGrowTime).SetEase(Ease::Linear);
    EffectManager::Instance->JewelTreeEffect(jewel.Position());
    // The chime sounds 0.2 s in, the jewel is full-grown at 0.3 s, and the two waits end at 0.5 s,
    // so a harvest starts with the last jewel at full size.
    co_await Seconds{kChimeDelay};
    PlayEffect("cre_candy2");
    co_await Seconds{kRestAfterChime};

    if (JewelCnt == kJewelTreeItemCount) co_await Co_Harvest();
    // Cleared before the answer, so that a hit made from within the callback is already accepted.
    isCo_Jewel = false;
    complete(false, this);
}

Routine JewelTreePanel::Co_Harvest() {
    Jewel_Init();
    const Stage& stage = *m_Board->m_CSD;
    std::array<Item*, kJewelTreeItemCount> fruits{};
    for (int index = 0; index < kJewelTreeItemCount; ++index) {
        const ItemType type = stage.JewelTreeItem[index];
        const Vec3 place = m_ListJewel[index]->Object().Position();
        fruits[index] =
            m_Board->CreateItem(type, ItemManager::ColorFor(type, stage.JewelTreeItemColor[index]));
        fruits[index]->Object().SetPosition(Flight::Above(place));
        EffectManager::Instance->ItemChangeEffect(place);
    }
    PlayEffect("tm");
    co_await Seconds{kRipeTime};

    // Chosen only after the ripening wait, so the choice fits the board as it is when the flight
    // starts. The list may hold fewer cells than there are fruits; the loops below follow its
    // size, and the fruits left over stay where they are until they are destroyed.
    const Board::List targets = MatchManager::Instance->GetNormalItemBoards(kJewelTreeItemCount);
    PlayEffect("blockchange");
    Tween flight;  // They all take equally long.
    for (std::size_t index = 0; index < targets.size(); ++index) {
        Reserve(*targets[index], true);
        flight = kJewelFlight.Start(fruits[index]->Object(), m_ListJewel[index]->Object().Position(),
                                    targets[index]->GetBoardPos());
    }
    while (flight.IsPlaying()) co_await NextFrame{};

    // The new piece goes in before the reservation ends, so the cell is not open to gravity while
    // it still has its old one. The match check is asked for last, on the finished cell.
    for (std::size_t index = 0; index < targets.size(); ++index) {
        Board& target = *targets[index];
        target.GenItem(fruits[index]->m_ItemType, fruits[index]->m_Color);
        EffectManager::Instance->ItemChangeEffect(target.GetBoardPos());
        Reserve(target, false);
        target.m_MatchingCheck = true;
    }
    PlayEffect("tm");
    // Goes over all the fruits, not just those with a target, so none is left hanging over the
    // tree.
    for (Item* fruit : fruits) fruit->Destroy();
}

}  // namespace crumbtrail
