#pragma once

#include <optional>
#include <string>

#include "foundation/stage/Stage.h"

namespace crumbtrail {

/// Tiles and plain pieces of any colour on every cell, with no goal and no moves.
Stage BlankStage();

/// The editor's file of one stage. Every operation throws a `DataError` that says what went wrong, and the
/// file is then as it was.
class StageFile {
public:
    StageFile(int stage, int set);

    const std::string& Path() const { return m_Path; }
    std::string BackupPath() const { return m_Path + ".bak"; }

    /// The stage as the game would find it, finished or not; nothing if there is no such file.
    std::optional<Stage> Load() const;
    /// Refuses to overwrite a file that is no stage record.
    void Save(const Stage& stage) const;
    /// Overwrites whatever is there after copying it to `BackupPath`. True if there was something to keep.
    bool ReplaceWithBlank() const;

private:
    int m_Stage;
    int m_Set;
    std::string m_Path;
};

}  // namespace crumbtrail
