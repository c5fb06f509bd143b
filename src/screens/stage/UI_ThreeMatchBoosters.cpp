/*
 * Runs the boosters of the stage screen, from the state of their buttons to the hit on the board.
 * `CashItemSelect` arms a booster and switches the touch state to `CashItemUse`. `CashItemUse`
 * then starts the scene on the chosen board cell and spends the item, which also ends the
 * selection. `SelectCashItem`, the blocker, the touch state and the lifted button belong together:
 * they are set in `CashItemSelect` and undone in `EndSelection`. Each scene gets the ability as a
 * callback and calls it at the moment of impact.
 */
#include "engine/match/MatchManager.h"
#include "foundation/game/GameManager.h"
#include "foundation/pool/ObjectPool.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/abilities/AbilityManager.h"
#include "pieces/effects/EffectManager.h"
#include "platform/draw/Label.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Animator.h"
#include "screens/stage/StageTemplates.h"
#include "screens/stage/UI_ThreeMatch.h"

namespace crumbtrail {

namespace {

/// Whether the player has ever selected each booster.
constexpr bool GameData::*kEverSelected[kBoosterCount] = {&GameData::ItemTutorial1, &GameData::ItemTutorial2,
                                                          &GameData::ItemTutorial3};
constexpr Vec2 kAboveCell{0, 15};

// Adds to the present depths, so a lift is only undone by the same amount with the opposite sign.
// Null is let through because `LiftButton` may have no old or no new button.
void ShiftDepth(SceneObject* button, int by) {
    if (!button) return;
    for (Graphic* graphic : button->GetAllInChildren<Graphic>()) graphic->m_Depth += by;
}

}  // namespace

void UI_ThreeMatch::SetUpBoosters() {
    const int stage = MatchMgr->m_StageIndex;
    for (int i = 0; i < kBoosterCount; ++i) {
        // This object is active while the booster is locked: with an unlock stage of 5, stage 4 is
        // locked and stage 5 is open. The other methods read the lock from it, so it has to be set
        // before `CashItemUpdate` below.
        List_CashItem[i]->SetActive(stage < List_CashItemUnLock[i]);
        // Shows only on the very stage that unlocks the booster, and only until the booster has
        // been selected once.
        List_CashItemUnLockEffect[i]->SetActive(stage == List_CashItemUnLock[i] &&
                                                !(GameMgr->m_GameData.*kEverSelected[i]));
        CashItemUpdate(i);
    }
}

void UI_ThreeMatch::CashItemUpdate(int index) {
    const int count = GameManager::Instance->m_GameData.MyItemCnt.at(index);
    const bool locked = List_CashItem[index]->IsActive();
    Label& label = *List_CashItemLabel[index];
    // An open booster shows either the plus, at a count of 0, or its number, from 1 up. A locked
    // one shows neither.
    List_CashItemPlus[index]->SetActive(!locked && count < 1);
    label.Object().SetActive(!locked && count >= 1);
    label.SetText(std::to_string(count));
    if (label.IsLive()) PulseTo(label, count, 1.5f, 0.2f, 0.1f);
}

void UI_ThreeMatch::CashItemSelect(CashItem c_item) {
    if (MatchMgr->m_StepType != StepType::Wait) return;
    // A selected jelly monster keeps the touch until it has its target. Taken by a booster, it would leave
    // its hint on the screen with nothing waiting for it, and its next tap would only let it go.
    if (MatchMgr->m_TouchState == TouchState::JellyMonDrop) return;
    if (c_item == SelectCashItem) return;
    // Ends the selection. It has to come before the cast below, since `None` has no entry in the
    // lists.
    if (c_item == CashItem::None) {
        EndSelection();
        return;
    }
    const int index = static_cast<int>(c_item);
    GameData& data = GameMgr->m_GameData;
    if (List_CashItem[index]->IsActive()) return;
    // With none left, the tap leads to the purchase offer and leaves a selection already made as
    // it is.
    if (data.MyItemCnt[index] < 1) {
        OfferToBuy(c_item);
        return;
    }
    SelectCashItem = c_item;
    data.Set(kEverSelected[index], true);
    List_CashItemUnLockEffect[index]->SetActive(false);
    UI_Block->SetActive(true);
    MatchMgr->m_TouchState = TouchState::CashItemUse;
    // `SelectCashItemObject` is not set here, so it must already hold the button of `c_item`.
    LiftButton(SelectCashItemObject);
}

void UI_ThreeMatch::EndSelection() {
    SelectCashItem = CashItem::None;
    UI_Block->SetActive(false);
    MatchMgr->m_TouchState = TouchState::Switching;
    LiftButton(nullptr);
}

// Lowers the old button before it raises the new one, so a change from one booster to another
// leaves just one lifted. Passing the same button again takes off and adds the same amount, and
// null only lowers.
void UI_ThreeMatch::LiftButton(SceneObject* button) {
    ShiftDepth(m_LiftedButton, -(kBlockDepth + 1));
    m_LiftedButton = button;
    ShiftDepth(m_LiftedButton, kBlockDepth + 1);
}

void UI_ThreeMatch::CashItemUse(Board& board) {
    if (SelectCashItem == CashItem::None) return;
    // Lightning needs a piece with a color. Without one the booster stays armed and unspent, and
    // the player can pick another cell.
    if (SelectCashItem == CashItem::Lightning && (!board.m_Item || board.m_Item->m_Color == ColorType::None))
        return;
    // The routine gets the booster as an argument because the next call resets `SelectCashItem`
    // long before the scene is over.
    StartRoutine(C0_CashItemUse(&board, SelectCashItem));
    CashItemUseApply();
}

void UI_ThreeMatch::CashItemUseApply() {
    if (SelectCashItem == CashItem::None) return;
    const int index = static_cast<int>(SelectCashItem);
    // The item is spent when the cell is chosen, not on impact. The count has to change before
    // `CashItemUpdate`, which reads it for the label.
    GameMgr->m_GameData.AddBoosters(index, -1);
    CashItemUpdate(index);
    EndSelection();
}

Routine UI_ThreeMatch::C0_CashItemUse(Board* board, CashItem c_item) {
    struct Booster {
        Routine (UI_ThreeMatch::*scene)(Board*, Action);
        Routine (AbilityManager::*ability)(Board*, Action);
    };
    // Indexed with the value of `CashItem`, so the rows must keep the order of that enum.
    static constexpr Booster kBoosters[kBoosterCount] = {
        {&UI_ThreeMatch::Co_Hammer_Scene, &AbilityManager::Hammer},
        {&UI_ThreeMatch::Co_Bomb_Scene, &AbilityManager::CrossBomb},
        {&UI_ThreeMatch::Co_Thunder_Scene, &AbilityManager::ColorThunder},
    };
    const Booster booster = kBoosters[static_cast<int>(c_item)];
    const Action ability = [this, board, booster] {
        // The ability runs as a routine of its own, so the scene does not wait for it and can
        // finish its animation.
        StartRoutine((*AbilityManager::Instance.*booster.ability)(board, [] {}));
        // Also a hit that bursts nothing has to give the board back to the player.
        if (MatchMgr->m_StepType == StepType::Wait) MatchMgr->SetStep(StepType::Matching);
    };
    // Set before the scene begins to wait, so the move counts as in flight while the strike is
    // still to come.
    MatchMgr->m_MoveInFlight = true;
    co_await (this->*booster.scene)(board, ability);
}

SceneObject& UI_ThreeMatch::TakeBoosterScene(const Prefab& prefab, const Board& board, Vec2 offset) {
    SceneObject& scene = TakeEffect(prefab);
    scene.SetPosition(OverBoard(board.GetBoardPos()));
    // The offset is added to the local position, after the change from the board's world to the
    // interface, so it is in the units of the effect layer.
    scene.SetLocalXY(Vec2{scene.LocalPosition()} + offset);
    return scene;
}

Routine UI_ThreeMatch::Co_Hammer_Scene(Board* board, Action ability) {
    SceneObject& hammer = TakeBoosterScene(PF_Cash_Hammer, *board, kHammerOffset);
    co_await Seconds{kHammerStrike};
    EffectManager::Instance->HammerEffect(board->GetBoardPos());
    ability();
    // Waits out the rest of the clip, so the hammer is given back after one full length of its
    // animation although the ability already ran at the strike.
    co_await Seconds{hammer.Get<Animator>()->StateLength() - kHammerStrike};
    ObjectPool::Instance->Restore(hammer);
}

Routine UI_ThreeMatch::Co_Bomb_Scene(Board* board, Action ability) {
    SceneObject& bomb = TakeBoosterScene(PF_Cash_Bomb, *board, kAboveCell);
    PlayEffect("bomb_in");
    co_await Seconds{kBombLanding};
    PlayEffect("bomb_on");
    co_await Seconds{kBombFuse};
    // The hit comes `kBombLanding` plus `kBombFuse` seconds after the start. Unlike the hammer,
    // the bomb goes back to the pool at once.
    EffectManager::Instance->HammerEffect(board->GetBoardPos());
    ability();
    ObjectPool::Instance->Restore(bomb);
}

Routine UI_ThreeMatch::Co_Thunder_Scene(Board* board, Action ability) {
    SceneObject& bolt = TakeBoosterScene(PF_Cash_Thunder, *board, kAboveCell);
    PlayEffect("popup");
    // The bolt strikes at the end of its clip, so the wait is the full length and nothing is left
    // to play after the ability.
    co_await Seconds{bolt.Get<Animator>()->StateLength()};
    PlayEffect("tm");
    ability();
    ObjectPool::Instance->Restore(bolt);
}

}  // namespace crumbtrail
