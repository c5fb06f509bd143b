#pragma once

#include <filesystem>

#include "foundation/game/FoundationScene.h"
#include "foundation/game/GameManager.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/system/Settings.h"
#include "support/SceneTest.h"

namespace crumbtrail {

/// A test on the foundation's managers, with no rules and no screens.
class GameFixture : public SceneTest {
protected:
    GameFixture() { m_Devices.settings = m_Settings; }

    /// Starts the program anew on the same store. `plugIn` may add to the scene before it runs.
    void LaunchGame(const std::function<void(GameManager&)>& plugIn = {}) {
        Restart();
        m_Runtime->AddScene("Game", [plugIn](SceneObject& root) {
            GameManager& game = AddFoundation(root);
            if (plugIn) plugIn(game);
        });
        m_Runtime->LoadScene("Game");
    }

    /// The same, and lets it load.
    void StartGame(const std::function<void(GameManager&)>& plugIn = {}) {
        LaunchGame(plugIn);
        ASSERT_TRUE(WaitUntil([] { return Game().IsLoaded(); }));
    }

    /// Ends the program. Its next start reads the real file in that folder.
    void UseDataFolder(const std::filesystem::path& folder) {
        m_Runtime.reset();
        m_Devices.preferences.reset();
        m_Devices.preferences = std::make_shared<PreferenceStore>(folder);
    }

    static GameManager& Game() { return *GameManager::Instance; }
    static GameData& Data() { return Game().m_GameData; }
    static PreferenceStore& Store() { return *CurrentDevices().preferences; }

    /// Those of every run from the first `LaunchGame` on.
    std::shared_ptr<Settings> m_Settings = std::make_shared<Settings>(Settings::Defaults());
};

}  // namespace crumbtrail
