#pragma once

#include <span>
#include <string_view>

#include "pieces/Item.h"

namespace crumbtrail {

class SpriteAnimation;

/// A coloured piece that now and then plays a few frames of its colour.
class FlipbookItem : public Item {
public:
    void OnCreate() override;
    /// Also ends the frames that are playing.
    void SetSprite(int index) override;
    void Animation_Stop();

protected:
    static constexpr float kFramesPerSecond = 10;
    /// What follows the name of the piece's picture in the name of each frame.
    using Frames = std::span<const std::string_view>;

    /// Plays the frames once; the last one stays.
    void PlayFrames(Frames frames);
    bool IsPlayingFrames() const;
    Sprite Variant(std::string_view suffix) const;

private:
    SpriteAnimation* SpriteAnim = nullptr;
};

}  // namespace crumbtrail
