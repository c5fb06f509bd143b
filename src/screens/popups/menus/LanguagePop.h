#pragma once

#include <vector>

#include "screens/popups/BackClickPop.h"

namespace crumbtrail {

/// The choice between the game's eight languages.
class LanguagePop : public BackClickPop {
public:
    static void Build(SceneObject& popup);

    /// Marks the language in use.
    void Init() override;
    void ExitClick() { ParentPop().MoveToBottom(); }
    void BackButtonClick() override { ExitClick(); }

    void ko_Click() { Choose("ko"); }
    void en_Click() { Choose("en"); }
    void ja_Click() { Choose("ja"); }
    void ch_tw_Click() { Choose("zh_TW"); }
    void ch_cn_Click() { Choose("zh_CN"); }
    void de_Click() { Choose("de"); }
    void fr_Click() { Choose("fr"); }
    void ru_Click() { Choose("ru"); }

private:
    void Choose(std::string_view code);

    std::vector<SceneObject*> languagelist;  ///< The marks, by language.
    int nowLanguageindex = 0;
};

}  // namespace crumbtrail
