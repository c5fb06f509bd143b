/*
 * Checks clips and the components that play them, from the length a clip claims down to the bytes
 * a sound card would receive. Clip lengths are compared with what the sox program measures, and a
 * source is followed through game time with the fixture's recorded plays as witness. The last two
 * tests open a device through SDL, whose driver they choose by environment variables set
 * beforehand.
 */
#include <thread>

#include <gmock/gmock.h>

#include "platform/audio/AudioSource.h"
#include "platform/system/MissingAssets.h"
#include "support/SceneTest.h"
#include "support/ScopedVariable.h"
#include "support/ScratchFolder.h"

namespace crumbtrail {
namespace {

using AudioTest = SceneTest;

// With -D sox prints the duration in seconds, and the shell puts it in a file for stof to parse.
// An empty answer would make stof throw.
float LengthBySox(const AudioClip& clip) {
    const ScratchFolder folder;
    const std::string answer = folder.Path() / "length";
    EXPECT_EQ(std::system(fmt::format("sox --info -D '{}' >'{}'", clip.file, answer).c_str()), 0);
    return std::stof(ReadWholeFile(answer).value());
}

TEST_F(AudioTest, ClipsKnowTheirLengthAndAMissingOneIsLoggedOnce) {
    for (const char* name : {"bomb", "intro_bgm"}) {
        const AudioClip* clip = AudioClip::Find(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_NEAR(clip->length, LengthBySox(*clip), 0.001) << name;
    }
    EXPECT_EQ(AudioClip::Find("no such clip"), nullptr);
    // The second miss must add neither another error nor another missing asset.
    EXPECT_EQ(AudioClip::Find("no such clip"), nullptr);
    EXPECT_EQ(m_Errors.size(), 1u);
    EXPECT_THAT(TakeMissingAssets(), testing::ElementsAre("clip \"no such clip\""));
}

TEST_F(AudioTest, ASourcePlaysForTheClipsLengthOrLoopsUntilItIsDeactivated) {
    const AudioClip clip{.name = "beep", .length = 0.5f};
    AudioSource& source = Root().AddChild("Source").Add<AudioSource>();
    source.Play(clip, false, 1);
    Wait(0.45f);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.1f);
    EXPECT_FALSE(source.IsPlaying());

    source.Play(clip, true, 1);
    Wait(2);
    EXPECT_TRUE(source.IsPlaying());
    source.Object().SetActive(false);
    // Play 0 ran out by itself and was not stopped; play 1 is the loop that deactivation cut off.
    EXPECT_FALSE(m_Audio->played.at(0).stopped);
    EXPECT_TRUE(m_Audio->played.at(1).stopped);
}

TEST_F(AudioTest, EffectsAndMusicReachTheSoundCard) {
    for (const char* name : {"bomb", "intro_bgm"}) {
        // This driver writes to a file what a sound card would get.
        const ScratchFolder folder;
        const std::string output = folder.Path() / "samples";
        const ScopedVariable driver("SDL_AUDIODRIVER", "disk"), file("SDL_DISKAUDIOFILE", output);
        // Silence may be written as zero bytes, so a file that has grown proves nothing. A byte
        // other than zero counts as sound.
        const auto heard = [&] {
            return ReadWholeFile(output)->find_first_not_of('\0') != std::string::npos;
        };

        const std::unique_ptr<AudioDevice> device = OpenAudioDevice();
        EXPECT_FALSE(heard());
        device->Play(*AudioClip::Find(name), false, 1);
        // Playback runs in real time, so this polls for up to about ten seconds.
        for (int i = 0; i < 1000 && !heard(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(heard()) << name;
    }
}

TEST_F(AudioTest, WithoutASoundCardTheGameIsSilent) {
    const ScopedVariable driver("SDL_AUDIODRIVER", "none of them");
    EXPECT_EQ(OpenAudioDevice()->Play(*AudioClip::Find("bomb"), false, 1), Voice::None);
    EXPECT_EQ(LogCount("no audio device"), 1);
}

}  // namespace
}  // namespace crumbtrail
