#pragma once

#include "platform/scene/Component.h"

// What the game manager calls in the layers above it. Each may be left unplugged.

namespace crumbtrail {

enum class GAMESTATE { Main, WorldMap, ThreeMatch, CarPort };

/// How the network-wait indicator looks.
enum class LoadingType { Circle, Icon };

/// The top of one game state's screen. Its object is active exactly while that state is current.
class ScreenRoot : public Component {
public:
    explicit ScreenRoot(GAMESTATE state) : m_GameState(state) {}

    /// The root has become the current one.
    virtual void StartUI() = 0;
    /// Another root was asked for.
    virtual void EndUI() = 0;

    const GAMESTATE m_GameState;
};

/// The title screen, which shows how loading goes and then leads on into the game.
class LoadingProgress {
public:
    virtual ~LoadingProgress() = default;
    virtual void ProgressLoading() = 0;
    virtual void ProgressState() = 0;
    virtual void ProgressLoadingEnd() = 0;
};

/// The world map's menu, which holds the stage-skip panel.
class CheatPanelHost {
public:
    virtual ~CheatPanelHost() = default;
    virtual void showUICheat(bool show) = 0;
};

/// The match manager.
class StageStarter {
public:
    virtual ~StageStarter() = default;
    virtual void StartGame(int stage) = 0;
};

}  // namespace crumbtrail
