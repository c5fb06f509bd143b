/*
 * Builds a picture object with a sprite and a mark for "any colour" over it, and refills both from
 * whichever entry is shown.
 */
#include "editor/palette/CompPicture.h"

#include "editor/palette/Comp.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace crumbtrail {

CompPicture& CompPicture::AddTo(SceneObject& parent, std::string name, float size) {
    SceneObject& object = parent.AddChild(std::move(name));
    auto& picture = object.Add<CompPicture>();
    picture.m_Image = &object.Add<SpriteRenderer>(Sprite(), Vec2{size});
    picture.m_Image->m_Mode = SpriteRenderer::Mode::Fitted;
    // Right of and below the centre: for size 50 at (14, -14), 25 wide.
    picture.m_RandomMark = &object.AddChild("RandomMark", Vec2{0.28f, -0.28f} * size);
    picture.m_RandomMark->Add<SpriteRenderer>("editor_random", Vec2{size * 0.5f});
    picture.Show(nullptr);
    return picture;
}

void CompPicture::Show(const Comp* comp) {
    // Switches the whole object, so the mark goes with it.
    Object().SetActive(comp != nullptr);
    if (!comp) return;
    m_Image->m_Sprite = comp->m_Image;
    m_Image->m_Color = comp->m_Color;
    m_RandomMark->SetActive(NeedsRandomMark(*comp));
}

}  // namespace crumbtrail
