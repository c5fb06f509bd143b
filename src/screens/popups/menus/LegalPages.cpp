/*
 * Builds two pages of text from one layout: a card with a title, a column of paragraphs with
 * icons, and an OK button. The pages differ only in the numbers and icons passed to BuildPage.
 */
#include "screens/popups/menus/LegalPages.h"

#include "screens/kit/PopupCard.h"
#include "screens/popups/base/ClosingPops.h"

namespace crumbtrail {
namespace {

struct Paragraph {
    const char* icon;
    int text;
};

void BuildPage(SceneObject& popup, int title, std::initializer_list<Paragraph> paragraphs) {
    // The pages have no component of their own: only their buttons close them, and the back key leaves them
    // open.
    const Action close = [&pop = popup.Add<Parent_Pop>()] { pop.ComeBackGame(); };
    const PopupCard card = AddCard(popup, 900, close, title);
    // A copy of the body style, so the left alignment stays within these pages.
    TextStyle style = BodyText(26);
    style.align = TextAlign::Left;
    float y = card.top - 104;
    for (const Paragraph& paragraph : paragraphs) {
        AddPlate(popup, "plate_inset", {0, y}, {552, 198});
        AddIcon(popup, paragraph.icon, {-216, y}, 84);
        AddText(popup, paragraph.text, style, {50, y}, {416, 174});
        // The plates are 198 high, so a step of 212 leaves 14 between them. Three paragraphs sit
        // at 104, 316 and 528 below the card's top.
        y -= 212;
    }
    AddButton(popup, "OK", ButtonColor::Green, {0, card.bottom}, kWideButton, 241, close);
}

}  // namespace

void BuildPrivacyPage(SceneObject& popup) {
    BuildPage(popup, 216, {{"icon_lock", 560}, {"icon_clock", 561}, {"icon_gamecenter", 562}});
}

void BuildTermsPage(SceneObject& popup) {
    BuildPage(popup, 217, {{"icon_shop", 563}, {"icon_coin", 564}, {"icon_truck", 565}});
}

}  // namespace crumbtrail
