#include "editor/EditorRun.h"

#include <fmt/core.h>

#include "editor/layout/EditorScene.h"
#include "engine/match/MatchManager.h"
#include "foundation/game/GameManager.h"
#include "foundation/save/SecurityPlayerPrefs.h"
#include "foundation/stage/DataManager.h"
#include "foundation/tables/TableDataManager.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Camera.h"
#include "platform/scene/UiPanel.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/system/Resources.h"
#include "screens/GameScene.h"
#include "screens/kit/Look.h"
#include "screens/popups/Popup_Manager.h"

namespace crumbtrail {
namespace {

/// Over every pop-up, so that the way back is never blocked.
constexpr int kReturnButtonDepth = 10 * kPopupDepth;

/// Starts the edited stage once the game has loaded.
class TestPlay : public Component {
public:
    explicit TestPlay(int stage) : m_Stage(stage) {}

    void OnFrame() override {
        GameManager& game = *GameManager::Instance;
        if (!game.IsLoaded()) return;
        SetEnabled(false);
        Popup_Manager::INSTANCE().Init();
        game.GameStart(m_Stage);
    }

private:
    int m_Stage;
};

void BuildTestPlay(SceneObject& root, int stage) {
    // A throw-away player: what a draft scores, earns or spends must never reach a real save. One who has
    // played before, or the game would start its first stage instead.
    CurrentDevices().preferences = std::make_shared<PreferenceStore>();
    SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
    SecurityPlayerPrefs::SetInt("CurrenLanguage", static_cast<int>(TableDataManager::Language::EN));

    GameManager& game = BuildGameScene(root);
    game.isPlayFromEditor = true;
    SceneObject& canvas = game.UICamera->AddCanvas(root, "TestPlay");
    canvas.Add<UiPanel>(kReturnButtonDepth);
    canvas.Add<TestPlay>(stage);
    Button& back = AddButton(canvas, "GoToEditor", ButtonColor::Orange, {-265, -476}, {170, 60},
                             [] { MatchManager::Instance->GoToEditor(); });
    back.Object().GetInChildren<Label>()->SetText("Editor");
}

}  // namespace

void StartEditor(Runtime& runtime, int stage, int set) {
    // The edited stage loads and plays from its file as last saved; the rest of the game's data stays its
    // own. The builder holds the overlay, and the runtime holds the builder.
    auto overlay = std::make_shared<ResourceOverlay>(DataManager::StageFilePath(stage, set),
                                                     fmt::format("Data/Stage/{}.txt", stage));
    runtime.AddScene("EditorMode", [overlay = std::move(overlay), stage, set](SceneObject& root) {
        BuildEditorScene(root, stage, set);
    });
    runtime.AddScene("Threematch", [stage](SceneObject& root) { BuildTestPlay(root, stage); });
    runtime.LoadScene("EditorMode");
}

}  // namespace crumbtrail
