/*
 * Loads the game's data records from resources or files and writes stages back for the editor.
 * Loading runs through `Read`, which parses the text, applies the given check and puts the file's
 * name before any error. The choice of check is what sets a playable stage apart from a draft.
 */
#include "foundation/stage/DataManager.h"

#include "foundation/stage/checks/StageChecks.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"
#include "platform/system/Resources.h"

namespace crumbtrail {
namespace {

constexpr int kSetCount = 'Z' - 'A' + 1;

std::string StageResource(int stage) {
    return fmt::format("Data/Stage/{}", stage);
}

}  // namespace

Stage DataManager::LoadStage(int stage, int /*set*/) {
    return LoadFromResource<Stage>(StageResource(stage), CheckPlayable);
}

Stage DataManager::LoadStageFile(const std::string& path) {
    return Read<Stage>(ReadWholeFile(path), path, CheckPlayable);
}

Stage DataManager::LoadStageDraft(int stage, int /*set*/) {
    return LoadFromResource<Stage>(StageResource(stage), CheckWellFormed);
}

void DataManager::SaveStage(int stage, const Stage& csd, int set) {
    SaveToFile(StageFilePath(stage, set), csd);
}

std::string DataManager::StageFilePath(int stage, int set) {
    // Checked before the cast below, so that the folder is a letter from A to Z.
    if (set < 0 || set >= kSetCount) {
        throw DataError(fmt::format("set: {} is out of range (0 to {})", set, kSetCount - 1));
    }
    // With the default folder, stage 12 of set 1 goes to "Assets/Data/Stage/B/12.txt".
    return fmt::format("{}{}/{}.txt", Path_Stage, static_cast<char>('A' + set), stage);
}

WorldData DataManager::LoadWorld(int /*set*/) {
    return LoadFromResource<WorldData>("Data/Stage/World/WorldData", CheckPlayable);
}

MysteryData DataManager::LoadMysteryData(int /*set*/) {
    return LoadFromResource<MysteryData>("Data/Stage/Item/MysteryData", CheckPlayable);
}

std::optional<S_TreeData> DataManager::LoadSTreeData(int /*set*/) {
    // This record is optional: one that is missing, malformed or refused by the check is logged,
    // and the caller goes on without it.
    try {
        return LoadFromResource<S_TreeData>("Data/Stage/Item/S_TreeData", CheckPlayable);
    } catch (const DataError& error) {
        LogWarning("{}", error.what());
        LogError("S_TreeData.txt 파일이 존재하지 않습니다.");
        return std::nullopt;
    }
}

std::optional<std::string> DataManager::ResourceText(std::string_view path) {
    return Resources::LoadText(path);
}

}  // namespace crumbtrail
