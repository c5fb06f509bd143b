#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace crumbtrail {

class Comp;
class SpriteRenderer;

/// Shows a palette entry in a square: in the palette, on a group's button or in a cell.
class CompPicture : public Component {
public:
    /// Makes a child of `parent` that shows nothing yet.
    static CompPicture& AddTo(SceneObject& parent, std::string name, float size);

    /// In the entry's picture and tint. Null hides it.
    void Show(const Comp* comp);
    SpriteRenderer& Image() const { return *m_Image; }

private:
    SpriteRenderer* m_Image = nullptr;
    SceneObject* m_RandomMark = nullptr;
};

}  // namespace crumbtrail
