// Every kind of piece: its scores, its flags, its pictures and its class.

#include "pieces/ItemManager.h"
#include "pieces/NormalItem.h"
#include "pieces/collectables/ChameleonItem.h"
#include "pieces/collectables/DonutItem.h"
#include "pieces/collectables/FoodItem.h"
#include "pieces/collectables/JellyBearItem.h"
#include "pieces/collectables/JellyMon.h"
#include "pieces/collectables/KeyItem.h"
#include "pieces/collectables/MysteryItem.h"
#include "pieces/collectables/SpiralItem.h"
#include "pieces/collectables/TimeBombItem.h"
#include "pieces/special/BombItem.h"
#include "pieces/special/BonusItems.h"
#include "pieces/special/ButterFlyItem.h"
#include "pieces/special/GhostItem.h"
#include "pieces/special/LineItems.h"
#include "pieces/special/RainbowItem.h"

namespace crumbtrail {
namespace {

// Turns the member template into a plain function, so that one pointer per class fits the addTo
// field. It serves the kinds that need nothing but their component; Butterfly, Rainbow and Ghost
// bring an AddTo of their own instead.
template <typename T>
Item& Add(SceneObject& object) {
    return object.Add<T>();
}

constexpr bool kByColor = true;

}  // namespace

// Builds the table on the first call and returns the same static vector from then on, so pointers
// and references to rows stay valid. The using-declaration inside the body lets bare names such as
// Donut mean the enumerator and not the private spawn counter of the same name.
const std::vector<ItemObj>& ItemManager::List_Item() {
    using enum ItemType;
    // Fields that an initialiser does not name keep the defaults of ItemInfo, so each constant
    // states only what sets its group apart.
    constexpr ItemInfo kLine{.CreateScore = 120, .DestoryScore = 100};
    constexpr ItemInfo kCrossing{.CreateScore = 200, .DestoryScore = 150};
    constexpr ItemInfo kBonus{.CreateScore = 300, .DestoryScore = 100, .Match = false};
    // No CreateScore is given here, so an obstacle keeps the default for it.
    constexpr ItemInfo kObstacle{.DestoryScore = 40, .Match = false, .ArountBrust = true};
    // Nothing bursts a food: it leaves by an exit or not at all.
    constexpr ItemInfo kFood{.DestoryScore = 1000, .Match = false, .m_Brust = false};

    // The order of the rows matters to m_Templates, which runs parallel to it. Each row gives
    // type, info, picture stem, colour flag and adder: "piece" with kByColor leads to names such
    // as "piece_red", while "donut" is used as it stands. JellyMon is qualified in its own row
    // because the enumerator hides the class of that name here.
    static const std::vector<ItemObj> rows{
        {Normal, {.DestoryScore = 20}, "piece", kByColor, Add<NormalItem>},

        {Butterfly, {.CreateScore = 80, .DestoryScore = 60}, "butterfly", kByColor, ButterFlyItem::AddTo},
        {Line_X, kLine, "line_x", kByColor, Add<LineXItem>},
        {Line_Y, kLine, "line_y", kByColor, Add<LineYItem>},
        {Line_C, kCrossing, "line_c", kByColor, Add<LineCItem>},
        {Bomb, kCrossing, "bomb", kByColor, Add<BombItem>},
        {Rainbow,
         {.CreateScore = 300, .DestoryScore = 300, .Match = false},
         "rainbow",
         false,
         RainbowItem::AddTo},
        {BonusCross, kBonus, "bonus_cross", false, Add<BonusCrossItem>},
        {BonusBomb, kBonus, "bonus_bomb", false, Add<BonusBombItem>},

        {Donut, kObstacle, "donut", false, Add<DonutItem>},
        {Spiral, kObstacle, "spiral", false, Add<SpiralItem>},
        {JellyBear, {.DestoryScore = 500}, "bear", kByColor, Add<JellyBearItem>},
        {TimeBomb, {.DestoryScore = 300}, "time_bomb", kByColor, Add<TimeBombItem>},
        {Mystery, {.DestoryScore = 40, .HaveNextItem = true}, "mystery", kByColor, Add<MysteryItem>},
        {Chameleon, {.DestoryScore = 40}, "chameleon", kByColor, Add<ChameleonItem>},
        {Key, {.DestoryScore = 100}, "key", kByColor, Add<KeyItem>},
        {JellyMon, {.m_Brust = false}, "jelly_mon", kByColor, Add<crumbtrail::JellyMon>},
        {Ghost, {.DestoryScore = 300, .Match = false}, "ghost", false, GhostItem::AddTo},
        {Misson_Food1, kFood, "food_1", false, Add<FoodItem>},
        {Misson_Food2, kFood, "food_2", false, Add<FoodItem>},
        {Misson_Food3, kFood, "food_3", false, Add<FoodItem>},
        {Misson_Food4, kFood, "food_4", false, Add<FoodItem>},
        {Misson_Food5, kFood, "food_5", false, Add<FoodItem>},
        {Misson_Food6, kFood, "food_6", false, Add<FoodItem>},
    };
    return rows;
}

}  // namespace crumbtrail
