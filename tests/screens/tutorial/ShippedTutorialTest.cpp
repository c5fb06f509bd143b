/*
 * Plays through the lessons that ship with the game, stage by stage, doing on each page what the
 * page asks. The fixture starts without lessons, so the constructor loads the shipped ones, and
 * Follow then tells from the cells marked for touch whether a page wants the next button, a tap or
 * a swap.
 */
#include <fmt/core.h>

#include "foundation/stage/DataManager.h"
#include "foundation/tables/TableDataManager.h"
#include "pieces/collectables/JellyMon.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/system/Files.h"
#include "screens/stage/StageScreenFixture.h"
#include "screens/tutorial/TutorialManager.h"

namespace crumbtrail {
namespace {

class ShippedTutorialTest : public StageScreenFixture {
protected:
    ShippedTutorialTest() {
        // The fixture starts the game without lessons.
        const auto file = Resources::Root() / "Data/Tutorial.txt";
        Tutorial().List_TutoInfo = FromJson<std::vector<TutorialInfo>>(ReadWholeFile(file).value());
    }

    static TutorialManager& Tutorial() { return *TutorialManager::Instance; }

    static void FillTheMonster() {
        for (const Board* cell : Match().m_ListBoard) {
            // A null piece gives a null cast, so empty cells are passed over.
            if (auto* monster = dynamic_cast<JellyMon*>(cell->m_Item)) monster->CopyJellyMon(99);
        }
    }

    /// Waits for the page and does what it asks.
    void Follow(const TutorialInfo& page) {
        std::vector<CellAt> touched;
        for (const BoardInfo& hole : page.List_MaskBoard) {
            if (hole.touch) touched.emplace_back(hole.coordinate[0], hole.coordinate[1]);
        }
        // The page with a single cell to touch waits for a full monster, so the monster has to be
        // filled before the wait, not after.
        if (touched.size() == 1) FillTheMonster();
        // CurrentInfo points into List_TutoInfo, so the list must stay as it is while a lesson
        // runs.
        ASSERT_TRUE(
            WaitUntil([&] { return Tutorial().Root->IsActive() && Tutorial().CurrentInfo == &page; }));
        Wait(0.4f);
        EXPECT_TRUE(Says(LocalText(page.m_TextTableIndex)));
        ExpectTextsFit();
        Picture(fmt::format("lesson-{:03}-{}", page.m_Stage, page.m_Page));
        if (touched.empty()) {
            Tap("Btn_Next");
        } else if (touched.size() == 1) {
            Click(Tutorial().Finger->Object());
        } else {
            Swap(touched[0], touched[1]);
        }
        ASSERT_TRUE(
            WaitUntil([&] { return !Tutorial().Root->IsActive() || Tutorial().CurrentInfo != &page; }));
    }
};

TEST_F(ShippedTutorialTest, EveryLessonCanBeFollowedToItsEnd) {
    const std::vector<TutorialInfo>& pages = Tutorial().List_TutoInfo;
    ASSERT_NE(Tutorial().GetTutorialInfo(323, 11), nullptr);
    for (auto page = pages.begin(); page != pages.end();) {
        const int number = page->m_Stage;
        SCOPED_TRACE(number);
        Enter(DataManager::LoadStage(number), number);
        // Pages of one stage follow each other in the list. An ASSERT in Follow only returns from
        // Follow, so the macro is what ends the test.
        for (; page != pages.end() && page->m_Stage == number; ++page) ASSERT_NO_FATAL_FAILURE(Follow(*page));
        ASSERT_TRUE(WaitUntil([] { return !Tutorial().isTutorial; }));
    }
}

}  // namespace
}  // namespace crumbtrail
