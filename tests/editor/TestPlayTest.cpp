#include "editor/EditorFixture.h"
#include "engine/match/MatchManager.h"
#include "platform/storage/PreferenceStore.h"

namespace crumbtrail {
namespace {

using TestPlayTest = EditorFixture;

TEST_F(TestPlayTest, PlaysWhatWasPaintedAndComesBackAnyNumberOfTimes) {
    Open();
    std::size_t componentsAtFirst = 0;
    for (int cell = 0; cell < 3; ++cell) {
        Pick(PanelType::Bread_Block, 2);
        Paint({cell});
        Click(Named("Play"));
        ASSERT_TRUE(WaitUntil(
            [] { return MatchManager::Instance && MatchManager::Instance->m_StageIndex == kUnusedStage; }));
        EXPECT_TRUE(MatchManager::Instance->GetBoard(cell, 0)->GetPanel(PanelType::Bread_Block));
        Wait(1);

        Click(Named("GoToEditor"));
        Step();
        ASSERT_EQ(m_Runtime->SceneName(), "EditorMode");
        EXPECT_EQ(Cell(cell), "Default_Full Bread_Block:2 | None None");
        const std::size_t components = Root().GetAllInChildren<Component>().size();
        if (cell == 0) componentsAtFirst = components;
        EXPECT_EQ(components, componentsAtFirst);
    }
    EXPECT_TRUE(m_Devices.preferences->Entries().empty());
}

}  // namespace
}  // namespace crumbtrail
