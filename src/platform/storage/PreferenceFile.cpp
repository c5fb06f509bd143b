/*
 * Keeps pairs of strings in one SQLite table and claims the folder around it. The constructor
 * makes and locks the folder; `Open` must come next, since it makes the connection that `Write`
 * and `Sync` use. `Check` turns SQLite's error codes into `StorageError`. While opening, such an
 * error leads to a second try with a fresh file or to a `FatalError`; later it goes to the caller,
 * who can try again.
 */
#include "platform/storage/PreferenceFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>

#include "platform/system/FatalError.h"
#include "platform/system/Log.h"

namespace crumbtrail {
namespace {

namespace fs = std::filesystem;

void Check(sqlite3* database, int code) {
    // ROW and DONE are the two good results of `sqlite3_step`. The message is fetched right away,
    // because the next call on the connection may replace it.
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
    throw StorageError(code, sqlite3_errmsg(database));
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

// Owns one prepared statement. It must be gone before the connection closes, as `sqlite3_close`
// refuses while a statement is left.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : m_Database(database) {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &m_Statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(m_Statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool NextRow() {
        const int code = sqlite3_step(m_Statement);
        Check(m_Database, code);
        return code == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_Statement, column));
        // NULL becomes an empty string. The length comes from SQLite, so a zero byte inside the
        // text does not cut it short.
        return text ? std::string(text, sqlite3_column_bytes(m_Statement, column)) : std::string();
    }

    // The strings are bound in place, not copied, so they must stay unchanged until the step is
    // done. The reset readies the statement for the next pair.
    void RunWith(const std::string& first, const std::string& second) {
        Bind(1, first);
        Bind(2, second);
        NextRow();
        sqlite3_reset(m_Statement);
    }

private:
    void Bind(int index, const std::string& text) {
        Check(m_Database,
              sqlite3_bind_text64(m_Statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    sqlite3* m_Database;
    sqlite3_stmt* m_Statement = nullptr;
};

void CheckIntegrity(sqlite3* database) {
    // The argument 1 ends the check at the first problem; a sound file yields the single row "ok".
    Statement check(database, "PRAGMA integrity_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok") {
        throw StorageError(SQLITE_CORRUPT, "it fails the integrity check");
    }
}

[[noreturn]] void CannotSaveIn(const fs::path& place, std::string_view reason) {
    throw FatalError(fmt::format("cannot save in {}: {}", place.string(), reason));
}

int OpenWritableFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) CannotSaveIn(folder, error.message());
    // A folder can be opened only for reading, so the right to create files in it needs a test of
    // its own.
    if (access(folder.c_str(), R_OK | W_OK | X_OK) != 0) CannotSaveIn(folder, std::strerror(errno));
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

bool StorageError::IsDamage() const {
    // A plain SQLITE_ERROR from our fixed statements means that the table is not the one we made.
    return m_Code == SQLITE_CORRUPT || m_Code == SQLITE_NOTADB || m_Code == SQLITE_ERROR;
}

bool StorageError::IsDiskFull() const {
    return m_Code == SQLITE_FULL;
}

void PreferenceFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

// The lock is on the folder and not on the database, so it still holds when `SetAside` renames the
// file.
PreferenceFile::PreferenceFile(const fs::path& folder)
    : m_Path(folder / "prefs.sqlite3"), m_FolderLock(OpenWritableFolder(folder)) {
    // The system drops this lock when the process ends, however it ends.
    if (flock(m_FolderLock.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw FatalError(fmt::format("another game is already running on {}", folder.string()));
    }
}

PreferenceFile::Entries PreferenceFile::Open() {
    // Two rounds at most: damage in the first moves the file away, and the second then creates an
    // empty one. Any other error, or damage again, is fatal.
    for (bool firstTry = true;; firstTry = false) {
        try {
            return Connect();
        } catch (const StorageError& error) {
            if (!firstTry || !error.IsDamage()) CannotSaveIn(m_Path, error.what());
            SetAside(error);
        }
    }
}

PreferenceFile::Entries PreferenceFile::Connect() {
    sqlite3* database = nullptr;
    // An absolute path, because SQLite takes a name that starts with "file:" for an address.
    const int code = sqlite3_open(fs::absolute(m_Path).c_str(), &database);
    // SQLite usually hands out a connection even when opening fails. It is owned before the check,
    // so that it gets closed and can still supply the message.
    m_Database.reset(database);
    Check(database, code);
    // SQLite falls back to reading when it may not write, without an error. This code does not
    // count as damage, so the file stays where it is.
    if (sqlite3_db_readonly(database, "main") == 1) throw StorageError(SQLITE_READONLY, "it is read-only");

    // Opening hardly reads the file, so one that is no database at all is first noticed here.
    CheckIntegrity(database);
    // With a write-ahead log a commit need not wait for the disk, and a crash still tears nothing.
    Execute(database,
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT);"
            "PRAGMA journal_mode = WAL;"
            "PRAGMA synchronous = NORMAL");

    Entries entries;
    Statement rows(database, "SELECT key, value FROM prefs");
    while (rows.NextRow()) entries.emplace(rows.Text(0), rows.Text(1));
    return entries;
}

void PreferenceFile::SetAside(const StorageError& damage) {
    // The log may hold the newest progress: keep it beside the file, untouched.
    sqlite3_db_config(m_Database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Closed before the renames, so that no connection is still using the files under their old
    // names.
    m_Database.reset();

    std::error_code error;
    std::string aside;
    int number = 0;
    // Renaming would replace an existing file, so earlier copies are passed over: with
    // `.damaged-1` and `.damaged-2` present, the new one becomes `.damaged-3`.
    do {
        aside = fmt::format("{}.damaged-{}", m_Path.string(), ++number);
    } while (fs::exists(aside, error));

    fs::rename(m_Path, aside, error);
    if (error) CannotSaveIn(m_Path, error.message());
    // The companions keep matching names, so SQLite can still find them beside the damaged copy,
    // and no old log lies next to the fresh file. Either may be absent, so a failure is ignored.
    for (const char* companion : {"-wal", "-shm"}) {
        fs::rename(m_Path.string() + companion, aside + companion, error);
    }
    LogError("the save is damaged ({}); it is kept as {} and the game starts afresh", damage.what(), aside);
    m_SetAsideAs = fs::path(aside).filename().string();
}

// Emptying and inserting share one transaction, so a crash leaves either the old content or the
// new, never an empty table in between.
void PreferenceFile::Write(const Entries& entries, bool emptyFirst) {
    sqlite3* database = m_Database.get();
    try {
        Execute(database, "BEGIN IMMEDIATE");
        if (emptyFirst) Execute(database, "DELETE FROM prefs");
        Statement put(database, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        for (const auto& [key, value] : entries) put.RunWith(key, value);
        Execute(database, "COMMIT");
    } catch (const StorageError&) {
        // After some failures SQLite has rolled back by itself, so this one may be refused.
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PreferenceFile::Sync() {
    // A checkpoint syncs the log, copies it into the main file and syncs that.
    sqlite3* database = m_Database.get();
    Check(database, sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr));
}

}  // namespace crumbtrail
