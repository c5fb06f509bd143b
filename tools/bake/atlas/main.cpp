// Bakes the SVG sheets into atlas pages and the index by which the game finds its pictures.
//
//   bake-atlas folder PAGE_FOLDER LIST FILE.svg...   one atlas, named after LIST, which receives its lines
//   bake-atlas index INDEX LIST...                   joins the lists of all atlases
//
// A line of the index is: name, width, height, four slices, then the picture's page and edges twice, for
// large and for small windows.

#include <algorithm>
#include <fstream>
#include <map>
#include <span>
#include <stdexcept>

#include <fmt/format.h>

#include "Atlas.h"
#include "Sheet.h"

namespace crumbtrail {
namespace {

namespace fs = std::filesystem;

/// Pages for small windows have half the pixels each way, but no fewer per drawing unit than this.
constexpr float kLeastSmallDensity = 0.75f;

void Write(const fs::path& file, const std::string& text) {
    if (!(std::ofstream(file) << text << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

void RemovePages(const fs::path& folder, const std::string& atlas) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(atlas + ".")) fs::remove(entry);
    }
}

void BakeFolder(const fs::path& pageFolder, const fs::path& list, std::span<const fs::path> files) {
    std::vector<fs::path> shared;
    std::vector<fs::path> sheets;
    for (const fs::path& file : files)
        (file.filename().string().starts_with('_') ? shared : sheets).push_back(file);

    std::vector<Picture> pictures;
    for (const fs::path& sheet : sheets) {
        std::ranges::move(RenderSheet(sheet, shared, list.string()), std::back_inserter(pictures));
    }
    std::vector<Image> large;
    std::vector<Image> small;
    for (Picture& picture : pictures) {
        small.push_back(Scaled(picture.image, std::clamp(kLeastSmallDensity / picture.density, 0.5f, 1.0f)));
        large.push_back(std::move(picture.image));
    }

    const std::string atlas = list.stem();
    RemovePages(pageFolder, atlas);
    const std::vector<std::string> largePlaces = WritePages(large, pageFolder, atlas + ".large");
    const std::vector<std::string> smallPlaces = WritePages(small, pageFolder, atlas + ".small");
    std::string lines;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Picture& picture = pictures[i];
        lines += fmt::format("{} {} {} {} {} {}\n", picture.name, picture.width, picture.height,
                             fmt::join(picture.slice, " "), largePlaces[i], smallPlaces[i]);
    }
    Write(list, lines);
}

void JoinLists(const fs::path& index, std::span<const fs::path> lists) {
    std::map<std::string, std::string> atlasOf;
    std::string lines;
    for (const fs::path& list : lists) {
        std::ifstream stream(list);
        if (!stream) throw std::runtime_error("cannot read " + list.string());
        for (std::string line; std::getline(stream, line); lines += line + "\n") {
            const auto [first, isNew] = atlasOf.emplace(line.substr(0, line.find(' ')), list.stem());
            if (isNew) continue;
            throw std::runtime_error(fmt::format("the picture '{}' is drawn twice: in {}/ and in {}/",
                                                 first->first, first->second, list.stem().string()));
        }
    }
    Write(index, lines);
}

void Run(std::span<const fs::path> arguments) {
    if (arguments.size() >= 3 && arguments[0] == "folder")
        return BakeFolder(arguments[1], arguments[2], arguments.subspan(3));
    if (arguments.size() >= 2 && arguments[0] == "index")
        return JoinLists(arguments[1], arguments.subspan(2));
    throw std::runtime_error("expected 'folder PAGE_FOLDER LIST FILE.svg...' or 'index INDEX LIST...'");
}

}  // namespace
}  // namespace crumbtrail

int main(int argc, char** argv) {
    try {
        crumbtrail::Run(std::vector<std::filesystem::path>(argv + 1, argv + argc));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake-atlas: {}\n", error.what());
        return 1;
    }
}
