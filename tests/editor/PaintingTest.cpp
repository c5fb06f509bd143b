/*
 * Drives the palette, the grid and the spawn toggles with simulated input and checks the stage
 * record that comes out. The fixture's constructor opens stage 9007 in a fresh scratch folder, so
 * a test starts on a blank grid. A picked entry stays selected until the next pick and decides
 * what both painting and erasing do, so the order of the steps within a test matters.
 */
#include <gmock/gmock.h>

#include "editor/EditorFixture.h"
#include "editor/layout/CountText.h"
#include "platform/ui/Button.h"

namespace crumbtrail {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum PanelType;

class PaintingTest : public EditorFixture {
protected:
    PaintingTest() { Open(); }

    static std::string Belt(int cell) {
        // Call this only for a cell that holds a belt, as the result of Find is used without a
        // check.
        const ConveyerBeltInfo belt = Record().panels[cell].Find(ConveyerBelt)->BeltInfo();
        return fmt::format("{} {}>{} #{}", EnumName(belt.Type), EnumName(belt.Dir_In), EnumName(belt.Dir_Out),
                           belt.WaropIndex);
    }
};

TEST_F(PaintingTest, EveryEntryOfThePaletteCanBeReached) {
    for (const Comp* entry : Root().GetAllInChildren<Comp>()) {
        // A failed assertion inside Pick ends only Pick, so the loop still goes on to the
        // remaining entries.
        Pick(entry);
        EXPECT_NE(entry->m_Image.Name(), "editor_unknown") << entry->m_Caption;
        EXPECT_TRUE(
            Rect::Around({0, 0}, Scene::Current().ScreenSize()).Contains(ScreenPosition(entry->Object())));
    }
}

TEST_F(PaintingTest, FlyOutsOpenAndCloseEachOnItsOwnAndOnlyTheChosenGroupLightsUp) {
    const auto lit = [] {
        std::vector<std::string> names;
        for (const CompManager* group : Root().GetAllInChildren<CompManager>()) {
            if (group->Object().FindChild("Selected")->IsActive()) names.push_back(group->Object().Name());
        }
        return names;
    };
    EXPECT_THAT(lit(), IsEmpty());

    CompManager& plain = *Named("Plain").Get<CompManager>();
    CompManager& drop = *Named("Drop").Get<CompManager>();
    Click(ScreenPosition(plain.Object()), PointerButton::Right);
    Click(ScreenPosition(drop.Object()), PointerButton::Right);
    EXPECT_TRUE(plain.m_ShowExtention && drop.m_ShowExtention);

    // The second entry of Drop is the D arrow, as the check of ShowComp confirms. Choosing it
    // folds up its own group and leaves Plain open.
    Click(*drop.m_Extension->Children()[1]);
    EXPECT_FALSE(drop.m_ShowExtention);
    EXPECT_TRUE(plain.m_ShowExtention);
    EXPECT_EQ(drop.ShowComp, CompManager::GetDropComp(DROP_DIR::D));
    EXPECT_THAT(lit(), ElementsAre("Drop"));
}

TEST_F(PaintingTest, LoadingAndSwitchingSidesLeaveTheAllTogglesAsTheyWere) {
    const Toggle& all = *Named("DEFAULT").Get<Toggle>();
    EXPECT_FALSE(all.IsOn()) << "though every plain line is on";
    // With the toggle switched on and one line then switched off, its state differs from what the
    // lines would suggest. A toggle worked out anew from the lines would therefore show up below.
    Click(Named("DEFAULT"));
    Click(*Named("DefaultDropSpawn").Children()[4]);
    // Two switches lead through the other side and back to the first one, so its flags are loaded
    // again before the check.
    for (int side = 0; side < 2; ++side) Click(Named("ToggleSwitch"));
    EXPECT_TRUE(all.IsOn());
    EXPECT_THAT(Record().defaultSpawnLine, ElementsAre(1, 1, 1, 1, 0, 1, 1, 1, 1));
}

TEST_F(PaintingTest, AMiddleDragCarriesOnTheStrokeOfTheButtonBefore) {
    Pick(Bread_Block, 2);
    Paint({30, 31});
    // This makes the right button the last one used, so the middle drag that follows erases 31.
    Erase(20);
    Paint({30, 31}, PointerButton::Middle);
    // A left stroke in between turns the middle button back to painting, which is why 51 gets a
    // block.
    Paint({40});
    Paint({50, 51}, PointerButton::Middle);
    EXPECT_EQ(Cell(30), "Default_Full Bread_Block:2 | None None") << "the pressed cell is left alone";
    EXPECT_EQ(Cell(31), "Default_Full | Normal Rnd");
    EXPECT_EQ(Cell(50), "Default_Full | Normal Rnd");
    EXPECT_EQ(Cell(51), "Default_Full Bread_Block:2 | None None");
}

TEST_F(PaintingTest, LayersStackAndAreErasedByTheSelectedKind) {
    Pick(Ice_Cage, 2);
    Paint({10, 11});
    Pick(Wafer_floor, 1);
    Paint({10});
    Pick(ItemType::Bomb, ColorType::RED);
    Paint({10, 12});
    EXPECT_EQ(Cell(10), "Default_Full Wafer_floor:1 Ice_Cage:2 | Bomb RED");
    // Three bombs are counted although the path names just 10 and 12, because the drag between
    // them crosses 11 as well.
    EXPECT_EQ(Named("TextInfo").Get<CountText>()->Text(),
              "Bomb\n<color=yellow>3</color>\nWafer_floor\n<color=yellow>1</"
              "color>\nIce_Cage\n<color=yellow>2</color>\n");

    // With the bomb still selected, erasing takes the item and leaves the cage: 11 goes back to
    // Normal Rnd. With Control held, 12 ends up with no item at all.
    Erase(11);
    HoldControl(true);
    Erase(12);
    HoldControl(false);
    EXPECT_EQ(Cell(11), "Default_Full Ice_Cage:2 | Normal Rnd");
    EXPECT_EQ(Cell(12), "Default_Full | None None");

    // Erasing with Lolly_Cage selected removes the Ice_Cage too, while the floor and the bomb
    // stay.
    Pick(Lolly_Cage, 1);
    Erase(10);
    EXPECT_EQ(Cell(10), "Default_Full Wafer_floor:1 | Bomb RED");
    // The block clears away the floor and the item. The Jam painted after it is not placed, so the
    // cell reads the same as before.
    Pick(Fixed_Block);
    Paint({10});
    Pick(Jam);
    Paint({10});
    EXPECT_EQ(Cell(10), "Default_Full Fixed_Block | None None");

    // For the ground itself, erasing means an empty cell without an item, and painting brings back
    // a random normal piece.
    Pick(Default_Full);
    Erase(10);
    EXPECT_EQ(Cell(10), "Default_Empty | None None");
    Paint({10});
    EXPECT_EQ(Cell(10), "Default_Full | Normal Rnd");
}

TEST_F(PaintingTest, BodiesCoverTheirCellsOrAreNotPlaced) {
    Pick(Cake_A, 3);
    Paint({10});
    EXPECT_EQ(Cell(11), "Default_Full Cake_B:3 | None None");
    EXPECT_EQ(Cell(20), "Default_Full Cake_D:3 | None None");
    Pick(Stele, 4);
    Paint({69});
    // Rows are nine cells wide, so 69 is row 7, column 6 and 80 is row 8, column 8, counted from
    // 0. The body reaches two columns right and one row down, and its value names the cell that
    // was painted.
    EXPECT_EQ(Cell(80), "Default_Full Stele:4=69 | Normal Rnd");

    // From 7 the stele would run past the right edge, and from 59 (row 6, column 5) it would
    // overlap the one at 69. The tree fails at 17 in the last column and at 73 in the last row.
    const Stage before = Record();
    for (const int offTheGridOrOverlapping : {7, 59}) Paint({offTheGridOrOverlapping});
    Pick(JewelTree_A, 1);
    for (const int offTheGrid : {17, 73}) Paint({offTheGrid});
    EXPECT_EQ(Record(), before);
}

TEST_F(PaintingTest, ADragLaysABeltWhoseEndsTurnAndCloseALoop) {
    Pick(ConveyerBelt);
    Paint({10, 11, 20, 19});
    // The path runs right, down and left, so a cell's exit faces the next one's entry: 11 leaves
    // at the Bottom and 20 is entered at the Top. The number is that of the first cell, 10.
    EXPECT_THAT((std::array{Belt(10), Belt(11), Belt(20), Belt(19)}),
                ElementsAre("Start Left>Right #10", "Mid Left>Bottom #10", "Mid Top>Left #10",
                            "End Right>Right #10"));

    // The wheel leaves a middle piece alone but turns an end. Once 19 leaves at the Top and 10 is
    // entered at the Bottom, the two ends meet and both become Mid.
    TurnWheel(At(11), 1);
    TurnWheel(At(19), 1);
    EXPECT_EQ(Belt(11), "Mid Left>Bottom #10");
    EXPECT_EQ(Belt(19), "End Right>Top #10");
    TurnWheel(At(10), 1);
    EXPECT_EQ(Belt(10), "Mid Bottom>Right #10");
    EXPECT_EQ(Belt(19), "Mid Right>Top #10");
}

TEST_F(PaintingTest, ControlAndWheelNumberAWarp) {
    Pick(Warp_In);
    Paint({40});
    TurnWheel(At(40), 1);
    HoldControl(true);
    for (const float notches : {-1, 1, 1, 1, -1}) TurnWheel(At(40), notches);
    EXPECT_EQ(Cell(40), "Default_Full Warp_In=2 | Normal Rnd");
}

TEST_F(PaintingTest, DropArrowsDecideWhetherRowFlagsAreSaved) {
    Click(*Named("FoodDropSpawn").Children()[3]);
    Click(Named("KEY"));
    // From here the row toggles stand for the other side, so the click on index 8 ends up in
    // defaultSpawnLineY.
    Click(Named("ToggleSwitch"));
    Click(*Named("DefaultDropSpawn").Children()[8]);
    for (const DROP_DIR side : {DROP_DIR::L, DROP_DIR::D}) {
        Pick(CompManager::GetDropComp(side));
        Paint({5});
    }
    Pick(CompManager::GetEtcComp(EtcType::Focus));
    Paint({7, 8});
    Erase(7);
    Click(Named("Save"));

    Stage saved = DataManager::LoadStageDraft(kUnusedStage);
    // L was painted before D, yet the saved order is D, U, L, and U is listed without having been
    // painted.
    EXPECT_THAT(saved.DropDirs[5], ElementsAre(DROP_DIR::D, DROP_DIR::U, DROP_DIR::L));
    EXPECT_THAT(saved.focus, ElementsAre(8));
    EXPECT_TRUE(saved.isUseGravity);
    EXPECT_THAT(saved.foodSpawnLine, ElementsAre(1, 1, 1, 0, 1, 1, 1, 1, 1));
    EXPECT_EQ(saved.KeySpawnLine, Stage::kEveryLine);
    EXPECT_THAT(saved.defaultSpawnLineY.value(), ElementsAre(1, 1, 1, 1, 1, 1, 1, 1, 0));

    // Cell 5 was the only one given arrows. After this erase the gravity flag is off and the
    // optional row flags are dropped, though no toggle was clicked again.
    Pick(CompManager::GetDropComp(DROP_DIR::U));
    Erase(5);
    Click(Named("Save"));
    saved = DataManager::LoadStageDraft(kUnusedStage);
    EXPECT_FALSE(saved.isUseGravity);
    EXPECT_FALSE(saved.defaultSpawnLineY);
}

}  // namespace
}  // namespace crumbtrail
