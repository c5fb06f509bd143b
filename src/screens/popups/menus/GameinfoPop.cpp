/*
 * Shows the guide one page at a time. Build creates a text and an animated scene for each page up
 * front, and ShowPage then only changes which page object is active and rewrites the counter. The
 * Next button walks forward and closes the pop-up from the last page.
 */
#include "screens/popups/menus/GameinfoPop.h"

#include <fmt/core.h>

#include "foundation/sound/SoundManager.h"
#include "screens/kit/PopupCard.h"
#include "screens/popups/menus/GuideScenes.h"

namespace crumbtrail {
namespace {

constexpr int kFirstPageText = 24;
constexpr int kNextText = 23;

}  // namespace

void GameinfoPop::Build(SceneObject& popup) {
    popup.Add<Child_Pop>();
    auto& pop = popup.Add<GameinfoPop>();
    const PopupCard card = AddCard(
        popup, 960, [&pop] { pop.BackButtonClick(); }, 21);
    // The page texts are numbered in a row: page 0 takes text 24 and page 8 takes text 32.
    for (int page = 0; page < kGuidePages; ++page) {
        SceneObject& object = *pop.infopage.emplace_back(&popup.AddChild("Page"));
        AddText(object, kFirstPageText + page, BodyText(), {0, -262}, {540, 160});
        AddGuideScene(object.AddChild("Scene", {0, 72}), page);
    }
    AddPlate(popup, "pill_dark", {0, -374}, {120, 46});
    pop.nowpagelabel = &AddLabel(popup, "", OutlinedText(28), {0, -373}, {100, 40});
    AddButton(popup, "Next", ButtonColor::Green, {0, card.bottom}, kWideButton, kNextText,
              [&pop] { pop.NextPage(); });
}

void GameinfoPop::NextPage() {
    // With nine pages, nowpage 8 gives 8 + 1 == 9, so the pop-up closes and ShowPage never gets an
    // index past the end.
    if (nowpage + 1 == std::ssize(infopage)) return ChildPop().MoveToTop();
    ShowPage(nowpage + 1);
    PlayEffect("button_click");
}

void GameinfoPop::ShowPage(int page) {
    for (SceneObject* each : infopage) each->SetActive(false);
    nowpage = page;
    infopage[page]->SetActive(true);
    nowpagelabel->SetText(fmt::format("{}/{}", page + 1, infopage.size()));
}

}  // namespace crumbtrail
