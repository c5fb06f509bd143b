#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/Json.h"
#include "foundation/stage/ItemData.h"
#include "foundation/stage/JFileMgr.h"
#include "foundation/stage/Stage.h"
#include "foundation/stage/WorldData.h"

namespace crumbtrail {

/// Loads and saves records. Operations that return no optional throw a `DataError` naming file, field and
/// reason. The game ships one data set, so `set` matters only for saving.
class DataManager {
public:
    /// The editor's folder, from the working folder unless absolute.
    static inline std::string Path_Stage = "Assets/Data/Stage/";

    /// A stage of the game, checked to be playable.
    static Stage LoadStage(int stage, int set = 0);
    /// The same from any file.
    static Stage LoadStageFile(const std::string& path);
    /// A stage for editing: well formed but perhaps unfinished, with any number of `DropDirs`.
    static Stage LoadStageDraft(int stage, int set = 0);
    /// Writes a stage, finished or not, to `StageFilePath`.
    static void SaveStage(int stage, const Stage& csd, int set);
    static std::string StageFilePath(int stage, int set);

    static WorldData LoadWorld(int set = 0);
    static MysteryData LoadMysteryData(int set = 0);
    /// Logs a failure and gives nothing.
    static std::optional<S_TreeData> LoadSTreeData(int set = 0);

    template <typename T>
    static T Deserialize(std::string_view data) {
        return FromJson<T>(data);
    }

    /// `check` may refuse the record by throwing a `DataError`.
    template <typename T>
    static T LoadFromResource(std::string_view path, void (*check)(const T&) = nullptr) {
        return Read(ResourceText(path), std::string(path) + ".txt", check);
    }

    template <typename T>
    static void SaveToFile(const std::string& path, const T& obj) {
        JFileMgr::File_Create_String(path, ToJson(obj));
    }

    /// The record in the secure preference `key`. Nothing if there is none or, with a log line, if it is
    /// damaged.
    template <typename T>
    static std::optional<T> LoadFromPlayerPrefs(std::string_view key) {
        const std::optional<std::string> text = StoredText(key);
        if (!text) return std::nullopt;
        try {
            return FromJson<T>(*text);
        } catch (const DataError& error) {
            LogDamagedRecord(key, error);
            return std::nullopt;
        }
    }

    template <typename T>
    static void SaveToPlayerPrefs(std::string_view key, const T& obj) {
        StoreText(key, ToJson(obj));
    }

private:
    template <typename T>
    static T Read(const std::optional<std::string>& text, const std::string& file, void (*check)(const T&)) {
        if (!text) throw DataError(file + ": missing or unreadable");
        try {
            T record = FromJson<T>(*text);
            if (check) check(record);
            return record;
        } catch (const DataError& error) {
            throw DataError(file + ": " + error.what());
        }
    }

    static std::optional<std::string> ResourceText(std::string_view path);
    static std::optional<std::string> StoredText(std::string_view key);
    static void StoreText(std::string_view key, const std::string& text);
    static void LogDamagedRecord(std::string_view key, const DataError& error);
};

}  // namespace crumbtrail
