/*
 * Builds all the pop-ups up front, hidden, and then opens and closes them by number. A push goes
 * through Popup_Push to Co_Open, which puts the number on the stack at once but shows the pop-up
 * only after a short wait with touch locked. Both ways of closing end in Remove, which hides the
 * pop-up and tells those concerned. Each change of the stack is followed by Restack, which derives
 * the panel depths and the dimmer from the stack's order. The back key goes to the top pop-up if
 * there is one, otherwise to the current screen.
 */
#include "screens/popups/Popup_Manager.h"

#include "engine/match/MatchManager.h"
#include "foundation/game/GameManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform/ads/Advertising.h"
#include "platform/input/Input.h"
#include "platform/runtime/Devices.h"
#include "platform/scene/UiPanel.h"
#include "platform/store/PurchaseService.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweener.h"
#include "screens/garage/UI_CarPort.h"
#include "screens/kit/Look.h"
#include "screens/popups/PopupPlace.h"
#include "screens/popups/base/GenericPopups.h"
#include "screens/tutorial/TutorialManager.h"

namespace crumbtrail {
namespace {

constexpr float kParentDelay = 0.2f;
constexpr float kDimTime = 0.18f;
/// Between two pop-ups of the stack: room for the panels inside the lower one, and for the dimmer.
constexpr int kDepthStep = 10;

// Moves the panels inside by the same amount as the pop-up's own, so their order is kept: from 100
// to 120 the lift is 20, and an inner panel at 103 goes to 123.
void SetDepth(SceneObject& popup, int depth) {
    const int lift = depth - popup.Get<UiPanel>()->m_Depth;
    for (UiPanel* panel : popup.GetAllInChildren<UiPanel>()) panel->m_Depth += lift;
}

}  // namespace

Popup_Manager& Popup_Manager::AddTo(SceneObject& canvas) {
    SceneObject& object = canvas.AddChild("Popup_Manager");
    auto& manager = object.Add<Popup_Manager>();

    SceneObject& dimmer = *(manager.popup_bg = &object.AddChild("popup_bg"));
    dimmer.Add<UiPanel>();
    dimmer.Add<Collider>(kScreenSize);
    dimmer.Add<AlphaTweener>(0, 1, kDimTime);
    AddDimmer(dimmer);
    dimmer.SetActive(false);

    for (const PopupRow& row : PopupList()) {
        SceneObject& place = object.AddChild("PopupPlace");
        SceneObject& popup = *(manager.popup_list[row.number] = &place.AddChild(row.name));
        // Must come before the build, because ClosingPop::OnCreate reads the depth of this panel.
        popup.Add<UiPanel>(kPopupDepth);
        popup.SetActive(false);
        if (row.build) row.build(popup);
        // Comes after the build, as it measures the pictures, texts and touch areas that the build
        // has added.
        place.Add<PopupPlace>(PopupPlace::ExtentOf(popup));
    }
    return manager;
}

void Popup_Manager::Init() {
    // An opening that is cut short must not leave the touch lock shut.
    if (HasRoutines()) GameManager::Instance->m_isTouch = true;
    StopRoutines();
    for (const int number : std::exchange(popup_stack, {})) popup_list[number]->SetActive(false);
    beforeindex = -1;
    shoppopchk = false;
    Restack();
}

bool Popup_Manager::IsOpen(int number) const {
    return std::ranges::count(popup_stack, number) > 0;
}

void Popup_Manager::Popup_Push(int number) {
    popup_index = number;
    Popup_Push();
}

// The repeat test comes second, so an unknown number leaves beforeindex alone. Pushing the shop
// twice in a row opens it once; Remove and Init set beforeindex back to -1, and then the same
// number is accepted again.
void Popup_Manager::Popup_Push() {
    const auto row = std::ranges::find(PopupList(), popup_index, &PopupRow::number);
    if (row == PopupList().end() || std::exchange(beforeindex, popup_index) == popup_index) return;
    if (row->timing != PopUpType::kept) m_popuptype = row->timing;
    StartRoutine(Co_Open(&*row, m_popuptype));
}

// The text and the action are replaced even when the push is refused as a repeat, so a notice that
// is already up changes its words. NoticePop::Init sets only the title and leaves them standing.
void Popup_Manager::ShowNotice(std::string text, Action action) {
    Get<NoticePop>(Popup::Notice).notice_setting(text, std::move(action));
    Popup_Push(Popup::Notice);
}

Routine Popup_Manager::Co_Open(const PopupRow* row, PopUpType timing) {
    SceneObject& popup = *popup_list[row->number];
    // One that is open already stays where it is on the stack and comes up over the others as well, set up
    // afresh. One that is still closing is cut short, or its end would take it away again.
    if (const ClosingPop* closing = popup.Get<ClosingPop>(); closing && closing->IsClosing())
        popup.SetActive(false);
    // On the stack before the wait, so that IsOpen and the dimmer already count it, and a close
    // during the wait can take it off again.
    popup_stack.push_back(row->number);
    Restack();

    GameManager::Instance->m_isTouch = false;
    if (timing == PopUpType::parents) {
        co_await Seconds{kParentDelay};
    } else {
        co_await NextFrame{};
    }
    // Unlocked before the test below, or a pop-up closed during the wait would leave touch locked.
    GameManager::Instance->m_isTouch = true;
    if (!IsOpen(row->number)) co_return;

    popup.SetActive(true);
    LogInfo("popup_index::::::::::::::::::::{}", row->number);
    LogInfo("popup_stack::::::::::::::::::::{}", popup_stack.size());
    BackClickPop* component = ComponentOf(row->number);
    if (!component) co_return;
    component->Init();
    if (row->sound) PlayEffect(row->sound);
}

// With none open, beforeindex is cleared first, so the quit pop-up opens even if it was the last
// one pushed.
void Popup_Manager::Popup_Pop() {
    if (!popup_stack.empty()) return Remove(Top());
    PlayEffect("button_click");
    beforeindex = -1;
    if (GameManager::Instance->GetGameState() != GAMESTATE::ThreeMatch) Popup_Push(Popup::Quit);
}

// An object that is not in the list gives Popup::Count as its number, which is never on the stack,
// so nothing happens.
void Popup_Manager::Close(const SceneObject& popup) {
    const int number = static_cast<int>(std::ranges::find(popup_list, &popup) - popup_list.begin());
    if (IsOpen(number)) Remove(number);
}

void Popup_Manager::Remove(int number) {
    PlayEffect("button_click");
    beforeindex = -1;
    // Read before the erase, which changes what Top() returns.
    const bool wasTop = number == Top();
    // There is one object for each number, so it leaves every place it had: none is left hidden under the
    // dimmer.
    std::erase(popup_stack, number);
    popup_list[number]->SetActive(false);
    Restack();
    if (number == Popup::Shop) shoppopchk = false;

    // If the shop was pushed over the options, closing the shop calls OnRevealed on the options
    // and AfterClose on the shop. If the options close from beneath it, neither is called: they
    // were not on top, and the shop, still the last pushed, is open.
    if (BackClickPop* revealed = ComponentOf(Top()); revealed && wasTop) revealed->OnRevealed();
    // A pop-up that is still open has its after-close action before it.
    if (BackClickPop* last = ComponentOf(popup_index); last && !IsOpen(popup_index)) last->AfterClose();
}

// Two open pop-ups get depths 100 and 110 and the dimmer 109, just under the upper one. A number
// that is on the stack twice ends with the depth of its higher place.
void Popup_Manager::Restack() {
    int depth = kPopupDepth - kDepthStep;
    for (const int number : popup_stack) SetDepth(*popup_list[number], depth += kDepthStep);
    popup_bg->Get<UiPanel>()->m_Depth = depth - 1;

    const bool dimmed = !popup_stack.empty() && Top() != Popup::TruckTutorial;
    // The fade runs only when the dimmer was off, so a second pop-up does not make it flash.
    if (dimmed && !popup_bg->IsActive()) popup_bg->Get<Tweener>()->Restart();
    popup_bg->SetActive(dimmed);
}

// Null for -1, which Top() gives on an empty stack, for a number out of range and for one without
// a row, so callers test the result instead of the number.
BackClickPop* Popup_Manager::ComponentOf(int number) const {
    const bool listed = number >= 0 && number < Popup::Count && popup_list[number];
    return listed ? popup_list[number]->Get<BackClickPop>() : nullptr;
}

void Popup_Manager::OnFrame() {
    if (CurrentDevices().store->IsShowing() || CurrentDevices().advertising->IsShowing()) return;
    if (Input::Current().KeyWentDown(Key::Back) && GameManager::Instance->m_isTouch) OnBackKey();
}

void Popup_Manager::OnBackKey() {
    if (!popup_stack.empty()) {
        const SceneObject& top = *popup_list[Top()];
        const ClosingPop* closing = top.Get<ClosingPop>();
        BackClickPop* component = ComponentOf(Top());
        // A pop-up that is still waiting to show, or already closing, swallows the key. The return
        // below keeps it from reaching the screen underneath.
        if (component && top.IsActive() && !(closing && closing->IsClosing())) component->BackButtonClick();
        return;
    }
    const MatchManager& match = *MatchManager::Instance;
    switch (GameManager::Instance->GetGameState()) {
        case GAMESTATE::Main:
        case GAMESTATE::WorldMap: return Popup_Push(Popup::Quit);
        case GAMESTATE::CarPort: return UI_CarPort::Instance->MoveToWorldMap();
        case GAMESTATE::ThreeMatch:
            if (match.IsAtRest() && match.m_UIMgr->isTutorial())
                return TutorialManager::Instance->OnClick_Skip();
            // While a turn is under way the key does nothing, except in the GameClear state.
            if (match.IsAtRest() || match.m_MatchState == MatchState::GameClear) Popup_Push(Popup::Pause);
    }
}

void Popup_Manager::OnApplicationPause(bool paused) {
    if (!paused && GameManager::Instance->IsLoaded()) OnResumePauseChk();
}

}  // namespace crumbtrail
