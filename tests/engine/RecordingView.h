#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/StageTest.h"

namespace crumbtrail {

/// Notes what the rules tell the screens.
struct RecordingView : StageView {
    void MoveWarning() override { told.push_back("warning"); }
    void ComboText(int combo) override { told.push_back(fmt::format("combo {}", combo)); }
    void ShufflingText() override { told.push_back("shuffle"); }
    void ShowClearPop() override { told.push_back("clear"); }
    void ShowGameOverPop() override { told.push_back("game over"); }
    void ShowContinuePop(int type, int fails) override {
        told.push_back(fmt::format("continue {}, fail {}", type, fails));
    }
    /// The icon stays in the air until the test lands it.
    void GetMissionItemAnim(SceneObject*, int, MissionKind, int, bool, const Action& arrive) override {
        flights.push_back(arrive);
    }

    std::vector<std::string> told;
    std::vector<Action> flights;
};

class WatchedStageTest : public StageTest {
protected:
    using Told = std::vector<std::string>;

    WatchedStageTest() { Match().m_UIMgr = &m_View; }
    ~WatchedStageTest() override { m_Runtime.reset(); }

    /// What was told since the last time.
    Told News() { return std::exchange(m_View.told, {}); }

    RecordingView m_View;
};

}  // namespace crumbtrail
