#pragma once

#include <filesystem>
#include <string_view>

#include <fmt/core.h>

#include "engine/StageTest.h"
#include "foundation/json/Json.h"
#include "foundation/stage/Stage.h"
#include "platform/system/Resources.h"
#include "support/ScratchFolder.h"

namespace crumbtrail {

/// Copies the game into `folder`, with `stage` as its stage `number` and `pages` as its whole tutorial.
/// Gives the program.
inline std::filesystem::path Install(const ScratchFolder& folder, int number, const Stage& stage,
                                     std::string_view pages) {
    namespace fs = std::filesystem;
    fs::path program = folder.Path() / "bin/crumbtrail";
    fs::create_directories(program.parent_path());
    fs::create_directories(folder.Path() / "share");
    fs::copy_file(CRUMBTRAIL_PROGRAM, program);
    fs::copy(Resources::Root(), folder.Path() / "share/crumbtrail", fs::copy_options::recursive);
    folder.Write(fmt::format("share/crumbtrail/Data/Stage/{}.txt", number), ToJson(stage));
    folder.Write("share/crumbtrail/Data/Tutorial.txt", pages);
    return program;
}

/// Its one swap wins it with two stars, whatever the bonus time brings. The scripts know where that swap is.
inline Stage OneSwapStage() {
    Stage stage = StageOf({"Y", "B", "O", "GBR", "RRY"});
    stage.limit_Move = 2;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 3}};
    stage.scoreStar1 = 10;
    stage.scoreStar2 = 20;
    stage.scoreStar3 = 1'000'000;
    return stage;
}

}  // namespace crumbtrail
