/*
 * Offers the game's languages as one click handler each. A handler only passes its language code
 * to Choose, which switches the texts and runs Init again to move the mark. Closing is a separate
 * step, shared by the buttons and the back key.
 */
#pragma once

#include <vector>

#include "foundation/tables/DeviceLanguageScript.h"
#include "screens/popups/BackClickPop.h"

namespace crumbtrail {

/// The choice between the game's eight languages.
class LanguagePop : public BackClickPop, public LanguageChoices {
public:
    static void Build(SceneObject& popup);

    /// Marks the language in use.
    void Init() override;
    void ExitClick() { ParentPop().MoveToBottom(); }
    void BackButtonClick() override { ExitClick(); }

    void ko_Click() override { Choose("ko"); }
    void en_Click() override { Choose("en"); }
    void ja_Click() override { Choose("ja"); }
    void ch_tw_Click() override { Choose("zh_TW"); }
    void ch_cn_Click() override { Choose("zh_CN"); }
    void de_Click() override { Choose("de"); }
    void fr_Click() override { Choose("fr"); }
    void ru_Click() override { Choose("ru"); }

private:
    void Choose(std::string_view code);

    // Init takes the position as the language number, so the order must follow the language enum.
    std::vector<SceneObject*> languagelist;  ///< The marks, by language.
    int nowLanguageindex = 0;
};

}  // namespace crumbtrail
