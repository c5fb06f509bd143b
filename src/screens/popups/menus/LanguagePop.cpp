/*
 * Builds the grid of languages and applies the player's choice at once. The position in kChoices
 * ties everything together: it sets the place of the button, the index of its mark and the
 * language number that Init compares with the current one. A choice leaves the pop-up open, with
 * its texts and mark brought up to date.
 */
#include "screens/popups/menus/LanguagePop.h"

#include "foundation/tables/TableDataManager.h"
#include "foundation/tables/TextLocalization.h"
#include "platform/scene/Scene.h"
#include "screens/kit/PopupCard.h"

namespace crumbtrail {
namespace {

struct Choice {
    const char* name;  ///< In the language itself.
    FontFace face;
    // A member pointer, so that the table can be constant and still name a handler of a pop-up
    // that is built later.
    void (LanguagePop::*click)();
};

/// By `TableDataManager::Language`.
constexpr Choice kChoices[] = {
    {"한국어", FontFace::Korean, &LanguagePop::ko_Click},
    {"English", FontFace::Japanese, &LanguagePop::en_Click},
    {"日本語", FontFace::Japanese, &LanguagePop::ja_Click},
    {"繁體中文", FontFace::TraditionalChinese, &LanguagePop::ch_tw_Click},
    {"简体中文", FontFace::SimplifiedChinese, &LanguagePop::ch_cn_Click},
    {"Deutsch", FontFace::Japanese, &LanguagePop::de_Click},
    {"Français", FontFace::Japanese, &LanguagePop::fr_Click},
    {"Русский", FontFace::Japanese, &LanguagePop::ru_Click},
};

}  // namespace

void LanguagePop::Build(SceneObject& popup) {
    constexpr Vec2 kSize{266, 98};
    popup.Add<Parent_Pop>();
    auto& pop = popup.Add<LanguagePop>();
    const Action close = [&pop] { pop.ExitClick(); };
    const PopupCard card = AddCard(popup, 700, close, 184);
    for (const Choice& choice : kChoices) {
        const int place = static_cast<int>(pop.languagelist.size());
        const int line = place / 2;
        SceneObject& row = popup.AddChild(choice.name, {place % 2 ? 140 : -140, card.top - 58 - 110 * line});
        AddPlate(row, "list_row", {0, 0}, kSize);
        SceneObject& mark = *pop.languagelist.emplace_back(&row.AddChild("Mark"));
        AddPlate(mark, "list_row_gold", {0, 0}, kSize);
        AddIcon(mark, "icon_tick", {106, 26}, 52);
        // The name is a literal with its own font face, not a numbered text, so it reads the same
        // whichever language is in use.
        AddLabel(row, choice.name, BodyText(34), {0, 3}, {200, 60}).m_Face = choice.face;
        // The handler is copied into the action; only the pop-up is held by reference.
        row.Add<Button>(kSize, [&pop, click = choice.click] { (pop.*click)(); });
    }
    AddButton(popup, "OK", ButtonColor::Green, {0, card.bottom}, kWideButton, 241, close);
}

void LanguagePop::Init() {
    nowLanguageindex = static_cast<int>(TableDataManager::Instance()->currentLanguage);
    for (int language = 0; language < std::ssize(languagelist); ++language) {
        languagelist[language]->SetActive(language == nowLanguageindex);
    }
}

void LanguagePop::Choose(std::string_view code) {
    // The table must change first: Localize and Init both depend on the language now set.
    TableDataManager::Instance()->LocalTextSetting(code);
    // What is hidden now takes its text when it is shown.
    for (TextLocalization* text : Scene::Current().Root().GetAllInChildren<TextLocalization>()) {
        if (text->IsLive()) text->Localize();
    }
    Init();
}

}  // namespace crumbtrail
