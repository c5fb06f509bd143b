#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace crumbtrail {

/// The borders of a picture that keep their size when it is stretched.
struct Slices {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// Every picture is baked twice, for large windows and for small ones.
enum class AtlasSize { Large, Small };

/// Where a picture lies in an atlas. Texture coordinates run from the page's top left corner.
struct AtlasPlace {
    int page = 0;
    Vec2 topLeft{0};
    Vec2 bottomRight{0};
};

/// A picture of assets/art, or none. It is as cheap to copy as a pointer and holds no pixels.
class Sprite {
public:
    struct Record {
        std::string name;
        Vec2 size{0};
        Slices slices;
        std::array<AtlasPlace, 2> places;
    };

    Sprite() = default;
    /// The picture with that id. An unknown name is reported as a missing asset and gives no picture;
    /// an empty name gives none silently.
    Sprite(std::string_view name);
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}
    Sprite(const char* name) : Sprite(std::string_view(name)) {}

    static bool Exists(std::string_view name);
    /// The file of an atlas page.
    static const std::string& PageFile(int page);
    /// The pages of an atlas, such as "map", in one size.
    static std::vector<int> AtlasPages(std::string_view atlas, AtlasSize size);

    explicit operator bool() const { return m_Record != &kNone; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const { return m_Record->name; }
    /// The natural size, in scene units.
    Vec2 Size() const { return m_Record->size; }
    const Slices& Borders() const { return m_Record->slices; }
    const AtlasPlace& Place(AtlasSize size) const { return m_Record->places[static_cast<int>(size)]; }

private:
    static const Record kNone;

    const Record* m_Record = &kNone;
};

}  // namespace crumbtrail
