#pragma once

#include <filesystem>
#include <string_view>

#include <fmt/core.h>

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

}  // namespace crumbtrail
