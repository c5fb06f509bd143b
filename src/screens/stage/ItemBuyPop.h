#pragma once

#include <array>

#include "foundation/save/GameData.h"
#include "screens/popups/BackClickPop.h"

namespace crumbtrail {

class Label;

/// Sells a pack of the booster that has run out.
class ItemBuyPop : public BackClickPop {
public:
    static constexpr int kPackSize = 4;
    static void Build(SceneObject& popup);

    void Init() override;
    void BackButtonClick() override { ChildPop().MoveToTop(); }
    /// With too little gold it opens the shop instead.
    void itembuy();

    int itemkind = 0;  ///< Set before the push.

private:
    int itemprice = 0;
    Label* itemname = nullptr;
    Label* iteminfo = nullptr;
    Label* itempricelabel = nullptr;
    std::array<SceneObject*, kBoosterCount> itemeffectlist{};
};

}  // namespace crumbtrail
