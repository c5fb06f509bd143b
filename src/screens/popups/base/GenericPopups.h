#pragma once

#include <string>

#include "platform/scene/SceneStatic.h"
#include "screens/popups/BackClickPop.h"

// The pop-ups that their callers fill.

namespace crumbtrail {

class Label;
class SpriteRenderer;

/// A pop-up that is only read and closed.
class NormalPop : public BackClickPop {
public:
    void ExitClick() { ParentPop().ComeBackGame(); }
    void BackButtonClick() override { ExitClick(); }
};

/// A message, with an action for its button.
class NoticePop : public NormalPop {
public:
    static void Build(SceneObject& popup);

    void notice_setting(std::string_view notice, Action action);
    void Init() override;
    void AfterClose() override;
    void ButtonClick();

private:
    Label* notice_txt = nullptr;
    Label* title_txt = nullptr;
    Action button_action;
};

/// Shows a prize and has it collected. The caller fills the statics before the push.
class OneButtonPopup : public NormalPop {
public:
    static void Build(SceneObject& popup);

    static inline SceneStatic<int> TitleIndex;
    static inline SceneStatic<int> NoticeIndex;  ///< Below 0 for no text.
    static inline SceneStatic<int> Count;        ///< Below 0 for no amount.
    static inline SceneStatic<std::string> ImageName;
    static inline SceneStatic<Action> OKButtonAction;

    void Init() override;
    void BackButtonClick() override;
    void OnOKClickButton();

protected:
    /// Everything but the buttons. Gives the height at which they sit.
    float AddContent(Action onClose);

private:
    Label* TitleText = nullptr;
    Label* NoticeText = nullptr;
    Label* CountText = nullptr;
    SpriteRenderer* ImageSprite = nullptr;
};

/// The same for an offer that may be turned down.
class TwoButtonPopup : public OneButtonPopup {
public:
    static void Build(SceneObject& popup);

    static inline SceneStatic<Action> CloseButtonAction;

    void BackButtonClick() override { OnCloseClickButton(); }
    void OnCloseClickButton();
};

}  // namespace crumbtrail
