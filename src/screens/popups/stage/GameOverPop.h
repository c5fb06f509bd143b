#pragma once

#include "screens/popups/BackClickPop.h"

namespace crumbtrail {

class Label;

/// Ends a failed play: once more, or back to the map.
class GameOverPop : public BackClickPop {
public:
    static void Build(SceneObject& popup);

    void Init() override;
    void GameoverExit();
    void BackButtonClick() override { GameoverExit(); }
    void replayclick();
    /// Counts a chance for an advertisement, a moment from now.
    void playbuttondisplay();

    Label *title = nullptr, *infotxt = nullptr, *replay = nullptr;

private:
    static Routine Co_CountAdvertisement();
};

}  // namespace crumbtrail
