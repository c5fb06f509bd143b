#pragma once

#include <string_view>
#include <vector>

#include "foundation/pool/BaseRestore.h"

namespace crumbtrail {

/// A pooled word over the board: praise for a cascade, or the notice of a shuffle.
class Text_Ani : public BaseRestore {
public:
    /// The texts are the praises, weakest first, and then the shuffle.
    static constexpr int kPraiseCount = 6;
    static constexpr int kShuffle = kPraiseCount;
    static constexpr float kShowTime = 2;

    /// Shows that text, or none if there is no such one, and returns to the pool after `kShowTime`.
    void SetTextAni(int index);

    std::vector<SceneObject*> text_spr;
    SceneObject* sel_spr = nullptr;
};

/// A pooled picture that plays its object's animation once. The object needs a sprite and an animator.
class Anim_Text : public BaseRestore {
public:
    void SetSprite(std::string_view spritename);
};

}  // namespace crumbtrail
