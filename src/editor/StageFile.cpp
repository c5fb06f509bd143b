/*
 * Guards the file of one stage against careless replacement. `Load` finds it by its resource name,
 * `Save` first has an existing file read as a stage, and `ReplaceWithBlank` copies what it
 * replaces unless that is a blank stage already. The records themselves are read and written by
 * `DataManager`.
 */
#include "editor/StageFile.h"

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>

#include "editor/EditorManager.h"
#include "foundation/stage/DataManager.h"
#include "platform/system/Files.h"
#include "platform/system/Resources.h"

namespace crumbtrail {
namespace {

// The overload with an error code doesn't throw on a failed query; that, like a folder, counts as
// no file.
bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

/// As New writes it, or as Save does when nothing has been painted since.
bool HoldsBlankStage(std::string_view text) {
    // The second form mirrors `EditorManager::SaveStage`, which writes `U` for each cell and no
    // rows. Only the end of the text is compared, so anything ahead of the JSON is ignored.
    Stage saved = BlankStage();
    saved.DropDirs.assign(kCellCount, {DROP_DIR::U});
    for (const auto& group : EditorManager::kSpawnGroups) saved.*group.rows = std::nullopt;
    return text.ends_with(ToJson(BlankStage())) || text.ends_with(ToJson(saved));
}

}  // namespace

Stage BlankStage() {
    Stage stage;
    stage.panels.fill({{{.paneltype = PanelType::Default_Full, .defence = -1}}});
    stage.colors.fill(ColorType::Rnd);
    // The three groups not named here keep the defaults of `Stage`.
    stage.defaultSpawnLine = stage.foodSpawnLine = stage.SpiralSpawnLine = Stage::kEveryLine;
    stage.DonutSpawnLine = stage.TimeBombSpawnLine = Stage::kEveryLine;
    stage.appearColor.fill(true);
    return stage;
}

StageFile::StageFile(int stage, int set)
    : m_Stage(stage), m_Set(set), m_Path(DataManager::StageFilePath(stage, set)) {}

std::optional<Stage> StageFile::Load() const {
    const auto found = Resources::Find(fmt::format("Data/Stage/{}.txt", m_Stage));
    if (!found) return std::nullopt;
    Stage stage = DataManager::LoadStageDraft(m_Stage, m_Set);
    // Absent keys keep their defaults, so any JSON object at all reads as a stage without cells.
    if (std::ranges::all_of(stage.panels, [](const Pannels& cell) { return cell.listinfo.empty(); })) {
        throw DataError(found->string() + ": has no cells");
    }
    return stage;
}

void StageFile::Save(const Stage& stage) const {
    try {
        if (Exists(m_Path)) Load();
    } catch (const DataError&) {
        throw DataError(m_Path + " is not a stage record. New replaces it and keeps a copy.");
    }
    DataManager::SaveStage(m_Stage, stage, m_Set);
}

bool StageFile::ReplaceWithBlank() const {
    const std::optional<std::string> old = ReadWholeFile(m_Path);
    if (!old && Exists(m_Path)) throw DataError(m_Path + ": unreadable");
    // A second press of New must not replace the backup with a blank stage.
    const bool keep = old && !HoldsBlankStage(*old);
    // With nothing to keep, the default error code reads as success. The copy is written before
    // the stage file is touched, so a failure here leaves the original in place.
    if (const std::error_code error = keep ? WriteWholeFile(BackupPath(), *old) : std::error_code()) {
        throw DataError(fmt::format("{}: cannot be written ({})", BackupPath(), error.message()));
    }
    DataManager::SaveStage(m_Stage, BlankStage(), m_Set);
    return keep;
}

}  // namespace crumbtrail
