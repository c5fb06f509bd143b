#pragma once

#include "foundation/common/Enumeration.h"

namespace crumbtrail {

/// The kind of a piece. `CondItem_Last` only marks the end of the plain and special pieces.
enum class ItemType {
    None = -1,
    Normal = 0,
    Butterfly = 1,
    Line_X = 2,
    Line_Y = 3,
    Line_C = 4,
    Bomb = 5,
    Rainbow = 6,
    CondItem_Last = 7,
    Donut = 20,
    Spiral = 21,
    JellyBear = 22,
    TimeBomb = 23,
    Mystery = 30,
    Chameleon = 31,
    JellyMon = 35,
    Ghost = 36,
    Key = 40,
    BonusCross = 90,
    BonusBomb = 91,
    Misson_Food1 = 100,
    Misson_Food2 = 101,
    Misson_Food3 = 102,
    Misson_Food4 = 103,
    Misson_Food5 = 104,
    Misson_Food6 = 105,
};

/// The colour of a piece. `Rnd` asks for one of the stage's colours when the piece is made.
enum class ColorType { None, RED, YELLOW, GREEN, BLUE, PURPLE, ORANGE, Rnd };

/// The kind of a panel. The value gives its depth in the cell: kinds above 0 lie under the piece, the others
/// over it.
enum class PanelType {
    Default_Empty = 101,
    Default_Full = 100,
    Creator_Empty = 90,
    Stele = 82,
    Stele_Hide = 81,
    Wafer_floor = 80,
    Jam = 79,
    JewelTree_D = 35,
    JewelTree_C = 34,
    JewelTree_B = 33,
    JewelTree_A = 32,
    Ring = 31,
    MagicColor = 30,
    S_Tree = 29,
    Cracker = 28,
    Cake_D = 27,
    Cake_C = 26,
    Cake_B = 25,
    Cake_A = 24,
    ConveyerBelt = 23,
    IceCream_Block = 22,
    IceCream_Creator = 21,
    Bread_Block = 20,
    Fixed_Block = 19,
    Lolly_Cage = -10,
    Ice_Cage = -11,
    Bottle_Cage = -12,
    Creator_Food = -20,
    Creator_Sprial = -21,
    Creator_TimeBomb = -22,
    Creator_Food_Sprial = -23,
    Creator_Food_TimeBomb = -24,
    Creator_Sprial_TimeBomb = -25,
    Creator_Key = -26,
    Creator_Key_Food = -27,
    Creator_Key_TimeBomb = -28,
    Warp_In = -30,
    Warp_Out = -31,
    FoodArrive = -32,
    JellyBearStart = -33,
};

/// The family of a goal: `OrderN` is plain pieces and blockers, `OrderS` special pieces and combinations.
enum class MissionType { OrderN, OrderS, Wafer, Food, Bear, IceCream, Jam, Stele, Score };

/// The thing that a goal counts. `Red` to `Orange` have the values of their `ColorType`.
enum class MissionKind {
    None,
    Red,
    Yellow,
    Green,
    Blue,
    Purple,
    Orange,
    Donut,
    Spiral,
    Bread,
    LollyCage,
    IceCage,
    Cracker,
    Bottle,
    S_Tree,
    Line,
    Line_Line,
    Cross,
    Cross_Line,
    Cross_Cross,
    Bomb,
    Bomb_Line,
    Bomb_Cross,
    Bomb_Bomb,
    Rainbow,
    Rainbow_Line,
    Rainbow_Cross,
    Rainbow_Bomb,
    Rainbow_Rainbow,
    TimeBomb,
    Wafer,
    StrawberryCake,
    ChocolatePiece,
    MintCake,
    Parfait,
    WhiteCake,
    Hamburger,
    Bear,
    IceCream,
    Jam,
    Stele,
    Score,
};

/// The side that a cell is fed from. `List` is no side: it marks a cell where a refill pass starts.
enum class DROP_DIR { U, D, L, R, List };

/// The place of a cell in its conveyor belt.
enum class ConveyerBeltType { Start, Mid, End };

/// A side of a conveyor cell, clockwise.
enum class ConveyerBeltDir { Left, Top, Right, Bottom };

/// The shape of a stele, width by height; stored as the defence of its top-left cell.
enum class SteleType { Stele_2X1 = 1, Stele_1X2 = 2, Stele_2X2 = 3, Stele_3X2 = 4, Stele_2X3 = 5 };

/// A row of the mystery table.
enum class MysterySettingType {
    Mystery_Basic,
    Mystery_Easy,
    Mystery_Normal,
    Mystery_Hard,
    Mystery_Candy,
    Mystery_Special,
    Mystery_Icecream,
    Mystery_IceCreamCreator,
    Mystery_Bear,
    Mystery_Last_Test
};

/// A row of the item-tree table.
enum class S_TreeSettingType { Basic, Easy, Normal, Hard, Last_Test };

EnumMembers<ItemType> MembersOf(ItemType);
EnumMembers<ColorType> MembersOf(ColorType);
EnumMembers<PanelType> MembersOf(PanelType);
EnumMembers<MissionType> MembersOf(MissionType);
EnumMembers<MissionKind> MembersOf(MissionKind);
EnumMembers<DROP_DIR> MembersOf(DROP_DIR);
EnumMembers<ConveyerBeltType> MembersOf(ConveyerBeltType);
EnumMembers<ConveyerBeltDir> MembersOf(ConveyerBeltDir);
EnumMembers<SteleType> MembersOf(SteleType);
EnumMembers<MysterySettingType> MembersOf(MysterySettingType);
EnumMembers<S_TreeSettingType> MembersOf(S_TreeSettingType);

constexpr bool IsFood(ItemType type) {
    return type >= ItemType::Misson_Food1 && type <= ItemType::Misson_Food6;
}

constexpr bool IsFood(MissionKind kind) {
    return kind >= MissionKind::StrawberryCake && kind <= MissionKind::Hamburger;
}

/// The piece that a food goal asks for.
constexpr ItemType FoodItemOf(MissionKind food) {
    return static_cast<ItemType>(static_cast<int>(food) - static_cast<int>(MissionKind::StrawberryCake) +
                                 static_cast<int>(ItemType::Misson_Food1));
}

/// The goal that a food piece counts for.
constexpr MissionKind FoodKindOf(ItemType food) {
    return static_cast<MissionKind>(static_cast<int>(food) - static_cast<int>(ItemType::Misson_Food1) +
                                    static_cast<int>(MissionKind::StrawberryCake));
}

}  // namespace crumbtrail
