#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/stage/Stage.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneStatic.h"

namespace crumbtrail {

class Comp;
class CountText;
class EBoard;
class Label;
class Toggle;

/// The stage editor: it holds the record that the grid edits, the selected palette entry and the spawn-line
/// toggles, and saves, creates and plays stage files. It finds its widgets among its children by name.
class EditorManager : public Component {
public:
    /// The spawn-line groups.
    enum class TOGGLE_TYPE { DEFAULT, FOOD, SPIRAL, DONUT, TIMEBOMB, MYSTERY, CHAMELEON, KEY, NUM };
    static constexpr int kGroupCount = static_cast<int>(TOGGLE_TYPE::NUM);

    struct SpawnGroup {
        const char* objectName;     ///< Below "CheckGroups"; its children are its nine toggles.
        const char* allToggleName;  ///< Below "AllCheckGroups".
        const char* caption;
        Stage::Lines Stage::*columns;
        std::optional<Stage::Lines> Stage::*rows;
    };
    /// By `TOGGLE_TYPE`.
    static const std::array<SpawnGroup, kGroupCount> kSpawnGroups;

    static inline SceneStatic<EditorManager*> Instance;

    EditorManager(int stage, int set) : m_Set(set), m_Stage(stage) {}

    /// False, with the reason on the screen, if the file was left as it was.
    bool SaveStage();
    /// Puts a blank stage on the grid and in the file, which it first copies to its name with ".bak" added.
    void NewStage();
    /// Saves and plays the stage, or shows why the game would refuse it.
    void PlayGame();
    /// Gives the toggles of a `TOGGLE_TYPE` the state of their all-toggle.
    void clickAllCheckToggle(int idxType);

    const Comp* SelectComp() const { return m_SelectComp; }
    /// The drop arrows show only while a drop direction is selected.
    void SetSelectComp(const Comp* comp);
    /// Null for an index off the grid.
    EBoard* GetEBoard(int index) const;
    /// Counts the kinds on the grid anew.
    void TextInfoUpdate();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    Stage CSD;
    std::vector<EBoard*> m_ListEBoard;
    const int m_Set;
    const int m_Stage;
    bool isControl = false;  ///< Left Ctrl is held.
    /// The toggles show the columns (X) rather than the rows (Y).
    bool ToggleOn = true;

private:
    void CreateCells();
    void LoadStage();
    /// Makes `stage` the record and puts it on the grid.
    void Show(Stage stage);
    void ToggleBoxSave();
    void ToggleBoxLoad();
    void Report(const std::string& message, bool failed = false);

    CountText* TextInfo = nullptr;
    SceneObject* EditorField = nullptr;
    Toggle* ToggleSwitch = nullptr;
    Label* ToggleSwitchText = nullptr;
    Label* m_Status = nullptr;
    Label* m_SelectionText = nullptr;
    std::array<std::vector<Toggle*>, kGroupCount> m_LineToggles;
    std::array<Toggle*, kGroupCount> m_AllToggles{};
    const Comp* m_SelectComp = nullptr;
};

}  // namespace crumbtrail
