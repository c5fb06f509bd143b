/*
 * Checks that preferences survive crashes, full disks and damaged files. Writes are held in memory
 * and reach the SQLite file together at a commit, which the frame loop makes in the first test and
 * the others make by hand. AfterACrash shows what is on the disk at a given moment by opening a
 * copy of the folder. The copy is needed because a store keeps its folder to itself while it is
 * open.
 */
#include <gmock/gmock.h>

#include "platform/storage/PreferenceStore.h"
#include "platform/system/FatalError.h"
#include "support/FileSizeLimit.h"
#include "support/SceneTest.h"
#include "support/ScratchFolder.h"

namespace crumbtrail {
namespace {

namespace fs = std::filesystem;
using Entries = std::map<std::string, std::string, std::less<>>;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferenceStoreTest : public SceneTest {
protected:
    /// What the next run would find if this one were killed now.
    Entries AfterACrash() const {
        const ScratchFolder copy;
        fs::copy(m_Folder.Path(), copy.Path());
        return PreferenceStore(copy.Path()).Entries();
    }

    ScratchFolder m_Folder;
    // Built from m_Folder, which must be declared before it.
    const fs::path m_File = m_Folder.Path() / "prefs.sqlite3";
};

TEST_F(PreferenceStoreTest, TheWritesOfAFrameReachTheDiskTogetherEvenAroundASave) {
    m_Devices.preferences = std::make_shared<PreferenceStore>(m_Folder.Path());
    // The runtime takes up the new store here, so from now on each Step commits it.
    Restart();
    PreferenceStore& store = *m_Devices.preferences;
    store.SetString("old", "1");
    Step();

    // The length is given because the text holds a zero byte, at which a plain literal would end:
    // four letters, the zero, a space and three bytes of Korean make 9.
    const std::string awkward("it's\0 빵", 9);
    store.DeleteAll();
    store.SetString("gold", "0");
    store.Save();
    // Quotes and brackets in a key must be stored as text and not be read as SQL.
    store.SetString("hammer'); --", awkward);
    // Even after Save the disk shows the state before this frame, not one with the old entries
    // deleted and half of the new ones written.
    EXPECT_EQ(AfterACrash(), (Entries{{"old", "1"}}));
    Step();
    EXPECT_EQ(AfterACrash(), (Entries{{"gold", "0"}, {"hammer'); --", awkward}}));

    // After a save the main file holds everything by itself.
    const ScratchFolder copy;
    fs::copy(m_File, copy.Path());
    EXPECT_EQ(PreferenceStore(copy.Path()).Entries(), store.Entries());
}

TEST_F(PreferenceStoreTest, AFailedCommitKeepsTheLastGoodStateAndIsTriedAgain) {
    PreferenceStore store(m_Folder.Path());
    store.SetString("gold", "1");
    store.Commit();

    store.SetString("gold", "2");
    // Large enough to run into the file size limit below, so the commit fails as on a full disk.
    store.SetString("large", std::string(200'000, 'x'));
    {
        const FileSizeLimit full;
        for (int frame = 0; frame < 200; ++frame) store.Commit();
    }
    // Two hundred failed commits give one message, not one for each frame.
    EXPECT_THAT(m_Errors, testing::ElementsAre(HasSubstr("cannot save, will try again")));
    EXPECT_EQ(AfterACrash(), (Entries{{"gold", "1"}}));
    // The store itself keeps the newer value, so a later commit can still write it.
    EXPECT_EQ(store.GetString("gold"), "2");

    // The next attempt need not come with the very first commit, so it gets a hundred.
    for (int frame = 0; frame < 100; ++frame) store.Commit();
    EXPECT_TRUE(AfterACrash() == store.Entries());
}

TEST_F(PreferenceStoreTest, ADamagedFileIsSetAsideAndNeverOverwritten) {
    {
        // The store is closed at the end of the block, which frees the folder for the stores
        // opened further on.
        PreferenceStore store(m_Folder.Path());
        for (int i = 0; i < 500; ++i) store.SetString(std::to_string(i), std::string(50, 'v'));
        store.Commit();
    }
    const std::string good = ReadWholeFile(m_File).value();
    // The damages are a file that is no database, one cut in half, and one with 4096 bytes
    // overwritten from offset 8192 on, whose beginning is still good.
    const std::string damages[] = {"these are not the bytes of a database", good.substr(0, good.size() / 2),
                                   std::string(good).replace(8192, 4096, 4096, '\xFF')};
    for (const std::string& damaged : damages) {
        m_Folder.Write("prefs.sqlite3", damaged);
        PreferenceStore store(m_Folder.Path());
        EXPECT_TRUE(store.Entries().empty());
        store.SetString("gold", "1");
        store.Commit();
        EXPECT_EQ(AfterACrash(), (Entries{{"gold", "1"}}));
    }
    for (int number = 1; const std::string& damaged : damages) {
        // The files set aside are numbered from 1 in the order of the damages, so a later one must
        // not replace an earlier one.
        EXPECT_TRUE(ReadWholeFile(fmt::format("{}.damaged-{}", m_File.string(), number++)) == damaged);
    }
    EXPECT_EQ(m_Errors.size(), 3u);
    EXPECT_THAT(m_Errors, testing::Each(HasSubstr("the save is damaged")));
}

TEST_F(PreferenceStoreTest, AFolderInUseOrUnwritableIsRefused) {
    // ThrowsMessage needs something to call, so this returns a function that opens the store. It
    // copies the path, as the argument may be a temporary.
    const auto open = [](const fs::path& folder) { return [folder] { PreferenceStore store(folder); }; };
    {
        const PreferenceStore first(m_Folder.Path());
        EXPECT_THAT(open(m_Folder.Path()), ThrowsMessage<FatalError>(HasSubstr("another game")));
    }
    // The first store is closed by now, so the same folder must open again.
    EXPECT_NO_THROW(open(m_Folder.Path())());
    // The parent is a file, so no folder can be made in it, and "/proc" takes no new files.
    EXPECT_THAT(open(m_File / "saves"), ThrowsMessage<FatalError>(HasSubstr("cannot save in")));
    EXPECT_THAT(open("/proc"), ThrowsMessage<FatalError>(HasSubstr("cannot save in")));
}

}  // namespace
}  // namespace crumbtrail
