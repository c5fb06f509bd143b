/*
 * Builds the pop-up for the game services and switches it between a signed-in and a signed-out
 * group. Both groups are built once, and LoginChk in the shared GameData decides which one shows,
 * when the pop-up opens and again after a logout. The two tiles stand outside the groups, so they
 * can be pressed in either state.
 */
#include "screens/popups/menus/Game_Center.h"

#include "foundation/game/GameManager.h"
#include "screens/kit/ButtonAniManager.h"
#include "screens/kit/PopupCard.h"

namespace crumbtrail {
namespace {

// The button takes the same size as the plate, so the whole tile can be pressed. With centres at
// -138 and 138 and a width of 260, the two tiles leave a gap of 16.
void AddService(SceneObject& popup, const char* name, Sprite icon, int text, float x, Action onClick) {
    constexpr Vec2 kSize{260, 240};
    SceneObject& tile = popup.AddChild(name, {x, 22});
    AddPlate(tile, "list_row", {0, 0}, kSize);
    AddIcon(tile, icon, {0, 34}, 136);
    AddText(tile, text, BodyText(), {0, -68}, {228, 60});
    tile.Add<Button>(kSize, std::move(onClick));
}

SceneObject& AddGroup(SceneObject& popup, const char* name, int statusText) {
    SceneObject& group = popup.AddChild(name);
    AddText(group, statusText, BodyText(28), {0, -180}, {520, 120});
    return group;
}

}  // namespace

void Game_Center::Build(SceneObject& popup) {
    popup.Add<Parent_Pop>();
    auto& pop = popup.Add<Game_Center>();
    const PopupCard card = AddCard(
        popup, 640, [&pop] { pop.BackButtonClick(); }, 33);
    AddService(popup, "Leaderboards", "icon_leaderboard", 0, -138, [&pop] { pop.GoToLeaderBoard(); });
    AddService(popup, "Achievements", "icon_trophy", 1, 138, [&pop] { pop.GotoAhievement(); });
    pop.Sign_out = &AddGroup(popup, "Sign_out", 556);
    pop.Sign_in = &AddGroup(popup, "Sign_in", 557);
    // The button hangs below Sign_in, so it is hidden together with that group. Its animation
    // manager sits on the same child, where logout finds it through logoutobj.
    SceneObject& face = pop.Sign_in->AddChild("Face", {0, card.bottom});
    AddButton(face, "SignOut", ButtonColor::Orange, {0, 0}, kWideButton, 34, [&pop] { pop.logout(); });
    pop.logoutobj = &face;
    face.Add<ButtonAniManager>(face);
}

void Game_Center::PopUpSetting() {
    const bool signedIn = GameManager::Instance->m_GameData.LoginChk;
    Sign_in->SetActive(signedIn);
    Sign_out->SetActive(!signedIn);
}

void Game_Center::GoToLeaderBoard() {
    GameManager& game = *GameManager::Instance;
    if (!game.m_GameData.LoginChk) game.m_LeadBoardloginchk = true;
}

void Game_Center::GotoAhievement() {
    GameManager& game = *GameManager::Instance;
    if (!game.m_GameData.LoginChk) game.m_Achivementloginchk = true;
}

void Game_Center::logout() {
    logoutobj->Get<ButtonAniManager>()->Init();
    // LoginChk has to change before PopUpSetting, which reads it to choose the group.
    GameManager::Instance->m_GameData.Set(&GameData::LoginChk, false);
    PopUpSetting();
}

}  // namespace crumbtrail
