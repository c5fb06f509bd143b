/*
 * Runs the whole game for a test: it stores a player and stage files, starts the program, waits
 * for scenes and pop-ups, and finds objects by name to click them. A stored player must be in
 * place before the start, and a stage file before that stage is opened. Lookups see shown objects
 * only, so a hidden button counts as missing.
 */
#include "screens/ScreenTest.h"

#include "foundation/json/Json.h"
#include "foundation/stage/Stage.h"
#include "platform/draw/Label.h"
#include "platform/draw/Screenshot.h"
#include "screens/GameScene.h"

namespace crumbtrail {
namespace {

/// Longer than any pop-up's way in.
constexpr float kOpeningTime = 0.5f;

// Searches depth first and skips a hidden child with all that is below it; the parent itself is
// not compared. The first match in child order wins.
SceneObject* FindShown(const SceneObject& parent, std::string_view name) {
    for (SceneObject* child : parent.Children()) {
        if (!child->IsActiveInScene()) continue;
        if (child->Name() == name) return child;
        if (SceneObject* found = FindShown(*child, name)) return found;
    }
    return nullptr;
}

std::vector<Label*> ShownLabels() {
    std::vector<Label*> labels = Scene::Current().Root().GetAllInChildren<Label>();
    std::erase_if(labels, [](const Label* label) { return !label->IsLive(); });
    return labels;
}

}  // namespace

void ScreenTest::SavePlayer(const std::function<void(GameData&)>& change) {
    StartGame();
    // An empty function would throw when called, so it is tested first.
    if (change) change(Data());
    Restart();
}

void ScreenTest::Launch() {
    Restart();
    m_Runtime->AddScene("Threematch", BuildGameScene);
    m_Runtime->LoadScene("Threematch");
    ASSERT_TRUE(WaitUntil([] { return Game().IsLoaded(); }));
}

void ScreenTest::UseStage(int number, const Stage& stage) {
    m_Stages.Write(fmt::format("{}.txt", number), ToJson(stage));
}

void ScreenTest::UseWalkover(int number, int scoreGoal) {
    Stage stage;
    stage.panels.fill({{{PanelType::Default_Full, -1}}});
    stage.colors.fill(ColorType::Rnd);
    stage.appearColor.fill(true);
    stage.defaultSpawnLine = Stage::kEveryLine;
    stage.limit_Move = 1;
    stage.missionInfo = {{MissionType::Score, MissionKind::Score, scoreGoal}};
    UseStage(number, stage);
}

void ScreenTest::CloseMissionPop() {
    ASSERT_TRUE(WaitForPopup(Popup::Mission));
    PressKey(Key::Back);
}

bool ScreenTest::WaitForPopup(int number, float seconds) {
    const auto isUp = [number] {
        // The test for a negative number comes first, or -1 would be used as an index into the
        // list.
        return Popups().Top() == number && (number < 0 || Popups().popup_list[number]->IsActive());
    };
    if (!WaitUntil(isUp, seconds)) return false;
    if (number >= 0) Wait(kOpeningTime);
    return true;
}

SceneObject* ScreenTest::Shown(std::string_view name) {
    // The topmost pop-up is searched first, so its button wins over one of the same name behind
    // it.
    SceneObject* found = Popups().Top() < 0 ? nullptr : FindShown(*Popups().popup_list[Popups().Top()], name);
    return found ? found : FindShown(Root(), name);
}

void ScreenTest::Tap(std::string_view name) {
    const SceneObject* object = Shown(name);
    ASSERT_TRUE(object) << "nothing named " << name << " is shown";
    Click(*object);
}

bool ScreenTest::Says(std::string_view text) {
    // Compares whole texts: "1" is not found in "12".
    return std::ranges::count(ShownLabels(), text, &Label::Text) > 0;
}

void ScreenTest::ExpectTextsFit() {
    for (const Label* label : ShownLabels()) {
        EXPECT_FALSE(label->Overflows()) << label->Text();
        EXPECT_FALSE(label->LacksGlyph()) << label->Text();
    }
}

void ScreenTest::Picture(std::string_view name) {
    if (const char* folder = std::getenv("CRUMBTRAIL_PICTURES")) {
        Screenshot::Take().image.SavePng(fmt::format("{}/{}.png", folder, name));
    }
}

}  // namespace crumbtrail
