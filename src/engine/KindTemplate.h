#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/common/Enumeration.h"
#include "platform/draw/Sprite.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

// The tables of pieces and of panels work alike: a row for each kind, and a pooled template made from it.

namespace crumbtrail {

/// The row of `kind` in the table, or null.
template <typename Row, typename Kind>
const Row* FindKind(const std::vector<Row>& table, Kind kind, Kind Row::*kindOf) {
    const auto row = std::ranges::find(table, kind, kindOf);
    return row == table.end() ? nullptr : &*row;
}

/// A template for each row of the table, in its order, named after the kind and made by `build`.
template <typename Row, typename Kind>
void AddKindTemplates(std::deque<Prefab>& templates, const std::vector<Row>& table, Kind Row::*kindOf,
                      void (*build)(const Row& row, SceneObject& object)) {
    for (const Row& row : table) {
        templates.emplace_back(std::string(EnumName(row.*kindOf)),
                               [&row, build](SceneObject& object) { build(row, object); });
    }
}

/// Fills a template from its row: the row's first picture as the object's first child, the kind's class
/// (`Base` where the row adds none) with the row's flags, and the row's pictures in `pictures` unless the
/// class has set its own.
template <typename Base, typename Row>
Base& AddKind(const Row& row, SceneObject& object, std::vector<Sprite> Base::*pictures) {
    std::vector<Sprite> rowPictures = row.Pictures();
    object.AddChild("Sprite").Add<SpriteRenderer>(rowPictures.front());
    Base& kind = row.addTo ? row.addTo(object) : object.Add<Base>();
    static_cast<std::remove_cvref_t<decltype(row.info)>&>(kind) = row.info;
    if ((kind.*pictures).empty()) kind.*pictures = std::move(rowPictures);
    return kind;
}

}  // namespace crumbtrail
