/*
 * Runs the options pop-up: sound, notifications, language, saved games, support mail, coupon and
 * links. Init fills the whole pop-up from the stored settings, both on opening and when another
 * pop-up above it closes, so the handlers need not track what changed meanwhile. Actions that need
 * a confirmation or show a prize are handed to another pop-up and run from its button. The coupon
 * passes through CpApply, the prize pop-up and then GrantCoupon, which pays the gold.
 */
#include "screens/popups/menus/OptionPop.h"

#include <cctype>

#include <fmt/core.h>

#include "foundation/game/GameManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/TableDataManager.h"
#include "foundation/tables/TextLocalization.h"
#include "platform/draw/Label.h"
#include "platform/runtime/Devices.h"
#include "platform/system/Desktop.h"
#include "platform/system/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextInput.h"
#include "screens/kit/SoundSwitches.h"
#include "screens/map/WorldMapUI.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/base/GenericPopups.h"
#include "screens/title/UI_Main.h"
#include "services/facades/Facades.h"

namespace crumbtrail {
namespace {

constexpr int kCouponGold = 1000;
constexpr int kCouponTitle = 18;
constexpr int kCouponAccepted = 131;
constexpr int kCouponHint = 181;
constexpr int kCouponWrong = 182;
constexpr int kCouponUsed = 183;
constexpr int kConfirmSave = 191;
constexpr int kConfirmLoad = 194;
// Saving and loading share this name, so a load opens the same saved game that a save wrote.
constexpr std::string_view kSavedGame = "qk_sd";
constexpr std::string_view kMailSubject = "★Crumbtrail★ Support Mail";
constexpr std::string_view kMailBody = "-------------------------------------\n";

GameData& Data() {
    return GameManager::Instance->m_GameData;
}

}  // namespace

void OptionPop::Init() {
    ShowSoundSwitches(*effect_off, *bgsound_off);
    chkeckon->SetActive(Data().Notification == 1);
    for (TextLocalization* text : Object().GetAllInChildren<TextLocalization>()) text->Localize();
    ShowInCouponField(kCouponHint);
}

void OptionPop::OnRevealed() {
    // Whatever closed over it, it is filled afresh: in the language now chosen, with an empty coupon field.
    Init();
}

void OptionPop::AfterClose() {
    GameManager& game = *GameManager::Instance;
    // The exchange reads and clears the flag in one step, so the gold is set once and not again at
    // the next close.
    if (std::exchange(game.m_coupongoldechk, false)) WorldMapUI::instance->GoldSetting(game.m_coupongold);
}

void OptionPop::EffectSoundSetting() {
    ToggleEffects();
    ShowSoundSwitches(*effect_off, *bgsound_off);
}

void OptionPop::BGSoundSetting() {
    ToggleMusic("intro_bgm");
    ShowSoundSwitches(*effect_off, *bgsound_off);
}

void OptionPop::NotificationSetting() {
    const int setting = Data().Notification;
    // Only 0 and 1 are switched, by 1 - setting; a different value is left as it is.
    if (setting != 0 && setting != 1) return;
    Data().Set(&GameData::Notification, 1 - setting);
    PlayEffect("button_click");
    chkeckon->SetActive(Data().Notification == 1);
}

void OptionPop::LanguageClick() {
    Popup_Manager::INSTANCE().Popup_Push(Popup::Language);
}

void OptionPop::displayhowtoplay() {
    Popup_Manager::INSTANCE().Popup_Push(Popup::HowToPlay);
}

void OptionPop::Support() {
    const Devices& devices = CurrentDevices();
    devices.desktop->OpenURL(fmt::format("mailto:{}?subject={}&body={}", devices.settings->supportMail,
                                         MyEscapeURL(kMailSubject), MyEscapeURL(kMailBody)));
}

// Percent-encodes the text byte by byte, so a character of several bytes becomes several codes:
// "★" turns into %E2%98%85, a space into %20 and a line break into %0A.
std::string OptionPop::MyEscapeURL(std::string_view text) {
    constexpr std::string_view kPlainMarks = "-_.~";
    std::string escaped;
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        // The unsigned value matters, because isalnum is undefined for a negative char. The limit
        // of 0x80 keeps a locale from counting bytes of a longer character as letters.
        const bool plain = (code < 0x80 && std::isalnum(code)) || kPlainMarks.find(byte) != kPlainMarks.npos;
        escaped += plain ? std::string(1, byte) : fmt::format("%{:02X}", code);
    }
    return escaped;
}

void OptionPop::Save() {
    // Nothing is saved yet; Save_Action goes along as the action of the notice's button. Load
    // works in the same way.
    Popup_Manager::INSTANCE().ShowNotice(LocalText(kConfirmSave), Save_Action);
}

void OptionPop::Load() {
    Popup_Manager::INSTANCE().ShowNotice(LocalText(kConfirmLoad), Load_Action);
}

void OptionPop::Save_Action() {
    GPGS_Manager::Instance->OpenSavedGame(kSavedGame, GPGS_Manager::SaveGameType::Save, true,
                                          LoadingType::Circle);
}

void OptionPop::Load_Action() {
    GPGS_Manager::Instance->OpenSavedGame(kSavedGame, GPGS_Manager::SaveGameType::Load, true,
                                          LoadingType::Circle);
}

void OptionPop::CpApply() {
    const std::string& typed = lb_InputField->Text();
    // An empty entry is refused before the comparison, so it cannot match a coupon code that is
    // itself left empty in the settings.
    if (typed.empty() || typed != CurrentDevices().settings->couponCode)
        return ShowInCouponField(kCouponWrong);
    if (Data().isUsedFacebookCoupon) return ShowInCouponField(kCouponUsed);

    // The prize pop-up takes its content from these statics, so they must be filled before the
    // push.
    OneButtonPopup::TitleIndex = kCouponTitle;
    OneButtonPopup::NoticeIndex = kCouponAccepted;
    OneButtonPopup::Count = kCouponGold;
    OneButtonPopup::ImageName = std::string("gold_01");
    // Added to what the OK button does, not put in its place. A second press cannot add the reward twice: the
    // pop-up's shade takes the pointer from the options as soon as it is pushed.
    OneButtonPopup::OKButtonAction = [this, before = std::move(*OneButtonPopup::OKButtonAction)] {
        if (before) before();
        GrantCoupon();
    };
    Popup_Manager::INSTANCE().Popup_Push(Popup::OneButton);
}

// The coupon is marked as used here, together with the payment, and not when the code is accepted.
void OptionPop::GrantCoupon() {
    Data().AddGold(kCouponGold);
    Data().Set(&GameData::isUsedFacebookCoupon, true);
    // The options also open outside the map, where there is no gold display of the map to refresh.
    if (GameManager::Instance->GetGameState() == GAMESTATE::WorldMap) WorldMapUI::instance->GoldRefresh();
    ShowInCouponField(kCouponAccepted);
}

// As the field's hint, so that the player need not erase an answer to try again.
void OptionPop::ShowInCouponField(int textNumber) {
    lb_InputField->SetText({});
    lb_InputField->SetHint(LocalText(textNumber));
}

void OptionPop::PrivacyPolicy() {
    if (!UI_Main::CheckGDPR()) Popup_Manager::INSTANCE().Popup_Push(Popup::Privacy);
}

void OptionPop::TermsofService() {
    Popup_Manager::INSTANCE().Popup_Push(Popup::Terms);
}

void OptionPop::FacebookLogin() {
    lb_fbLink->SetText("Login");
}

void OptionPop::OpenFBSite() {
    CurrentDevices().desktop->OpenURL(CurrentDevices().settings->socialPageUrl);
}

void OptionPop::OpenTWSite() {
    CurrentDevices().desktop->OpenURL(CurrentDevices().settings->secondSocialPageUrl);
}

// Needs a Button on the same object. The click activates an object that is already there instead
// of pushing a pop-up.
void optionpopup::OnCreate() {
    Object().Get<Button>()->m_OnClick = [this] { option.SetActive(true); };
}

}  // namespace crumbtrail
