/*
 * Checks that the player is told about a save that is damaged or can no longer be written, once
 * for each occurrence. Both tests use a real folder: one puts a broken database there before the
 * launch, the other limits the file size during play.
 */
#include <fmt/core.h>

#include "foundation/tables/TableDataManager.h"
#include "screens/map/MapTest.h"
#include "support/FileSizeLimit.h"

namespace crumbtrail {
namespace {

constexpr int kSetAsideText = 640;
constexpr int kCannotWriteText = 642;

/// The game on a save in a real folder.
class SaveTroubleTest : public MapTest {
protected:
    void ExpectNotice(const std::string& text) {
        ASSERT_TRUE(WaitForPopup(Popup::Notice));
        EXPECT_TRUE(Says(text));
        ExpectTextsFit();
        Tap("OK");
        ASSERT_TRUE(WaitForPopup(-1));
    }

    // The folder lives as long as the fixture, so files written before the launch can still be
    // read at the end.
    ScratchFolder m_Folder;
};

TEST_F(SaveTroubleTest, ADamagedSaveIsToldOnceThePlayerCanRead) {
    m_Folder.Write("prefs.sqlite3", "these are not the bytes of a database");
    UseDataFolder(m_Folder.Path());
    const ScratchFolder data;
    data.Write("Tutorial.txt", "[]");
    // With an empty list of tutorials, none can get in the way of the pop-ups awaited below.
    const ResourceOverlay noTutorial(data.Path(), "Data/");

    // A fresh start goes straight into the first stage; the notice waits for its first pop-up to close.
    Launch();
    CloseMissionPop();
    ASSERT_TRUE(WaitForPopup(Popup::Notice));
    Picture("save_set_aside");
    ExpectNotice(fmt::format(fmt::runtime(LocalText(kSetAsideText)), "prefs.sqlite3.damaged-1"));
    Wait(3);
    EXPECT_EQ(Popups().Top(), -1) << "told twice";
    // The damaged file was renamed with its bytes intact, not deleted.
    EXPECT_EQ(ReadWholeFile(m_Folder.Path() / "prefs.sqlite3.damaged-1"),
              "these are not the bytes of a database");
}

TEST_F(SaveTroubleTest, ProgressThatStopsReachingTheDiskIsToldOnceEachTimeItStops) {
    UseDataFolder(m_Folder.Path());
    EnterMapAt(3);
    EXPECT_EQ(Popups().Top(), -1);
    const std::string told = LocalText(kCannotWriteText);
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        {
            // Writing fails only inside this block. The large value exceeds the limit, and the
            // notice must not return while the trouble lasts.
            const FileSizeLimit full;
            Store().SetString("large", std::string(200'000, 'x'));
            Step();
            ExpectNotice(told);
            Wait(3);
            EXPECT_EQ(Popups().Top(), -1) << "told again while it still fails";
        }
        // The store has to recover before the next round, since only a new failure after a success
        // is told again. Emptying the value makes the next large one a change.
        ASSERT_TRUE(WaitUntil([] { return Store().Trouble() == SaveTrouble::None; }, 3));
        Store().SetString("large", "");
        Step();
    }
}

}  // namespace
}  // namespace crumbtrail
