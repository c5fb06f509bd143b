/*
 * Plays short runs of pictures on a piece's own renderer, finding each picture by adding a suffix
 * to the name of the one for its colour.
 */
#include "pieces/collectables/FlipbookItem.h"

#include "platform/draw/SpriteAnimation.h"
#include "platform/draw/SpriteRenderer.h"

namespace crumbtrail {

void FlipbookItem::OnCreate() {
    Item::OnCreate();
    SpriteAnim =
        &m_SpriteRender->Object().Add<SpriteAnimation>(std::vector<Sprite>{}, kFramesPerSecond, false);
    // There are no frames yet, so the animation stays off until `PlayFrames` fills it.
    Animation_Stop();
}

void FlipbookItem::SetSprite(int index) {
    Item::SetSprite(index);
    Animation_Stop();
}

void FlipbookItem::Animation_Stop() {
    SpriteAnim->SetEnabled(false);
}

void FlipbookItem::PlayFrames(Frames frames) {
    SpriteAnim->m_Frames.clear();
    for (const std::string_view suffix : frames) SpriteAnim->m_Frames.push_back(Variant(suffix));
    SpriteAnim->ResetToBeginning();
}

bool FlipbookItem::IsPlayingFrames() const {
    return SpriteAnim->IsEnabled();
}

Sprite FlipbookItem::Variant(std::string_view suffix) const {
    // Colours count from 1 and pictures from 0: colour 3 takes picture 2, and colour 0 falls back
    // to picture 0.
    const int index = std::max(static_cast<int>(m_Color) - 1, 0);
    return List_KindSprite[index].Name() + std::string(suffix);
}

}  // namespace crumbtrail
