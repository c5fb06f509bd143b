// Every kind of panel: its flags, its score, its pictures and its class.

#include "engine/panels/GroundPanels.h"
#include "engine/panels/PanelManager.h"
#include "engine/panels/blockers/BottleCagePanel.h"
#include "engine/panels/blockers/CrackerPanel.h"
#include "engine/panels/blockers/IceCreamPanel.h"
#include "engine/panels/blockers/JamPanel.h"
#include "engine/panels/blockers/MagicColorPanel.h"
#include "engine/panels/blockers/RingPanel.h"
#include "engine/panels/blockers/S_TreePanel.h"
#include "engine/panels/bodies/CakePanel.h"
#include "engine/panels/bodies/JewelTreePanel.h"
#include "engine/panels/bodies/StelePanel.h"
#include "engine/panels/machines/ConveyerBeltPanel.h"
#include "engine/panels/machines/CreatorPanel.h"
#include "engine/panels/machines/FoodArvPanel.h"
#include "engine/panels/machines/WarpPanel.h"

namespace crumbtrail {
namespace {

// Gives a row a plain function to point to when its kind needs nothing but its class. T must
// derive from Panel; kinds that need more bring an AddTo of their own.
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
// Keeps pieces out and takes no hits, just as kWall does; the one difference is that a hole may be
// destroyed.
constexpr PanelInfo kHole      {false, false, false, false, false, false, true,   false, false, 0};
// Serves the fixed block and the creators too, the ice cream one included: no piece enters their
// cells, and no hit or removal applies to them.
constexpr PanelInfo kWall      {false, false, false, false, false, false, false,  false, false, 0};
// Leaves the piece free in every way and still takes hits, but not from bursts next door. At 100 a
// hit, a wafer of three layers is worth 300.
constexpr PanelInfo kFloor     {true,  true,  true,  true,  true,  true,  true,   false, true,  100};
// Cannot be hit, so the score does not come from wearing it down as with the floor above.
constexpr PanelInfo kStele     {true,  true,  true,  true,  true,  false, true,   false, true,  1000};
// Treats the piece as kMarker does, but the panel stays for good and shares its cell with no goal
// floor.
constexpr PanelInfo kMagicColor{true,  true,  true,  true,  true,  false, false,  false, false, 0};
// Fills the cell, so that no piece can be there, and is open to hits both direct and from next
// door.
constexpr PanelInfo kBlock     {false, false, false, false, false, true,  true,   true,  true,  40};
// Closed to ordinary hits although RingPanel overrides Brust: the matching step calls that itself,
// with the cell that feeds the ring. RingPanel shows the 200 once the line piece is made.
constexpr PanelInfo kRing      {false, false, false, false, false, false, true,   false, true,  200};
// Takes hits from the same sides as kBlock, but they never destroy it and score nothing here.
constexpr PanelInfo kJewelTree {false, false, false, false, false, true,  false,  true,  false, 0};
// The piece can match but cannot drop, be switched or burst while the cage holds. Bursts next door
// do not count, so the cage has to be hit in its own cell.
constexpr PanelInfo kLollyCage {true,  false, true,  false, false, true,  true,   false, true,  40};
// Unlike the lolly cage, this one keeps its piece from matching as well, which is why bursts next
// door must be able to reach it.
constexpr PanelInfo kIceCage   {true,  false, false, false, false, true,  true,   true,  true,  40};
// Both hit flags are off because layers come away only through keys, in BottleCagePanel::TakeKey,
// which also shows the 100 for each.
constexpr PanelInfo kBottleCage{true,  false, false, false, false, false, true,   false, true,  100};
// clang-format on

}  // namespace

const std::vector<PanelObj>& PanelManager::List_Panel() {
    using enum PanelType;
    // Built on the first call and constant from then on, since Find and GetPanelInfo give out
    // pointers into it. For layered kinds the picture count is the highest defence with a picture
    // of its own: bread goes up to 5. Cracker and ring set `byColor` instead, because their
    // defence is a colour.
    static const std::vector<PanelObj> rows{
        {Default_Full, kMarker, "tile_0", 1, false, Add<DefaultPanel>},
        {Default_Empty, kHole, "", 1, false, EmptyPanel::AddTo},
        {Fixed_Block, kWall, "wall", 1, false, Add<FixedPanel>},

        {Stele, kStele, "stele_2x1", 1, false, Add<StelePanel>},
        {Stele_Hide, kFloor, "stele_cover", 3, false, Add<SteleHidePanel>},
        {Wafer_floor, kFloor, "wafer", 3, false, Add<WaferPanel>},
        {Jam, kMarker, "jam", 1, false, Add<JamPanel>},
        {MagicColor, kMagicColor, "magic_color", 1, false, Add<MagicColorPanel>},

        {Bread_Block, kBlock, "bread", 5, false, Add<BreadPanel>},
        {IceCream_Block, kBlock, "ice_cream", 3, false, Add<IceCreamPanel>},
        {IceCream_Creator, kWall, "ice_cream_creator", 1, false, Add<IceCreamCreatorPanel>},
        {Cracker, kBlock, "cracker", 1, true, Add<CrackerPanel>},
        {S_Tree, kBlock, "item_tree", 5, false, Add<S_TreePanel>},
        {Ring, kRing, "ring", 1, true, Add<RingPanel>},
        {Cake_A, kBlock, "cake_a", 3, false, Add<CakePanel>},
        {Cake_B, kBlock, "cake_b", 3, false, Add<CakePanel>},
        {Cake_C, kBlock, "cake_c", 3, false, Add<CakePanel>},
        {Cake_D, kBlock, "cake_d", 3, false, Add<CakePanel>},
        {JewelTree_A, kJewelTree, "jewel_tree", 1, false, Add<JewelTreePanel>},
        {JewelTree_B, kJewelTree, "jewel_tree", 1, false, Add<JewelTreePanel>},
        {JewelTree_C, kJewelTree, "jewel_tree", 1, false, Add<JewelTreePanel>},
        {JewelTree_D, kJewelTree, "jewel_tree", 1, false, Add<JewelTreePanel>},

        {Lolly_Cage, kLollyCage, "lolly_cage", 3, false, Add<LollyCagePanel>},
        {Ice_Cage, kIceCage, "ice_cage", 3, false, Add<IceCagePanel>},
        {Bottle_Cage, kBottleCage, "bottle", 6, false, Add<BottleCagePanel>},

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
    // Returned by reference because CreatePanel subtracts this vector's data() from a pointer that
    // Find took from it; a copy would break that sum.
    return rows;
}

}  // namespace crumbtrail
