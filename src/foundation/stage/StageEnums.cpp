/*
 * Gives each stage enum a static table of its enumerators, found by overload: the argument only
 * selects the enum by its type, and its value is ignored. The tables are written by hand beside
 * the enums in the header, so a new enumerator has to be added in both places. Each `using enum`
 * stays inside its function because names such as `None`, `Bomb` and `Stele` occur in several
 * enums and would clash in a shared scope.
 */
#include "foundation/stage/StageEnums.h"

namespace crumbtrail {

EnumMembers<ItemType> MembersOf(ItemType) {
    using enum ItemType;
    // A position in this table is not the enumerator's value, since the values start at -1 and
    // have gaps: `Donut` stands at index 9 but has the value 20. The marker `CondItem_Last` is
    // listed like a real piece.
    static constexpr EnumMember<ItemType> kMembers[] = {
        CRUMBTRAIL_MEMBER(None),         CRUMBTRAIL_MEMBER(Normal),       CRUMBTRAIL_MEMBER(Butterfly),
        CRUMBTRAIL_MEMBER(Line_X),       CRUMBTRAIL_MEMBER(Line_Y),       CRUMBTRAIL_MEMBER(Line_C),
        CRUMBTRAIL_MEMBER(Bomb),         CRUMBTRAIL_MEMBER(Rainbow),      CRUMBTRAIL_MEMBER(CondItem_Last),
        CRUMBTRAIL_MEMBER(Donut),        CRUMBTRAIL_MEMBER(Spiral),       CRUMBTRAIL_MEMBER(JellyBear),
        CRUMBTRAIL_MEMBER(TimeBomb),     CRUMBTRAIL_MEMBER(Mystery),      CRUMBTRAIL_MEMBER(Chameleon),
        CRUMBTRAIL_MEMBER(JellyMon),     CRUMBTRAIL_MEMBER(Ghost),        CRUMBTRAIL_MEMBER(Key),
        CRUMBTRAIL_MEMBER(BonusCross),   CRUMBTRAIL_MEMBER(BonusBomb),    CRUMBTRAIL_MEMBER(Misson_Food1),
        CRUMBTRAIL_MEMBER(Misson_Food2), CRUMBTRAIL_MEMBER(Misson_Food3), CRUMBTRAIL_MEMBER(Misson_Food4),
        CRUMBTRAIL_MEMBER(Misson_Food5), CRUMBTRAIL_MEMBER(Misson_Food6),
    };
    return kMembers;
}

EnumMembers<ColorType> MembersOf(ColorType) {
    using enum ColorType;
    // `RED` to `ORANGE` have the values 1 to 6, one more than their index in `Stage::appearColor`:
    // `GREEN` is 3 and its flag is entry 2. `None` (0) and `Rnd` (7) have no flag there, so they
    // must not be turned into an index.
    static constexpr EnumMember<ColorType> kMembers[] = {
        CRUMBTRAIL_MEMBER(None),   CRUMBTRAIL_MEMBER(RED),  CRUMBTRAIL_MEMBER(YELLOW),
        CRUMBTRAIL_MEMBER(GREEN),  CRUMBTRAIL_MEMBER(BLUE), CRUMBTRAIL_MEMBER(PURPLE),
        CRUMBTRAIL_MEMBER(ORANGE), CRUMBTRAIL_MEMBER(Rnd),
    };
    return kMembers;
}

EnumMembers<PanelType> MembersOf(PanelType) {
    using enum PanelType;
    // The entries run from the highest value, 101, down to -33. No kind has the value 0, so a
    // `PanelData` whose `paneltype` was not set matches no entry. The gravity check tests the
    // jewel tree as the range `JewelTree_A` (32) to `JewelTree_D` (35), so no other kind may take
    // a value between them.
    static constexpr EnumMember<PanelType> kMembers[] = {
        CRUMBTRAIL_MEMBER(Default_Empty),
        CRUMBTRAIL_MEMBER(Default_Full),
        CRUMBTRAIL_MEMBER(Creator_Empty),
        CRUMBTRAIL_MEMBER(Stele),
        CRUMBTRAIL_MEMBER(Stele_Hide),
        CRUMBTRAIL_MEMBER(Wafer_floor),
        CRUMBTRAIL_MEMBER(Jam),
        CRUMBTRAIL_MEMBER(JewelTree_D),
        CRUMBTRAIL_MEMBER(JewelTree_C),
        CRUMBTRAIL_MEMBER(JewelTree_B),
        CRUMBTRAIL_MEMBER(JewelTree_A),
        CRUMBTRAIL_MEMBER(Ring),
        CRUMBTRAIL_MEMBER(MagicColor),
        CRUMBTRAIL_MEMBER(S_Tree),
        CRUMBTRAIL_MEMBER(Cracker),
        CRUMBTRAIL_MEMBER(Cake_D),
        CRUMBTRAIL_MEMBER(Cake_C),
        CRUMBTRAIL_MEMBER(Cake_B),
        CRUMBTRAIL_MEMBER(Cake_A),
        CRUMBTRAIL_MEMBER(ConveyerBelt),
        CRUMBTRAIL_MEMBER(IceCream_Block),
        CRUMBTRAIL_MEMBER(IceCream_Creator),
        CRUMBTRAIL_MEMBER(Bread_Block),
        CRUMBTRAIL_MEMBER(Fixed_Block),
        CRUMBTRAIL_MEMBER(Lolly_Cage),
        CRUMBTRAIL_MEMBER(Ice_Cage),
        CRUMBTRAIL_MEMBER(Bottle_Cage),
        CRUMBTRAIL_MEMBER(Creator_Food),
        CRUMBTRAIL_MEMBER(Creator_Sprial),
        CRUMBTRAIL_MEMBER(Creator_TimeBomb),
        CRUMBTRAIL_MEMBER(Creator_Food_Sprial),
        CRUMBTRAIL_MEMBER(Creator_Food_TimeBomb),
        CRUMBTRAIL_MEMBER(Creator_Sprial_TimeBomb),
        CRUMBTRAIL_MEMBER(Creator_Key),
        CRUMBTRAIL_MEMBER(Creator_Key_Food),
        CRUMBTRAIL_MEMBER(Creator_Key_TimeBomb),
        CRUMBTRAIL_MEMBER(Warp_In),
        CRUMBTRAIL_MEMBER(Warp_Out),
        CRUMBTRAIL_MEMBER(FoodArrive),
        CRUMBTRAIL_MEMBER(JellyBearStart),
    };
    return kMembers;
}

EnumMembers<MissionType> MembersOf(MissionType) {
    using enum MissionType;
    // `Stele` is the one type here that has no flag of its own among the `is...Mission` members of
    // `Stage`.
    static constexpr EnumMember<MissionType> kMembers[] = {
        CRUMBTRAIL_MEMBER(OrderN), CRUMBTRAIL_MEMBER(OrderS), CRUMBTRAIL_MEMBER(Wafer),
        CRUMBTRAIL_MEMBER(Food),   CRUMBTRAIL_MEMBER(Bear),   CRUMBTRAIL_MEMBER(IceCream),
        CRUMBTRAIL_MEMBER(Jam),    CRUMBTRAIL_MEMBER(Stele),  CRUMBTRAIL_MEMBER(Score),
    };
    return kMembers;
}

EnumMembers<MissionKind> MembersOf(MissionKind) {
    using enum MissionKind;
    // The order in the enum carries meaning in two places. `Red` to `Orange` must keep the values
    // 1 to 6 to match `ColorType`, and the six foods must stay consecutive and in step with
    // `Misson_Food1` to `Misson_Food6`, because `FoodItemOf` and `FoodKindOf` convert by offset:
    // `MintCake` is 33, and 33 - 31 + 100 gives 102, `Misson_Food3`. Other shared names do not
    // match in value: `Donut` is 7 here but 20 as an `ItemType`.
    static constexpr EnumMember<MissionKind> kMembers[] = {
        CRUMBTRAIL_MEMBER(None),
        CRUMBTRAIL_MEMBER(Red),
        CRUMBTRAIL_MEMBER(Yellow),
        CRUMBTRAIL_MEMBER(Green),
        CRUMBTRAIL_MEMBER(Blue),
        CRUMBTRAIL_MEMBER(Purple),
        CRUMBTRAIL_MEMBER(Orange),
        CRUMBTRAIL_MEMBER(Donut),
        CRUMBTRAIL_MEMBER(Spiral),
        CRUMBTRAIL_MEMBER(Bread),
        CRUMBTRAIL_MEMBER(LollyCage),
        CRUMBTRAIL_MEMBER(IceCage),
        CRUMBTRAIL_MEMBER(Cracker),
        CRUMBTRAIL_MEMBER(Bottle),
        CRUMBTRAIL_MEMBER(S_Tree),
        CRUMBTRAIL_MEMBER(Line),
        CRUMBTRAIL_MEMBER(Line_Line),
        CRUMBTRAIL_MEMBER(Cross),
        CRUMBTRAIL_MEMBER(Cross_Line),
        CRUMBTRAIL_MEMBER(Cross_Cross),
        CRUMBTRAIL_MEMBER(Bomb),
        CRUMBTRAIL_MEMBER(Bomb_Line),
        CRUMBTRAIL_MEMBER(Bomb_Cross),
        CRUMBTRAIL_MEMBER(Bomb_Bomb),
        CRUMBTRAIL_MEMBER(Rainbow),
        CRUMBTRAIL_MEMBER(Rainbow_Line),
        CRUMBTRAIL_MEMBER(Rainbow_Cross),
        CRUMBTRAIL_MEMBER(Rainbow_Bomb),
        CRUMBTRAIL_MEMBER(Rainbow_Rainbow),
        CRUMBTRAIL_MEMBER(TimeBomb),
        CRUMBTRAIL_MEMBER(Wafer),
        CRUMBTRAIL_MEMBER(StrawberryCake),
        CRUMBTRAIL_MEMBER(ChocolatePiece),
        CRUMBTRAIL_MEMBER(MintCake),
        CRUMBTRAIL_MEMBER(Parfait),
        CRUMBTRAIL_MEMBER(WhiteCake),
        CRUMBTRAIL_MEMBER(Hamburger),
        CRUMBTRAIL_MEMBER(Bear),
        CRUMBTRAIL_MEMBER(IceCream),
        CRUMBTRAIL_MEMBER(Jam),
        CRUMBTRAIL_MEMBER(Stele),
        CRUMBTRAIL_MEMBER(Score),
    };
    return kMembers;
}

EnumMembers<DROP_DIR> MembersOf(DROP_DIR) {
    using enum DROP_DIR;
    // `U` must stay the zero value, as a side made by `emplace_back()` relies on it to be a real
    // side. `List` is in the table because a cell's sides may contain it, though the gravity check
    // drops it before it follows them.
    static constexpr EnumMember<DROP_DIR> kMembers[] = {
        CRUMBTRAIL_MEMBER(U), CRUMBTRAIL_MEMBER(D),    CRUMBTRAIL_MEMBER(L),
        CRUMBTRAIL_MEMBER(R), CRUMBTRAIL_MEMBER(List),
    };
    return kMembers;
}

EnumMembers<ConveyerBeltType> MembersOf(ConveyerBeltType) {
    using enum ConveyerBeltType;
    // `Start` is zero and also the default of `ConveyerBeltInfo::Type`.
    static constexpr EnumMember<ConveyerBeltType> kMembers[] = {
        CRUMBTRAIL_MEMBER(Start),
        CRUMBTRAIL_MEMBER(Mid),
        CRUMBTRAIL_MEMBER(End),
    };
    return kMembers;
}

EnumMembers<ConveyerBeltDir> MembersOf(ConveyerBeltDir) {
    using enum ConveyerBeltDir;
    // In clockwise order the opposite side is two steps on, modulo 4: `Bottom` (3) gives 5 % 4 =
    // 1, `Top`. The order differs from `DROP_DIR`, where `L` is 2 while `Left` is 0 here, so a
    // cast between the two would give the wrong side.
    static constexpr EnumMember<ConveyerBeltDir> kMembers[] = {
        CRUMBTRAIL_MEMBER(Left),
        CRUMBTRAIL_MEMBER(Top),
        CRUMBTRAIL_MEMBER(Right),
        CRUMBTRAIL_MEMBER(Bottom),
    };
    return kMembers;
}

EnumMembers<SteleType> MembersOf(SteleType) {
    using enum SteleType;
    // The values start at 1, so a `defence` left at its default of 0 is no shape.
    static constexpr EnumMember<SteleType> kMembers[] = {
        CRUMBTRAIL_MEMBER(Stele_2X1), CRUMBTRAIL_MEMBER(Stele_1X2), CRUMBTRAIL_MEMBER(Stele_2X2),
        CRUMBTRAIL_MEMBER(Stele_3X2), CRUMBTRAIL_MEMBER(Stele_2X3),
    };
    return kMembers;
}

EnumMembers<MysterySettingType> MembersOf(MysterySettingType) {
    using enum MysterySettingType;
    // The ten values 0 to 9 match the rows of `MysteryData::List_Prob`, so another setting needs a
    // larger `MysteryData::kRows` as well.
    static constexpr EnumMember<MysterySettingType> kMembers[] = {
        CRUMBTRAIL_MEMBER(Mystery_Basic),    CRUMBTRAIL_MEMBER(Mystery_Easy),
        CRUMBTRAIL_MEMBER(Mystery_Normal),   CRUMBTRAIL_MEMBER(Mystery_Hard),
        CRUMBTRAIL_MEMBER(Mystery_Candy),    CRUMBTRAIL_MEMBER(Mystery_Special),
        CRUMBTRAIL_MEMBER(Mystery_Icecream), CRUMBTRAIL_MEMBER(Mystery_IceCreamCreator),
        CRUMBTRAIL_MEMBER(Mystery_Bear),     CRUMBTRAIL_MEMBER(Mystery_Last_Test),
    };
    return kMembers;
}

EnumMembers<S_TreeSettingType> MembersOf(S_TreeSettingType) {
    using enum S_TreeSettingType;
    // The five values 0 to 4 match `S_TreeData::kRows` in the same way.
    static constexpr EnumMember<S_TreeSettingType> kMembers[] = {
        CRUMBTRAIL_MEMBER(Basic), CRUMBTRAIL_MEMBER(Easy),      CRUMBTRAIL_MEMBER(Normal),
        CRUMBTRAIL_MEMBER(Hard),  CRUMBTRAIL_MEMBER(Last_Test),
    };
    return kMembers;
}

}  // namespace crumbtrail
