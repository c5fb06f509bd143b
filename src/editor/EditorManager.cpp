/*
 * Runs the stage editor around one record, `CSD`, which the cells edit in place and which is read
 * from and written to a `StageFile`. Loading or starting anew goes through `Show`, which swaps the
 * record and redraws cells, toggles and counts from it. The spawn-line toggles are copied into the
 * record only by `ToggleBoxSave`, so that has to run before the record is saved or the axis on
 * show changes. A `DataError` ends here as a status message.
 */
#include "editor/EditorManager.h"

#include <fmt/core.h>

#include "editor/StageFile.h"
#include "editor/cell/DropEBoard.h"
#include "editor/cell/EBoard.h"
#include "editor/layout/CountText.h"
#include "editor/palette/CompManager.h"
#include "foundation/common/DataError.h"
#include "platform/draw/Label.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"

namespace crumbtrail {
namespace {

const Prefab EBoard_Prefab("EBoard", EBoard::Build);
constexpr float CellWidth = EBoard::kSize;
constexpr float CellHight = EBoard::kSize;

constexpr Color kSuccessColor = Color::Hex(0xc6f77a);
constexpr Color kFailureColor = Color::Hex(0xffb3ad);

/// Counts by name, in the order in which the names came up.
class Tally {
public:
    // A name seen for the first time is appended with 0 and then counted like the others. Entries
    // hold views, so the names must outlive the tally.
    void Count(std::string_view name) {
        auto entry = std::ranges::find(m_Counts, name, &Entry::first);
        if (entry == m_Counts.end()) entry = m_Counts.insert(entry, {name, 0});
        ++entry->second;
    }

    std::string Text() const {
        std::string text;
        for (const auto& [name, count] : m_Counts)
            text += fmt::format("{}\n<color=yellow>{}</color>\n", name, count);
        return text;
    }

private:
    using Entry = std::pair<std::string_view, int>;
    std::vector<Entry> m_Counts;
};

// One side other than `U` in one cell is enough, so a cell that lists U and R counts.
bool HasOwnGravity(const Stage& stage) {
    return std::ranges::any_of(stage.DropDirs, [](const std::vector<DROP_DIR>& sides) {
        return std::ranges::any_of(sides, [](DROP_DIR side) { return side != DROP_DIR::U; });
    });
}

}  // namespace

// Each row ties a group's widgets to its two fields in `Stage`, so its position must match
// `TOGGLE_TYPE` and its strings the names of the scene objects, odd spellings included.
const std::array<EditorManager::SpawnGroup, EditorManager::kGroupCount> EditorManager::kSpawnGroups{{
    {"DefaultDropSpawn", "DEFAULT", "Plain", &Stage::defaultSpawnLine, &Stage::defaultSpawnLineY},
    {"FoodDropSpawn", "FOOD", "Food", &Stage::foodSpawnLine, &Stage::foodSpawnLineY},
    {"SpiralDropSpawn", "SPIRAL", "Spiral", &Stage::SpiralSpawnLine, &Stage::SpiralSpawnLineY},
    {"DonutDropSpawn", "DONUT", "Donut", &Stage::DonutSpawnLine, &Stage::DonutSpawnLineY},
    {"TimeBombDropSpawn", "TIMEBOMB", "Time bomb", &Stage::TimeBombSpawnLine, &Stage::TimeBombSpawnLineY},
    {"MysterytDropSpawn", "MYSTERY", "Mystery", &Stage::MysterySpawnLine, &Stage::MysterySpawnLineY},
    {"ChameleonDropSpawn", "CHAMELEON", "Chameleon", &Stage::ChameleonSpawnLine, &Stage::ChameleonSpawnLineY},
    {"KeyDropSpawn", "KEY", "Key", &Stage::KeySpawnLine, &Stage::KeySpawnLineY},
}};

void EditorManager::OnCreate() {
    // The cells reach the record through `Instance`, so it has to be set before they are reset.
    Instance = this;
    TextInfo = Object().FindChild("TextInfo")->Get<CountText>();
    EditorField = Object().FindChild("EditorField");
    m_Status = Object().FindChild("Status")->Get<Label>();
    m_SelectionText = Object().FindChild("Selection")->Get<Label>();

    const SceneObject& groups = *Object().FindChild("CheckGroups");
    ToggleSwitch = groups.FindChild("ToggleSwitch")->Get<Toggle>();
    ToggleSwitchText = groups.FindChild("XroY")->Get<Label>();
    for (int group = 0; group < kGroupCount; ++group) {
        m_LineToggles[group] = groups.FindChild(kSpawnGroups[group].objectName)->GetAllInChildren<Toggle>();
        m_AllToggles[group] = groups.FindChild(kSpawnGroups[group].allToggleName)->Get<Toggle>();
    }
}

void EditorManager::OnFirstFrame() {
    CreateCells();
    LoadStage();
}

void EditorManager::OnFrame() {
    isControl = Input::Current().IsKeyDown(Key::LeftControl);
    if (ToggleSwitch->IsOn() == ToggleOn) return;
    // The toggles still show the old axis here, so they are stored before `ToggleOn` flips; the
    // other way round, one axis would be overwritten with the states of the other.
    ToggleBoxSave();
    ToggleOn = ToggleSwitch->IsOn();
    ToggleBoxLoad();
    ToggleSwitchText->SetText(ToggleOn ? "X" : "Y");
}

void EditorManager::CreateCells() {
    m_ListEBoard.clear();
    for (int index = 0; index < kCellCount; ++index) {
        SceneObject& cell = EBoard_Prefab.Instantiate(*EditorField);
        // Rows count downwards while y grows upwards, so the cell at x 2, y 3 sits at 2 widths and
        // minus 3 heights.
        cell.SetLocalXY({CellWidth * CellX(index), -CellHight * CellY(index)});
        m_ListEBoard.emplace_back(cell.Get<EBoard>())->Init(CellX(index), CellY(index));
    }
}

// A missing file is a normal start and a bad one an error, but both leave a blank stage on the
// grid, and neither is written to disk here.
void EditorManager::LoadStage() {
    try {
        const std::optional<Stage> stage = StageFile(m_Stage, m_Set).Load();
        Show(stage.value_or(BlankStage()));
        if (!stage) Report(fmt::format("Stage {} has no file yet. This is a new stage.", m_Stage));
    } catch (const DataError& error) {
        Show(BlankStage());
        Report(fmt::format("Not loaded: {}", error.what()), true);
    }
}

void EditorManager::Show(Stage stage) {
    CSD = std::move(stage);
    // Each cell indexes `DropDirs` by its own number, so a short or empty list is filled up with
    // `U` to one entry per cell.
    CSD.DropDirs.resize(kCellCount, {DROP_DIR::U});
    // `Reset` points the cell at `CSD` and clears it, which `Load` relies on.
    for (EBoard* cell : m_ListEBoard) cell->Reset();
    for (EBoard* cell : m_ListEBoard) cell->Load();
    ToggleBoxLoad();
    TextInfoUpdate();
}

bool EditorManager::SaveStage() {
    ToggleBoxSave();
    CSD.isUseGravity = HasOwnGravity(CSD);
    // With `U` throughout, the rows are dropped from the record. The toggles are then reloaded,
    // because in the Y view stale ones would bring the rows back at the next `ToggleBoxSave`.
    if (!CSD.isUseGravity) {
        for (const SpawnGroup& group : kSpawnGroups) CSD.*group.rows = std::nullopt;
        ToggleBoxLoad();
    }
    try {
        const StageFile file(m_Stage, m_Set);
        file.Save(CSD);
        Report("Saved " + file.Path());
        return true;
    } catch (const DataError& error) {
        Report(fmt::format("Not saved: {}", error.what()), true);
        return false;
    }
}

void EditorManager::NewStage() {
    try {
        const StageFile file(m_Stage, m_Set);
        // Done before `Show`, so if it throws the grid keeps the stage it had.
        const bool backedUp = file.ReplaceWithBlank();
        Show(BlankStage());
        Report(backedUp ? "New stage. The old file is now " + file.BackupPath()
                        : "New stage in " + file.Path());
    } catch (const DataError& error) {
        Report(fmt::format("No new stage: {}", error.what()), true);
    }
}

void EditorManager::PlayGame() {
    // The editor reads the file again on the way back, so unsaved work would be lost.
    if (!SaveStage()) return;
    // The scene lives to the end of the frame, and its cells must not paint from an empty palette.
    Object().SetActive(false);
    CompManager::Destory_Comp();
    Runtime::Current().LoadScene("Threematch");
}

// Only the widgets change here; the record follows at the next `ToggleBoxSave`. A number outside
// the groups is ignored.
void EditorManager::clickAllCheckToggle(int idxType) {
    if (idxType < 0 || idxType >= kGroupCount) return;
    for (Toggle* toggle : m_LineToggles[idxType]) toggle->SetOnSilently(m_AllToggles[idxType]->IsOn());
}

void EditorManager::ToggleBoxSave() {
    for (int group = 0; group < kGroupCount; ++group) {
        Stage::Lines lines{};
        std::ranges::transform(m_LineToggles[group], lines.begin(), &Toggle::IsOn);
        // Rows stay absent while none are recorded and the toggles equal `kEveryLine`. Switch one
        // off and they are stored; switch it on again and they remain, now as a full set.
        auto& rows = CSD.*kSpawnGroups[group].rows;
        if (ToggleOn) {
            CSD.*kSpawnGroups[group].columns = lines;
        } else if (rows || lines != Stage::kEveryLine) {
            rows = lines;
        }
    }
}

void EditorManager::ToggleBoxLoad() {
    for (int group = 0; group < kGroupCount; ++group) {
        const SpawnGroup& fields = kSpawnGroups[group];
        const Stage::Lines lines =
            ToggleOn ? CSD.*fields.columns : (CSD.*fields.rows).value_or(Stage::kEveryLine);
        // Each group must have `kBoardSize` toggles, as they are indexed here without a check.
        for (int line = 0; line < kBoardSize; ++line) m_LineToggles[group][line]->SetOnSilently(lines[line]);
    }
}

void EditorManager::SetSelectComp(const Comp* comp) {
    const bool showArrows = comp && comp->m_CompType == CompType::Drop;
    for (EBoard* cell : m_ListEBoard) cell->Drop_EBoard->Object().SetActive(showArrows);
    m_SelectComp = comp;
    m_SelectionText->SetText(comp ? comp->m_Caption : "");
}

EBoard* EditorManager::GetEBoard(int index) const {
    return index >= 0 && index < std::ssize(m_ListEBoard) ? m_ListEBoard[index] : nullptr;
}

void EditorManager::TextInfoUpdate() {
    Tally items, panels;
    for (const EBoard* cell : m_ListEBoard) {
        const ItemComp* item = cell->Item_Comp;
        if (item && item->m_ItemType != ItemType::Normal) items.Count(EnumName(item->m_ItemType));
        // Starts at `Bottom`, so sorts that come before it are left out of the counts, as `Normal`
        // items are above.
        for (int sort = static_cast<int>(PanelSort::Bottom); sort < kPanelSortCount; ++sort) {
            if (const PanelComp* panel = cell->PanelOn(PanelSort{sort}))
                panels.Count(EnumName(panel->m_PanelType));
        }
    }
    TextInfo->SetText(items.Text() + panels.Text());
}

void EditorManager::Report(const std::string& message, bool failed) {
    m_Status->SetText(message);
    m_Status->m_Color = failed ? kFailureColor : kSuccessColor;
}

}  // namespace crumbtrail
