#pragma once

#include "screens/popups/base/GenericPopups.h"

// The small pop-ups that put one question to the player.

namespace crumbtrail {

/// Asks before the game is left.
class GameQuitPop : public BackClickPop {
public:
    static void Build(SceneObject& popup);

    void Init() override;
    void BackButtonClick() override { KeepPlay(); }
    /// Saves and ends the program.
    void GameQuit();
    void KeepPlay();
    void moregameclick();
};

/// Asks for a rating.
class Rate : public BackClickPop {
public:
    static void Build(SceneObject& popup);

    void BackButtonClick() override { ExitClick(); }
    /// The truck's move has waited for the answer.
    void AfterClose() override;
    /// Opens the store's page; the player is not asked again.
    void moveToRate();
    void ExitClick();
};

/// Offers to share the game, until the player has done so once.
class SharePop : public NormalPop {
public:
    static void Build(SceneObject& popup);

    void ButtonClick();
};

}  // namespace crumbtrail
