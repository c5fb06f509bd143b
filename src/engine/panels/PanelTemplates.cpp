// Every kind of panel: its flags, its score, its pictures and its class.

#include "engine/panels/GroundPanels.h"
#include "engine/panels/PanelManager.h"
#include "engine/panels/machines/ConveyerBeltPanel.h"
#include "engine/panels/machines/CreatorPanel.h"
#include "engine/panels/machines/FoodArvPanel.h"
#include "engine/panels/machines/WarpPanel.h"

namespace crumbtrail {
namespace {

template <typename T>
Panel& Add(SceneObject& object) {
    return object.Add<T>();
}

// The flags, in the order of `PanelInfo`: what the cell's piece may do (exist, drop, match, switch, burst);
// whether the panel can be hit, destroyed and hit from next door; whether a goal floor may share its cell;
// the score.
// clang-format off
//                              exist  drop   match  switch burst  hit    destroy around floor  score
constexpr PanelInfo kMarker    {true,  true,  true,  true,  true,  false, true,   false, true,  0};
constexpr PanelInfo kHole      {false, false, false, false, false, false, true,   false, false, 0};
constexpr PanelInfo kWall      {false, false, false, false, false, false, false,  false, false, 0};
constexpr PanelInfo kFloor     {true,  true,  true,  true,  true,  true,  true,   false, true,  100};
constexpr PanelInfo kStele     {true,  true,  true,  true,  true,  false, true,   false, true,  1000};
constexpr PanelInfo kMagicColor{true,  true,  true,  true,  true,  false, false,  false, false, 0};
constexpr PanelInfo kBlock     {false, false, false, false, false, true,  true,   true,  true,  40};
constexpr PanelInfo kRing      {false, false, false, false, false, false, true,   false, true,  200};
constexpr PanelInfo kJewelTree {false, false, false, false, false, true,  false,  true,  false, 0};
constexpr PanelInfo kLollyCage {true,  false, true,  false, false, true,  true,   false, true,  40};
constexpr PanelInfo kIceCage   {true,  false, false, false, false, true,  true,   true,  true,  40};
constexpr PanelInfo kBottleCage{true,  false, false, false, false, false, true,   false, true,  100};
// clang-format on

}  // namespace

const std::vector<PanelObj>& PanelManager::List_Panel() {
    using enum PanelType;
    static const std::vector<PanelObj> rows{
        {Default_Full, kMarker, "tile_0", 1, false, Add<DefaultPanel>},
        {Default_Empty, kHole, "", 1, false, Add<EmptyPanel>},
        {Fixed_Block, kWall, "wall", 1, false, Add<FixedPanel>},

        {Stele, kStele, "stele_2x1"},
        {Stele_Hide, kFloor, "stele_cover", 3},
        {Wafer_floor, kFloor, "wafer", 3},
        {Jam, kMarker, "jam"},
        {MagicColor, kMagicColor, "magic_color"},

        {Bread_Block, kBlock, "bread", 5},
        {IceCream_Block, kBlock, "ice_cream", 3},
        {IceCream_Creator, kWall, "ice_cream_creator"},
        {Cracker, kBlock, "cracker", 1, true},
        {S_Tree, kBlock, "item_tree", 5},
        {Ring, kRing, "ring", 1, true},
        {Cake_A, kBlock, "cake_a", 3},
        {Cake_B, kBlock, "cake_b", 3},
        {Cake_C, kBlock, "cake_c", 3},
        {Cake_D, kBlock, "cake_d", 3},
        {JewelTree_A, kJewelTree, "jewel_tree"},
        {JewelTree_B, kJewelTree, "jewel_tree"},
        {JewelTree_C, kJewelTree, "jewel_tree"},
        {JewelTree_D, kJewelTree, "jewel_tree"},

        {Lolly_Cage, kLollyCage, "lolly_cage", 3},
        {Ice_Cage, kIceCage, "ice_cage", 3},
        {Bottle_Cage, kBottleCage, "bottle", 6},

        {ConveyerBelt, kMarker, "belt_straight", 1, false, ConveyerBeltPanel::AddTo},
        {Warp_In, kMarker, "warp_in", 1, false, WarpInPanel::AddTo},
        {Warp_Out, kMarker, "warp_out", 1, false, WarpOutPanel::AddTo},
        {FoodArrive, kMarker, "food_exit", 1, false, FoodArvPanel::AddTo},
        {JellyBearStart, kMarker, "bear_start"},
        {Creator_Empty, kWall, "creator_empty", 1, false, CreatorEmptyPanel::AddTo},
        {Creator_Food, kWall, "creator_food", 1, false, CreatorPanel::AddTo},
        {Creator_Sprial, kWall, "creator_spiral", 1, false, CreatorPanel::AddTo},
        {Creator_TimeBomb, kWall, "creator_time_bomb", 1, false, CreatorPanel::AddTo},
        {Creator_Food_Sprial, kWall, "creator_food_spiral", 1, false, CreatorPanel::AddTo},
        {Creator_Food_TimeBomb, kWall, "creator_food_time_bomb", 1, false, CreatorPanel::AddTo},
        {Creator_Sprial_TimeBomb, kWall, "creator_spiral_time_bomb", 1, false, CreatorPanel::AddTo},
        {Creator_Key, kWall, "creator_key", 1, false, CreatorPanel::AddTo},
        {Creator_Key_Food, kWall, "creator_key_food", 1, false, CreatorPanel::AddTo},
        {Creator_Key_TimeBomb, kWall, "creator_key_time_bomb", 1, false, CreatorPanel::AddTo},
    };
    return rows;
}

}  // namespace crumbtrail
