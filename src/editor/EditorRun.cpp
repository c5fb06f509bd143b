#include "editor/EditorRun.h"

#include <fmt/core.h>

#include "editor/layout/EditorScene.h"
#include "engine/match/MatchManager.h"
#include "foundation/game/GameManager.h"
#include "foundation/save/SecurityPlayerPrefs.h"
#include "foundation/stage/DataManager.h"
#include "foundation/tables/TableDataManager.h"
#include "platform/ads/CardAdvertising.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Camera.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/system/Resources.h"
#include "screens/GameScene.h"
#include "screens/kit/Look.h"
#include "screens/popups/Popup_Manager.h"

namespace crumbtrail {
namespace {

/// The way back to the editor has a camera of its own, over the game's cameras and the advertising banner, so
/// that no pop-up and no banner ever hides it. Only a full-screen advertisement covers it while it runs.
constexpr int kReturnCameraOrder = CardAdvertising::kBannerOrder + 1;
/// In the top left corner, within the band along the top that the banner takes when it shows. The game keeps
/// its pop-ups below the banner, and without one nothing there takes the pointer, so the way back lies over
/// no button of the stage or of a pop-up.
constexpr Vec2 kReturnButtonAt{-270, 604}, kReturnButtonSize{150, 56};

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
    Camera& camera = root.AddChild("TestPlayCamera").Add<Camera>(kReturnCameraOrder);
    SceneObject& canvas = camera.AddCanvas(root, "TestPlay");
    canvas.Add<TestPlay>(stage);
    Button& back = AddButton(canvas, "GoToEditor", ButtonColor::Orange, kReturnButtonAt, kReturnButtonSize,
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
