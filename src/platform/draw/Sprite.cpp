/*
 * Loads the baker's index of pictures at the first lookup and answers all later queries from
 * memory. A sprite is just a pointer to a record in that index, or to `kNone`; the pointer stays
 * valid because the index is static and does not change once built. Page numbers are positions in
 * the list of page files, in the order in which the index first mentions them.
 */
#include "platform/draw/Sprite.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <vector>

#include "platform/system/FatalError.h"
#include "platform/system/MissingAssets.h"
#include "platform/system/Resources.h"

namespace crumbtrail {
namespace {

/// The list of all pictures that the atlas baker writes.
class AtlasIndex {
public:
    static const AtlasIndex& Get() {
        static const AtlasIndex index(Resources::Root() / "art");
        return index;
    }

    const Sprite::Record* Find(std::string_view name) const {
        const auto found = m_Records.find(name);
        return found == m_Records.end() ? nullptr : &found->second;
    }

    // The number must come from an `AtlasPlace` or from `AtlasPages`; it is not checked here.
    const std::string& PageFile(int page) const { return m_PageFiles[page]; }

    std::vector<int> AtlasPages(std::string_view atlas, AtlasSize size) const {
        // The baker names them "map.small.0.png" and so on.
        const std::string start =
            m_Folder + std::string(atlas) + (size == AtlasSize::Small ? ".small." : ".large.");
        std::vector<int> pages;
        for (std::size_t page = 0; page < m_PageFiles.size(); ++page) {
            // The dot after the atlas name matters: "map" must not match the pages of an atlas
            // called "map2".
            if (m_PageFiles[page].starts_with(start)) pages.push_back(static_cast<int>(page));
        }
        return pages;
    }

private:
    explicit AtlasIndex(const std::filesystem::path& folder) : m_Folder(folder.string() + "/") {
        const std::string file = m_Folder + "index.txt";
        std::ifstream stream(file);
        if (!stream) throw FatalError("The game's pictures are missing: cannot read " + file);
        // Running out of names ends the loop normally, while a record cut short fails the check
        // below. Fields are split at white space, so names cannot contain any.
        for (Sprite::Record record; stream >> record.name;) {
            Slices& slices = record.slices;
            stream >> record.size.x >> record.size.y >> slices.left >> slices.top >> slices.right >>
                slices.bottom;
            // The large place comes first in the file, then the small one, since `Place` uses
            // `AtlasSize` as the index.
            for (AtlasPlace& place : record.places) place = ReadPlace(stream);
            if (!stream) throw FatalError("The game's pictures are damaged: cannot understand " + file);
            // If a name occurs twice, the first record stays.
            m_Records.emplace(record.name, record);
        }
    }

    AtlasPlace ReadPlace(std::istream& stream) {
        AtlasPlace place;
        std::string page;
        stream >> page >> place.topLeft.x >> place.topLeft.y >> place.bottomRight.x >> place.bottomRight.y;
        page.insert(0, m_Folder);
        const auto known = std::ranges::find(m_PageFiles, page);
        // For a new page this is the list's current length, which is the position it gets when
        // appended. It is worked out first because appending may invalidate `known`.
        place.page = static_cast<int>(known - m_PageFiles.begin());
        if (known == m_PageFiles.end()) m_PageFiles.push_back(page);
        return place;
    }

    std::string m_Folder;
    std::map<std::string, Sprite::Record, std::less<>> m_Records;
    std::vector<std::string> m_PageFiles;
};

}  // namespace

// Recognised by its address, not its contents: a sprite is empty exactly when it points here.
const Sprite::Record Sprite::kNone;

Sprite::Sprite(std::string_view name) {
    if (name.empty()) return;
    if (const Record* record = AtlasIndex::Get().Find(name)) {
        m_Record = record;
    } else {
        ReportMissingAsset("sprite", name);
    }
}

bool Sprite::Exists(std::string_view name) {
    return AtlasIndex::Get().Find(name) != nullptr;
}

const std::string& Sprite::PageFile(int page) {
    return AtlasIndex::Get().PageFile(page);
}

std::vector<int> Sprite::AtlasPages(std::string_view atlas, AtlasSize size) {
    return AtlasIndex::Get().AtlasPages(atlas, size);
}

}  // namespace crumbtrail
