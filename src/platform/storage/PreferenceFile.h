#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/system/FileDescriptor.h"

struct sqlite3;

namespace crumbtrail {

/// SQLite refused an operation.
class StorageError : public std::runtime_error {
public:
    StorageError(int code, const std::string& message) : std::runtime_error(message), m_Code(code) {}

    /// The file's content is at fault, as opposed to the disk or its permissions.
    bool IsDamage() const;
    /// The disk has no room left.
    bool IsDiskFull() const;

private:
    int m_Code;
};

/// The SQLite file behind a `PreferenceStore`, and the claim on its folder.
class PreferenceFile {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    /// Makes the folder and claims it. Throws `FatalError` when that cannot be done.
    explicit PreferenceFile(const std::filesystem::path& folder);

    /// Opens the file and reads it whole, replacing a damaged one. Throws `FatalError`.
    Entries Open();

    /// The name that a damaged file found by `Open` was given, or empty.
    const std::string& SetAsideAs() const { return m_SetAsideAs; }

    /// Stores the entries in one transaction, after dropping all others if asked. Throws `StorageError`.
    void Write(const Entries& entries, bool emptyFirst);

    /// Waits until all that was written is on the disk. Throws `StorageError`.
    void Sync();

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    Entries Connect();
    void SetAside(const StorageError& damage);

    std::filesystem::path m_Path;
    FileDescriptor m_FolderLock;
    std::unique_ptr<sqlite3, Closer> m_Database;
    std::string m_SetAsideAs;
};

}  // namespace crumbtrail
