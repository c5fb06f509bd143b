#pragma once

#include "screens/popups/BackClickPop.h"

namespace crumbtrail {

/// The way to the game services' leaderboards and achievements, and out of them.
class Game_Center : public BackClickPop {
public:
    static void Build(SceneObject& popup);

    void Init() override { PopUpSetting(); }
    void BackButtonClick() override { ParentPop().MoveToBottom(); }

    /// Shows the group for a player who is signed in, or the other.
    void PopUpSetting();
    /// While signed out, these two note the wish for after a sign-in.
    void GoToLeaderBoard();
    void GotoAhievement();
    void logout();

private:
    SceneObject* Sign_in = nullptr;
    SceneObject* Sign_out = nullptr;
    SceneObject* logoutobj = nullptr;
};

}  // namespace crumbtrail
