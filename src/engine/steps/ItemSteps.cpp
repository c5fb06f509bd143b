/*
 * Runs the time bomb, conveyor belt, chameleon and magic colour steps that follow a move. Time
 * bombs lead to the ice cream step, which leads to the belts, then chameleons, magic colours and
 * the bears. A step with nothing to do passes the turn on from Step_Play; the animated ones count
 * their running animations and pass it on from Step_Process. Recoloured cells are flagged at the
 * end, so that MissionStep sends the turn back to matching.
 */
#include "engine/steps/ItemSteps.h"

#include "engine/match/MatchManager.h"
#include "engine/missions/MissionManager.h"
#include "engine/panels/blockers/MagicColorPanel.h"
#include "engine/panels/machines/ConveyerBeltPanel.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/collectables/ChameleonItem.h"
#include "pieces/effects/EffectManager.h"

namespace crumbtrail {
namespace {

constexpr int kChameleonSkipFrame = 1;
constexpr float kChameleonPause = 0.05f;
constexpr float kSwirlTime = 0.3f;

}  // namespace

void TimeBombStep::Step_Play() {
    // A true result means the next step has already been set, so nothing more may be done here.
    if (SpecialItmeStep_Before()) return;
    const auto spent = std::ranges::find_if(MatchMgr.m_ListBoard, [](const Board* cell) {
        return cell->Holds(ItemType::TimeBomb) && cell->m_Item->m_Value <= 0;
    });
    if (spent != MatchMgr.m_ListBoard.end()) {
        // The turn still runs on to MissionStep, which looks at the goals first: a stage cleared
        // by this same move is won despite the bomb.
        MissionMgr.IsTimeBombOver = true;
        MissionMgr.TimeBombOver = (*spent)->m_Item;
    }
    MatchMgr.SetStep(StepType::IceCream);
}

void ConveyerBeltStep::Step_Play() {
    const std::vector<ConveyerBeltPanel*>& belts = *Board::m_ListConveyerBeltPanel;
    if (belts.empty()) return MatchMgr.SetStep(StepType::Chameleon);
    // Two passes, so that each belt has been set up before the first one moves.
    for (ConveyerBeltPanel* belt : belts) belt->ConveyerBeltInItSetting();
    // Set to the full number beforehand, so a belt that reports back at once is still counted down
    // correctly.
    MoveCnt = static_cast<int>(belts.size());
    for (ConveyerBeltPanel* belt : belts) belt->ConveyerBeltMove([this] { --MoveCnt; });
}

void ConveyerBeltStep::Step_Process() {
    if (MoveCnt > 0) return;
    for (ConveyerBeltPanel* belt : *Board::m_ListConveyerBeltPanel) belt->SetArrow(false);
    MatchMgr.SetStep(StepType::Chameleon);
}

void ChameleonStep::Step_Play() {
    if (ChameleonItem::m_Count < 1) return MatchMgr.SetStep(StepType::MagicColor);
    for (Board* cell : MatchMgr.m_ListBoard) {
        if (!cell->Holds(ItemType::Chameleon)) continue;
        auto* chameleon = static_cast<ChameleonItem*>(cell->m_Item);
        ++AnimCnt;
        chameleon->Animation_Change(kChameleonSkipFrame);
        // For an animation of 0.4 s the colour changes at 0.45 s and the cell is flagged at 0.5 s,
        // when the new colour is in place to be judged.
        Sequence(cell->Object())
            .AppendInterval(chameleon->GetAnimTime(kChameleonSkipFrame) + kChameleonPause)
            .AppendCallback([chameleon] { chameleon->SetColorRandomOther(); })
            .AppendInterval(kChameleonPause)
            .OnComplete([this, cell] {
                cell->m_MatchingCheck = true;
                --AnimCnt;
            });
    }
}

void ChameleonStep::Step_Process() {
    if (AnimCnt <= 0) MatchMgr.SetStep(StepType::MagicColor);
}

void MagicColorStep::Step_Play() {
    if (Board::m_ListMagicColorBoard->empty()) return MatchMgr.SetStep(StepType::BearJump);
    for (Board* cell : *Board::m_ListMagicColorBoard) {
        // A piece without a colour is left alone, as is an empty cell.
        if (cell->IsItemExist() && cell->m_Item->m_Color != ColorType::None) Recolor(*cell);
    }
}

void MagicColorStep::Recolor(Board& cell) {
    // Dereferenced unchecked: a cell in m_ListMagicColorBoard must have a MagicColorPanel.
    MagicColorPanel& panel = *cell.GetPanel<MagicColorPanel>();
    Item& item = *cell.m_Item;
    SceneObject& piece = item.Object();
    ++AnimCnt;
    panel.SetIsRotate(true);
    EffectManager::Instance->MagicColorEffect(cell.GetBoardPos());
    // The piece shrinks for 0.3 s, changes colour at scale 0, where the change cannot be seen, and
    // grows for another 0.3 s while turning back.
    Sequence(cell.Object())
        .Append(TweenScale(piece, 0, kSwirlTime).SetEase(Ease::Linear))
        .Join(TweenRotation(piece, -360, kSwirlTime).SetRelative().SetEase(Ease::Linear))
        .AppendCallback([&item] {
            PlayEffect("mcolor");
            item.SetColorRandomOther();
        })
        .Append(TweenScale(piece, 1, kSwirlTime).SetEase(Ease::Linear))
        .Join(TweenRotation(piece, 360, kSwirlTime).SetRelative().SetEase(Ease::Linear))
        .OnComplete([this, &panel, &piece, &cell] {
            panel.SetIsRotate(false);
            // Sets the exact resting scale and angle, so no remainder of the tweens stays on the
            // piece.
            piece.SetLocalScale(1);
            piece.SetLocalRotation(0);
            cell.m_MatchingCheck = true;
            --AnimCnt;
        });
}

void MagicColorStep::Step_Process() {
    if (AnimCnt <= 0) MatchMgr.SetStep(StepType::BearJump);
}

}  // namespace crumbtrail
