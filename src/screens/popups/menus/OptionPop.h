#pragma once

#include <string>
#include <string_view>

#include "screens/popups/BackClickPop.h"

namespace crumbtrail {

class Label;
class SpriteRenderer;
class TextInput;

/// The switches, the coupon field, and the ways to the guide, the languages and the game's pages.
class OptionPop : public BackClickPop {
public:
    static void Build(SceneObject& popup);

    void Init() override;
    void OnRevealed() override;
    void AfterClose() override;
    void BackButtonClick() override { ParentPop().MoveToBottom(); }

    void EffectSoundSetting();
    void BGSoundSetting();
    void NotificationSetting();
    void LanguageClick();
    void displayhowtoplay();
    /// Opens a mail to the support address.
    void Support();
    /// These two ask first, then go to the game services' saved game.
    void Save();
    void Load();
    /// Checks the typed coupon code, and answers in its field.
    void CpApply();
    void ShowInCouponField(int textNumber);
    void PrivacyPolicy();
    void TermsofService();
    void FacebookLogin();
    void OpenFBSite();
    void OpenTWSite();

    /// Escapes a value for a mail link: a space is "%20", since mail programs take a "+" for itself.
    static std::string MyEscapeURL(std::string_view text);

private:
    static void Save_Action();
    static void Load_Action();
    void GrantCoupon();

    SceneObject* chkeckon = nullptr;  ///< The notifications' tick.
    SpriteRenderer* effect_off = nullptr;
    SpriteRenderer* bgsound_off = nullptr;
    TextInput* lb_InputField = nullptr;
    Label* lb_fbLink = nullptr;
};

/// Shows `option` when the button on its own object is clicked.
class optionpopup : public Component {
public:
    explicit optionpopup(SceneObject& shown) : option(shown) {}
    void OnCreate() override;

private:
    SceneObject& option;
};

}  // namespace crumbtrail
