/*
 * Answers reads from a map in memory and carries changes to the file in batches. Setters only note
 * what changed; `Commit` writes it, and after a `Save` also waits for the disk. The notes are
 * dropped only after a successful write, so a failed one is repeated later. A store made without a
 * folder has no file and lives in memory alone.
 */
#include "platform/storage/PreferenceStore.h"

#include <utility>

#include "platform/storage/PreferenceFile.h"
#include "platform/system/Log.h"

namespace crumbtrail {
namespace {

/// A full disk is tried once a second, not in every frame.
constexpr int kCommitsBetweenRetries = 60;

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(const std::filesystem::path& dataFolder)
    : m_File(std::make_unique<PreferenceFile>(dataFolder)) {
    m_Entries = m_File->Open();
}

PreferenceStore::~PreferenceStore() = default;

std::optional<std::string> PreferenceStore::GetString(std::string_view key) const {
    const auto entry = m_Entries.find(key);
    if (entry == m_Entries.end()) return std::nullopt;
    return entry->second;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    const auto [entry, added] = m_Entries.try_emplace(std::string(key));
    // A new key starts with an empty value, so without `added` setting it to an empty string would
    // pass for no change and never be written.
    if (!added && entry->second == value) return;
    entry->second = value;
    if (m_File) m_ChangedKeys.insert(entry->first);
}

void PreferenceStore::DeleteAll() {
    m_Entries.clear();
    // `WriteChanges` looks up each changed key with `at`, which throws for one that is gone.
    m_ChangedKeys.clear();
    m_Emptied = true;
}

void PreferenceStore::Save() {
    m_SyncWanted = true;
    // Ends a pause after a failure, so the next `Commit` tries at once.
    m_CommitsToSkip = 0;
}

void PreferenceStore::Commit() {
    if (!m_File) return;
    if (m_CommitsToSkip > 0) {
        --m_CommitsToSkip;
        return;
    }
    try {
        if (m_Emptied || !m_ChangedKeys.empty()) WriteChanges();
        if (m_SyncWanted) m_File->Sync();
        m_SyncWanted = false;
        if (std::exchange(m_Trouble, SaveTrouble::None) != SaveTrouble::None) LogInfo("saving works again");
    } catch (const StorageError& error) {
        const SaveTrouble trouble = error.IsDiskFull() ? SaveTrouble::DiskFull : SaveTrouble::CannotWrite;
        // Logged only when the kind of trouble changes, not at each retry.
        if (std::exchange(m_Trouble, trouble) != trouble)
            LogError("cannot save, will try again: {}", error.what());
        m_CommitsToSkip = kCommitsBetweenRetries;
    }
}

std::string PreferenceStore::SetAsideAs() const {
    return m_File ? m_File->SetAsideAs() : std::string();
}

void PreferenceStore::WriteChanges() {
    PreferenceFile::Entries changed;
    for (const std::string& key : m_ChangedKeys) changed.emplace(key, m_Entries.at(key));
    m_File->Write(changed, m_Emptied);
    m_ChangedKeys.clear();
    m_Emptied = false;
}

}  // namespace crumbtrail
