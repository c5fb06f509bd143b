/*
 * Checks the sound manager against a recording audio device, whose list of played sounds keeps the
 * stopped ones too. Effects are limited to one start per clip and frame and are dropped when the
 * sources run out; music loops, changes by fading out and then in, and must obey the latest
 * request. Time moves only by Step and Wait, so the checks can look into the middle of a fade.
 */
#include <map>

#include <gmock/gmock.h>

#include "foundation/save/SecurityPlayerPrefs.h"
#include "foundation/sound/ClipList.h"
#include "foundation/sound/SoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/system/Files.h"
#include "support/SceneTest.h"

namespace crumbtrail {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::IsEmpty;
using testing::Lt;
using testing::Pair;

/// A clip and its volume.
using Heard = std::pair<std::string, float>;

class SoundManagerTest : public SceneTest {
protected:
    SoundManagerTest() { StartGame(); }

    // Restart replaces the scene, so m_Sound has to be set again each time. The stored preferences
    // live on, which lets a test change them and start anew.
    void StartGame() {
        Restart();
        m_Sound = &Root().AddChild("Sound").Add<SoundManager>(GameClipList());
    }

    std::vector<Heard> Music() const {
        std::vector<Heard> music;
        for (const auto& sounding : m_Audio->played) {
            // Effects do not loop, so this leaves the music. A piece faded to volume 0 but never
            // stopped is still listed, which exposes a source that was not released.
            if (sounding.loop && !sounding.stopped) music.emplace_back(sounding.clip, sounding.volume);
        }
        return music;
    }

    SoundManager* m_Sound = nullptr;
};

TEST_F(SoundManagerTest, EveryClipThatTheGameNamesSoundsUnlikeTheOthers) {
    std::map<std::string, std::string> nameBySound;
    for (const AudioClip* clip : GameClipList()) {
        ASSERT_NE(clip, nullptr);  // The missing name is reported when the test ends.
        // The map is keyed by the bytes of the file, so emplace fails when two names lead to
        // identical files, and `same` then points to the earlier name.
        const auto [same, isNew] = nameBySound.emplace(ReadWholeFile(clip->file).value(), clip->name);
        EXPECT_TRUE(isNew) << clip->name << " is the same sound as " << same->second;
    }
}

TEST_F(SoundManagerTest, AnEffectStartsAtMostOnceAFrame) {
    // Until the first frame the clock stands at 0, the time that every clip counts as last started at.
    PlayEffect("bomb");
    EXPECT_EQ(m_Audio->Count("bomb"), 0);

    Step();
    PlayEffect("bomb");
    PlayEffect("bomb");
    // The limit holds for each clip by itself, so the coin starts in the same frame as the bomb.
    PlayEffect("coin");
    Step();
    PlayEffect("bomb");
    EXPECT_EQ(m_Audio->Count("bomb"), 2);
    EXPECT_EQ(m_Audio->Count("coin"), 1);
}

TEST_F(SoundManagerTest, TheStoredSwitchesSilenceIt) {
    // The switches are stored before the restart, so that the new manager finds them when it
    // starts.
    SecurityPlayerPrefs::SetBool("isBGM", false);
    SecurityPlayerPrefs::SetBool("isEffect", false);
    StartGame();
    PlayEffect("bomb");
    m_Sound->PlayBGM("intro_bgm");
    Wait(1);
    EXPECT_THAT(m_Audio->played, IsEmpty());
}

TEST_F(SoundManagerTest, WithEverySourceBusyAnEffectIsDroppedButMusicPlays) {
    Step();
    // This asks once more than there are sources, in separate frames because of the limit of one
    // start a frame. The last request finds them all busy and is dropped.
    for (int i = 0; i <= m_Sound->MaxSound; ++i) {
        PlayEffect("clear");
        Step();
    }
    EXPECT_EQ(std::ssize(m_Audio->played), m_Sound->MaxSound);
    m_Sound->PlayBGM("intro_bgm", true, false);
    // Without a fade the music has its full volume at once.
    EXPECT_THAT(Music(), ElementsAre(Pair("intro_bgm", 1)));
    EXPECT_EQ(LogCount("MaxSound"), 2);

    // By now the effects have ended and freed their sources.
    Wait(10);
    PlayEffect("coin");
    EXPECT_EQ(m_Audio->Count("coin"), 1);
}

TEST_F(SoundManagerTest, MusicFadesOutAndInAndIsNotRestarted) {
    m_Sound->PlayBGM("intro_bgm");
    Wait(0.55f);
    EXPECT_THAT(Music(), ElementsAre(Pair("intro_bgm", 1)));
    // Asking for the piece that is already playing must not begin a fade.
    m_Sound->PlayBGM("intro_bgm");
    EXPECT_FALSE(m_Sound->isFading);

    m_Sound->PlayBGM("play_bgm1");
    // The old piece takes 0.5 seconds to fade out and the new one then 0.5 to fade in. So at 0.25
    // the old one is half faded, at 0.75 the new one is rising, and at 1.05 it is at full volume.
    // The two never sound together.
    Wait(0.25f);
    EXPECT_THAT(Music(), ElementsAre(Pair("intro_bgm", AllOf(Gt(0), Lt(1)))));
    Wait(0.5f);
    EXPECT_THAT(Music(), ElementsAre(Pair("play_bgm1", AllOf(Gt(0), Lt(1)))));
    EXPECT_TRUE(m_Sound->isFading);
    Wait(0.3f);
    EXPECT_THAT(Music(), ElementsAre(Pair("play_bgm1", 1)));
    EXPECT_FALSE(m_Sound->isFading);

    // An unknown name still ends the present piece; nothing follows it and the log notes the
    // missing clip.
    m_Sound->PlayBGM("no such tune");
    Wait(0.55f);
    EXPECT_THAT(Music(), IsEmpty());
    EXPECT_EQ(LogCount("clip이 없습니다."), 1);
}

// Left to run its course beside a later request, a fade would stop the music asked for after it began, or
// start music after a stop, and the music that it faded would loop on unheard, holding its source for good.
TEST_F(SoundManagerTest, TheLastRequestWinsOverAFadeUnderWay) {
    using Request = void (*)(SoundManager&);
    const Request fadeOut = [](SoundManager& sound) { sound.StopBGM(true); };
    const Request stop = [](SoundManager& sound) { sound.StopBGM(false); };
    const Request intro = [](SoundManager& sound) { sound.PlayBGM("intro_bgm"); };
    const Request play = [](SoundManager& sound) { sound.PlayBGM("play_bgm1"); };
    // Each case has the first request, the one that interrupts it, and the music expected in the
    // end. In the second case the piece being faded out is wanted again and has to come back to
    // full volume.
    const std::tuple<Request, Request, std::vector<Heard>> kCases[] = {
        {fadeOut, play, {{"play_bgm1", 1}}},
        {fadeOut, intro, {{"intro_bgm", 1}}},
        {play, intro, {{"intro_bgm", 1}}},
        {play, fadeOut, {}},
        {play, stop, {}},
    };
    for (const auto& [first, second, music] : kCases) {
        intro(*m_Sound);
        // Two seconds outlast a full change of 0.5 out and 0.5 in, so no fade from the previous
        // case reaches into this one.
        Wait(2);
        first(*m_Sound);
        // At 0.2 seconds the fade out of the first request is still under way.
        Wait(0.2f);
        second(*m_Sound);
        Wait(2);
        EXPECT_EQ(Music(), music);
        EXPECT_FALSE(m_Sound->isFading);
    }
}

}  // namespace
}  // namespace crumbtrail
