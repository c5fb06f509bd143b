/*
 * Turns an SVG sheet into a list of cropped bitmaps, one for each symbol. RenderSheet passes the
 * work to Render, which parses and checks the sheet, measures its symbols with Describe and then
 * copies the shared definitions into the same document. Describe leaves a blank image in each
 * Picture, and RowLength and RenderRow plan by its size before the rendered pixels replace it. One
 * XML document serves all rows, so each row takes its own elements out again.
 */
#include "Sheet.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <pugixml.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Atlas.h"

namespace crumbtrail {
namespace {

namespace fs = std::filesystem;

constexpr float kDefaultDensity = 1.5f;
/// Symbols are rendered in rows of about this many pixels: starting the renderer for each symbol is slow,
/// and so are filters and masks on a large canvas.
constexpr int kRowArea = 400'000;
// Holds back rows of low pictures, which grow very long before their area counts: at 20 pixels
// high, kRowArea alone would allow a width of 20,000.
constexpr int kMaxRowWidth = 8192;

pugi::xml_document Parse(const fs::path& file) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_file(file.c_str()); !result) {
        throw std::runtime_error(fmt::format("{} at byte {} of {}", result.description(), result.offset,
                                             file.filename().string()));
    }
    if (!document.child("svg")) throw std::runtime_error(file.filename().string() + " has no <svg> element");
    return document;
}

// Commas and spaces both separate, so "0,0 24 24" gives 0, 0, 24, 24. A missing attribute reads as
// empty text and throws like one with too few numbers; anything after the fourth number is
// ignored.
std::array<float, 4> FourNumbers(pugi::xml_node symbol, const char* attribute) {
    std::string text = symbol.attribute(attribute).value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::array<float, 4> numbers{};
    for (float& number : numbers) stream >> number;
    if (!stream) {
        throw std::runtime_error(
            fmt::format("{} of '{}' must be four numbers", attribute, symbol.attribute("id").value()));
    }
    return numbers;
}

/// A setting of the symbol, or else of its sheet.
float Setting(pugi::xml_node symbol, const char* attribute, float fallback) {
    // The fallback counts only where the attribute is missing. Text that is no number reads as 0,
    // which Describe refuses as having no size.
    const float ofSheet = symbol.root().child("svg").attribute(attribute).as_float(fallback);
    return symbol.attribute(attribute).as_float(ofSheet);
}

/// The picture of a symbol, with a blank image of the right size.
Picture Describe(pugi::xml_node symbol) {
    Picture picture{.name = symbol.attribute("id").value()};
    const auto require = [&](bool holds, std::string_view fault) {
        if (!holds) throw std::runtime_error(fmt::format("symbol '{}' {}", picture.name, fault));
    };
    // The lines of the index separate their fields by spaces, so a space in an id would shift all
    // that follow.
    require(!picture.name.empty() && picture.name.find(' ') == std::string::npos, "needs an id of one word");

    const auto [left, top, width, height] = FourNumbers(symbol, "viewBox");
    const float unit = Setting(symbol, "data-unit", 1);
    picture.density = Setting(symbol, "data-density", kDefaultDensity);
    require(width > 0 && height > 0 && unit > 0 && picture.density > 0, "has no size");
    // The unit changes the size in the scene, not the pixels: a viewBox of 100 by 50 with unit 0.5
    // and density 1.5 is 50 by 25 in the scene and 150 by 75 pixels.
    picture.width = width * unit;
    picture.height = height * unit;

    if (symbol.attribute("data-slice")) picture.slice = FourNumbers(symbol, "data-slice");
    // Slices and size are both still in drawing units here, so this check has to come before the
    // slices are scaled.
    require(picture.slice[0] + picture.slice[2] <= width && picture.slice[1] + picture.slice[3] <= height,
            "has slices larger than itself");
    for (float& border : picture.slice) border *= unit;

    // A picture too long for a page gives up some sharpness.
    picture.density = std::min(picture.density, kMaxPictureSize / std::max(width, height));
    const auto pixels = [&](float length) {
        return std::max(1, static_cast<int>(std::lround(length * picture.density)));
    };
    picture.image = Image(pixels(width), pixels(height));
    return picture;
}

// Has to run before the shared definitions are added, since those may repeat an id of the sheet.
void CheckContent(const pugi::xml_document& sheet) {
    if (sheet.select_node("//text | //image")) throw std::runtime_error("a sheet holds no <text> or <image>");
    std::set<std::string_view> ids;
    for (const pugi::xpath_node& id : sheet.select_nodes("//@id")) {
        if (!ids.insert(id.attribute().value()).second) {
            throw std::runtime_error(fmt::format("the id '{}' is used twice", id.attribute().value()));
        }
    }
}

Image Rasterise(const pugi::xml_document& document, const std::string& scratch) {
    const std::string svg = scratch + ".svg";
    const std::string png = scratch + ".png";
    if (!document.save_file(svg.c_str(), "", pugi::format_raw))
        throw std::runtime_error("cannot write " + svg);

    const char* arguments[] = {"rsvg-convert", "--output", png.c_str(), svg.c_str(), nullptr};
    pid_t child = 0;
    int status = 0;
    // A status other than 0 covers a failing exit code as well as an end by a signal.
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error("rsvg-convert failed");
    }
    // The pixels are in memory before the files go, and the next row uses the same two names
    // again.
    Image image = Image::LoadPng(png);
    fs::remove(svg);
    fs::remove(png);
    return image;
}

// Removing first keeps the attribute single, as XML demands; each row sets the root's width and
// height anew.
void Set(pugi::xml_node node, const char* attribute, const auto& value) {
    node.remove_attribute(attribute);
    node.append_attribute(attribute) = value;
}

/// Renders the pictures side by side in one run of the renderer.
void RenderRow(pugi::xml_document& document, std::span<Picture> row, const std::string& scratch) {
    pugi::xml_node svg = document.child("svg");
    pugi::xml_node uses = svg.append_child("g");
    int width = 0;
    int height = 0;
    for (const Picture& picture : row) {
        pugi::xml_node use = uses.append_child("use");
        Set(use, "href", ("#" + picture.name).c_str());
        // Pictures 36 and 60 pixels wide stand at x 0 and 36 on a canvas 96 wide. The crops below
        // walk the row in the same order.
        Set(use, "x", width);
        Set(use, "width", picture.image.width);
        Set(use, "height", picture.image.height);
        width += picture.image.width;
        height = std::max(height, picture.image.height);
    }
    Set(svg, "width", width);
    Set(svg, "height", height);
    const Image rendered = Rasterise(document, scratch);
    // Otherwise the next row would be drawn on top of this one.
    svg.remove_child(uses);

    int x = 0;
    for (Picture& picture : row) {
        picture.image = rendered.Crop(x, 0, picture.image.width, picture.image.height);
        x += picture.image.width;
    }
}

// How many pictures from the front make the next row. The area is that of the whole canvas, total
// width times greatest height. The picture that breaks a limit is left for the next row, but the
// first is always taken, so Render's loop moves on even if that one alone is too large.
std::size_t RowLength(std::span<const Picture> pictures) {
    int width = 0;
    int height = 0;
    for (std::size_t count = 0; count < pictures.size(); ++count) {
        width += pictures[count].image.width;
        height = std::max(height, pictures[count].image.height);
        if (count > 0 && (width * height > kRowArea || width > kMaxRowWidth)) return count;
    }
    return pictures.size();
}

std::vector<Picture> Render(const fs::path& sheet, const std::vector<fs::path>& shared,
                            const std::string& scratch) {
    pugi::xml_document document = Parse(sheet);
    CheckContent(document);

    std::vector<Picture> pictures;
    // The symbols are collected before the shared files are copied in, so a shared symbol can be
    // used but yields no picture.
    for (const pugi::xpath_node& symbol : document.select_nodes("//symbol")) {
        pictures.push_back(Describe(symbol.node()));
        // Sizes are rounded to whole pixels, and a tile must still reach its edges.
        Set(symbol.node(), "preserveAspectRatio", "none");
    }

    // Of two equal ids the first counts, so the sheet's own definitions come before the shared ones.
    pugi::xml_node svg = document.child("svg");
    // Without a viewBox one unit of the root is one pixel, which RenderRow's positions and sizes
    // rely on.
    svg.remove_attribute("viewBox");
    // Only the children of a shared file's root are copied, so a prefix declared on that root
    // would be lost.
    Set(svg, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    pugi::xml_node definitions = svg.append_child("defs");
    for (const fs::path& file : shared) {
        const pugi::xml_document library = Parse(file);
        for (const pugi::xml_node node : library.child("svg")) definitions.append_copy(node);
    }

    for (std::span<Picture> rest = pictures; !rest.empty();) {
        const std::size_t count = RowLength(rest);
        RenderRow(document, rest.first(count), scratch);
        rest = rest.subspan(count);
    }
    return pictures;
}

}  // namespace

std::vector<Picture> RenderSheet(const fs::path& sheet, const std::vector<fs::path>& shared,
                                 const std::string& scratch) {
    try {
        return Render(sheet, shared, scratch);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(sheet.string() + ": " + error.what());
    }
}

}  // namespace crumbtrail
