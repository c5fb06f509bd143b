#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "platform/draw/Sprite.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace crumbtrail {

/// Fills a pooled template from a kind's row in the table of pieces or of panels: the row's first picture as
/// the object's first child, the kind's class (`Base` where the row adds none) with the row's flags, and the
/// row's pictures in `pictures` unless the class has set its own.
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
