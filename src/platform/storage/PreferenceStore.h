#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace crumbtrail {

class PreferenceFile;

/// Why the save on the disk has fallen behind.
enum class SaveTrouble { None, DiskFull, CannotWrite };

/// Texts by key that last from one run to the next. Reads and writes touch memory only; the runtime
/// calls `Commit` at the end of every frame, so the writes of a frame reach the disk together or
/// not at all. What has not been committed when the store is destroyed is dropped.
class PreferenceStore {
public:
    /// A store that lives in memory only, for tools and throw-away players.
    PreferenceStore();

    /// The store in `prefs.sqlite3` of a data folder; both are made when missing. A damaged file is
    /// set aside and the store starts empty. Throws `FatalError` when the folder cannot be written
    /// or another game is using it.
    explicit PreferenceStore(const std::filesystem::path& dataFolder);

    ~PreferenceStore();

    std::optional<std::string> GetString(std::string_view key) const;
    void SetString(std::string_view key, std::string_view value);
    void DeleteAll();

    /// Makes this frame's commit wait until everything is safely on the disk.
    void Save();

    /// Writes what has changed in one transaction. A failure is logged, leaves the last good state
    /// on the disk and is tried again a little later, or by the next commit that follows a `Save`.
    void Commit();

    /// What keeps the latest commits from the disk, until one succeeds again.
    SaveTrouble Trouble() const { return m_Trouble; }

    /// The file name under which a damaged save was set aside at opening, or empty.
    std::string SetAsideAs() const;

    /// Every entry, in key order.
    const std::map<std::string, std::string, std::less<>>& Entries() const { return m_Entries; }

private:
    void WriteChanges();

    std::map<std::string, std::string, std::less<>> m_Entries;
    std::unique_ptr<PreferenceFile> m_File;
    std::set<std::string> m_ChangedKeys;
    bool m_Emptied = false;
    bool m_SyncWanted = false;
    SaveTrouble m_Trouble = SaveTrouble::None;
    int m_CommitsToSkip = 0;
};

}  // namespace crumbtrail
