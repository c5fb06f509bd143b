#include "screens/popups/menus/GameinfoPop.h"

#include <fmt/core.h>

#include "foundation/sound/SoundManager.h"
#include "foundation/tables/TextLocalization.h"
#include "screens/kit/PopupCard.h"
#include "screens/popups/menus/GuideScenes.h"

namespace crumbtrail {
namespace {

constexpr int kFirstPageText = 24;
constexpr int kNextText = 23;
/// The last page's button closes the guide, and says so.
constexpr int kDoneText = 241;

}  // namespace

void GameinfoPop::Build(SceneObject& popup) {
    popup.Add<Child_Pop>();
    auto& pop = popup.Add<GameinfoPop>();
    const PopupCard card = AddCard(
        popup, 960, [&pop] { pop.BackButtonClick(); }, 21);
    for (int page = 0; page < kGuidePages; ++page) {
        SceneObject& object = *pop.infopage.emplace_back(&popup.AddChild("Page"));
        AddText(object, kFirstPageText + page, BodyText(), {0, -262}, {540, 160});
        AddGuideScene(object.AddChild("Scene", {0, 72}), page);
    }
    AddPlate(popup, "pill_dark", {0, -374}, {120, 46});
    pop.nowpagelabel = &AddLabel(popup, "", OutlinedText(28), {0, -373}, {100, 40});
    Button& next = AddButton(popup, "Next", ButtonColor::Green, {0, card.bottom}, kWideButton, kNextText,
                             [&pop] { pop.NextPage(); });
    pop.nextcaption = next.Object().GetInChildren<Label>()->Object().Get<TextLocalization>();
}

void GameinfoPop::NextPage() {
    if (nowpage + 1 == std::ssize(infopage)) return ChildPop().MoveToTop();
    ShowPage(nowpage + 1);
    PlayEffect("button_click");
}

void GameinfoPop::ShowPage(int page) {
    for (SceneObject* each : infopage) each->SetActive(false);
    nowpage = page;
    infopage[page]->SetActive(true);
    nowpagelabel->SetText(fmt::format("{}/{}", page + 1, infopage.size()));
    nextcaption->TextIndex = page + 1 == std::ssize(infopage) ? kDoneText : kNextText;
    nextcaption->Localize();
}

}  // namespace crumbtrail
