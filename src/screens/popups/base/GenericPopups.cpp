/*
 * Builds and runs the general pop-ups whose words and actions come from the caller: a notice, a
 * one-button card and a two-button card. The caller sets the contents first and then pushes the
 * pop-up; Init copies them into the labels when it shows. The two cards share AddContent and
 * differ in their buttons. Actions go through RunOnce, so one left from an earlier showing does
 * not fire twice.
 */
#include "screens/popups/base/GenericPopups.h"

#include <fmt/core.h>

#include "foundation/game/GameManager.h"
#include "foundation/save/SecurityPlayerPrefs.h"
#include "foundation/tables/TableDataManager.h"
#include "screens/kit/PopupCard.h"
#include "screens/map/StageItemManager.h"
#include "screens/map/UI_WorldMap.h"
#include "screens/map/WorldMapUI.h"
#include "screens/popups/Popup_Manager.h"

namespace crumbtrail {
namespace {

constexpr int kNoticeTitle = 190;
constexpr int kOkText = 600;
constexpr int kNoThanksText = 601;

// The action is emptied before it is called, so it may store a new one in the same place without
// losing it. An empty action does nothing.
void RunOnce(Action& action) {
    if (const Action taken = std::exchange(action, {})) taken();
}

}  // namespace

// The card's own close control goes to ExitClick alone and does not run button_action, which then
// stays until the next notice_setting replaces it.
void NoticePop::Build(SceneObject& popup) {
    popup.Add<Parent_Pop>();
    auto& pop = popup.Add<NoticePop>();
    const PopupCard card = AddCard(popup, 520, [&pop] { pop.ExitClick(); });
    pop.title_txt = &card.title;
    pop.notice_txt = &AddLabel(popup, "", BodyText(32), {0, -45}, {520, 250});
    AddButton(popup, "OK", ButtonColor::Green, {0, card.bottom}, kWideButton, kOkText,
              [&pop] { pop.ButtonClick(); });
}

void NoticePop::notice_setting(std::string_view notice, Action action) {
    notice_txt->SetText(notice);
    button_action = std::move(action);
}

void NoticePop::Init() {
    title_txt->SetText(LocalText(kNoticeTitle));
}

void NoticePop::ButtonClick() {
    ExitClick();
    RunOnce(button_action);
}

// Acts once, at kPackageStage only: the exchange returns the old flag, so later closes stop there.
// The flag is saved before the map's start sequence is run again.
void NoticePop::AfterClose() {
    GameManager& game = *GameManager::Instance;
    if (StageItemManager::Instance->TotalnowStage != UI_WorldMap::kPackageStage) return;
    if (std::exchange(game.m_specialPopchk, true)) return;
    SecurityPlayerPrefs::SetBool("SpecialPopchk", true);
    WorldMapUI::instance->WorldmapStart();
}

// Returns the height for the row of buttons, which each caller adds itself.
float OneButtonPopup::AddContent(Action onClose) {
    SceneObject& popup = Object();
    const PopupCard card = AddCard(popup, 700, std::move(onClose));
    TitleText = &card.title;
    AddRays(popup, {0, 50}, 330);
    ImageSprite = &AddIcon(popup, {}, {0, 50}, 190);
    CountText = &AddLabel(popup, "", GoldText(54), {0, -75}, {400, 70});
    NoticeText = &AddLabel(popup, "", BodyText(), {0, -190}, {520, 150});
    return card.bottom;
}

void OneButtonPopup::Build(SceneObject& popup) {
    popup.Add<Parent_Pop>();
    auto& pop = popup.Add<OneButtonPopup>();
    const float y = pop.AddContent({});
    AddButton(popup, "OK", ButtonColor::Green, {0, y}, kWideButton, kOkText,
              [&pop] { pop.OnOKClickButton(); });
}

// A negative NoticeIndex or Count leaves its label empty: a Count of 5 shows "+5", 0 shows "+0"
// and -1 nothing. TitleIndex has no such value and must name a text.
void OneButtonPopup::Init() {
    TitleText->SetText(LocalText(TitleIndex));
    NoticeText->SetText(NoticeIndex < 0 ? "" : LocalText(NoticeIndex));
    CountText->SetText(Count < 0 ? "" : fmt::format("+{}", *Count));
    ImageSprite->m_Sprite = *ImageName;
}

// The action runs while this pop-up is still on the stack. If it pushes another, that one lies on
// top, and Close takes away only this one, at once and without a closing clip.
void OneButtonPopup::OnOKClickButton() {
    RunOnce(*OKButtonAction);
    Popup_Manager::INSTANCE().Close(Object());
}

void OneButtonPopup::BackButtonClick() {
    OnOKClickButton();
}

void TwoButtonPopup::Build(SceneObject& popup) {
    constexpr Vec2 kSize{260, 96};
    popup.Add<Parent_Pop>();
    auto& pop = popup.Add<TwoButtonPopup>();
    // Shared by the card's close control and the decline button, so both drop the OK action and
    // run the close action.
    const Action decline = [&pop] { pop.OnCloseClickButton(); };
    const float y = pop.AddContent(decline);
    AddButton(popup, "Decline", ButtonColor::Orange, {-138, y}, kSize, kNoThanksText, decline);
    AddButton(popup, "OK", ButtonColor::Green, {138, y}, kSize, kOkText, [&pop] { pop.OnOKClickButton(); });
}

void TwoButtonPopup::OnCloseClickButton() {
    // The offer is gone; the next caller may add to this action rather than replace it.
    OKButtonAction = Action();
    RunOnce(*CloseButtonAction);
    ExitClick();
}

}  // namespace crumbtrail
