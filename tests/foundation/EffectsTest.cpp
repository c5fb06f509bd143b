/*
 * Checks that effects end by themselves and begin afresh on their next use, on scene time that the
 * tests move forward with Wait. Two prefabs build a particle effect and a frame animation; the
 * tests take them from a pool, start them with Play and expect them to be inactive once their time
 * is over. The other tests switch an object off and on, because a second showing must not inherit
 * a position, a scroll offset or text from the first.
 */
#include <gmock/gmock.h>

#include "foundation/effects/AddUITextList.h"
#include "foundation/effects/ParticleManager.h"
#include "foundation/effects/SmallEffects.h"
#include "foundation/effects/SprAnimManager.h"
#include "foundation/pool/ObjectPool.h"
#include "platform/draw/ParticleSystem.h"
#include "platform/draw/SpriteAnimation.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextList.h"
#include "support/SceneTest.h"

namespace crumbtrail {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The systems last 1 + 0.5 = 1.5 and 0.5 + 1.5 = 2 seconds, so the one with the shorter duration
// is the last to finish. Judging by duration alone would free the effect too early.
const Prefab kCrumbs("Crumbs", [](SceneObject& object) {
    auto& effect = object.Add<ParticleManager>();
    effect.m_ImageTotalCnt = 8;
    effect.m_ImageBundleCnt = 2;
    effect.AddSystem({.frames = std::vector<Sprite>(8), .duration = 1, .lifetime = 0.5f});
    // The gap keeps its place in the list, so the system added after it stands at place 2, and
    // code that walks the list has to expect null.
    effect.m_ListParticle.push_back(nullptr);
    effect.AddSystem({.frames = std::vector<Sprite>(8), .duration = 0.5f, .lifetime = 1.5f});
});

const Prefab kBlink("Blink", [](SceneObject& object) {
    object.Add<SpriteRenderer>();
    // Five frames at 10 a second last 0.5 seconds, which the test brackets with checks at 0.45 and
    // 0.6.
    object.Add<SpriteAnimation>(std::vector<Sprite>(5), 10.f, false);
    object.Add<SprAnimManager>();
});

class EffectsTest : public SceneTest {
protected:
    /// The first frame and the number of frames of each system.
    static std::vector<std::pair<int, int>> Frames(const ParticleManager& effect) {
        std::vector<std::pair<int, int>> frames;
        for (const ParticleSystem* system : effect.m_ListParticle) {
            if (system) frames.emplace_back(system->FirstFrame(), system->FrameCount());
        }
        return frames;
    }

    ObjectPool& m_Pool = Root().AddChild("Pool").Add<ObjectPool>();
};

TEST_F(EffectsTest, ParticlesReturnWhenTheLongestSystemIsOver) {
    ParticleManager& effect = *m_Pool.GetObject<ParticleManager>(kCrumbs, Root());
    effect.Play({1, 2, 0}, 0);
    EXPECT_EQ(effect.Object().Position(), Vec3(1, 2, -2));
    Wait(1.9f);
    EXPECT_TRUE(effect.Object().IsActive());
    Wait(0.15f);
    EXPECT_FALSE(effect.Object().IsActive());
}

TEST_F(EffectsTest, ParticlesTakeTheFramesOfTheirBundleOrATint) {
    ParticleManager& effect = *m_Pool.GetObject<ParticleManager>(kCrumbs, Root());
    // By texture index; the last system sits two places after the first.
    const std::pair<int, std::vector<std::pair<int, int>>> kFixed[] = {
        {1, {{2, 1}, {4, 1}}},
        {-1, {{-2, 1}, {0, 1}}},  // What a colourless piece asks for.
        {3, {{6, 1}, {8, 1}}},
    };
    // The first frame is the index times the bundle of 2, plus the system's place: index 3 gives 6
    // + 0 and 6 + 2, index -1 gives -2 + 0 and -2 + 2.
    for (const auto& [index, frames] : kFixed) {
        effect.Play({}, index);
        EXPECT_THAT(Frames(effect), testing::ElementsAreArray(frames)) << index;
    }
    EXPECT_THAT(m_Errors, testing::IsEmpty());
    // Here the last system would need 4 * 2 + 2 = 10, beyond the total of 8, so it is reported and
    // falls back to its bare place, 2. The first one's 8 is still accepted.
    effect.Play({}, 4);
    EXPECT_THAT(Frames(effect), ElementsAre(Pair(8, 1), Pair(2, 1)));
    EXPECT_THAT(m_Errors, ElementsAre("이펙트 index보다 이미지가 적다!Crumbs"));

    // With random images the place no longer counts: both systems get m_ImageRandomCnt frames from
    // 3 * 2 = 6. Index 4 leaves no room for two frames from 8, so each system reports it and gets
    // one.
    effect.m_ImageRandom = true;
    effect.m_ImageRandomCnt = 2;
    effect.Play({}, 3);
    EXPECT_THAT(Frames(effect), ElementsAre(Pair(6, 2), Pair(6, 2)));
    effect.Play({}, 4);
    EXPECT_THAT(Frames(effect), ElementsAre(Pair(8, 1), Pair(8, 1)));
    EXPECT_EQ(m_Errors.size(), 3u) << "once for each system";

    effect.Play({}, Color::Hex(0xFF8000));
    EXPECT_EQ(effect.m_ListParticle.back()->m_Settings.color, Color::Hex(0xFF8000));
    EXPECT_EQ(m_Errors.size(), 3u);
}

TEST_F(EffectsTest, AFrameAnimationPlaysInFullAtEveryUse) {
    for (int use = 0; use < 2; ++use) {
        // The copy freed in the first round is taken again in the second, so its animation has to
        // start over from the first frame.
        SprAnimManager& effect = *m_Pool.GetObject<SprAnimManager>(kBlink, Root());
        effect.Play({});
        Wait(0.45f);
        EXPECT_TRUE(effect.Object().IsActive());
        Wait(0.15f);
        EXPECT_FALSE(effect.Object().IsActive());
    }
}

TEST_F(EffectsTest, AnInterruptedShakeStillEndsWhereItBegan) {
    SceneObject& object = Root().AddChild("Truck", {10, 20});
    object.Add<Shake>();
    Wait(1);
    // Switched off in mid-shake, the object may be away from its starting point. The new shake
    // must still end at (10, 20), not at the spot where it was interrupted.
    object.SetActive(false);
    object.SetActive(true);
    Wait(1);
    EXPECT_NE(object.LocalPosition(), Vec3(10, 20, 0));
    Wait(0.3f);
    EXPECT_EQ(object.LocalPosition(), Vec3(10, 20, 0));
}

TEST_F(EffectsTest, ListedObjectsAppearInTurnEachTime) {
    SceneObject& row = Root().BuildChild("Row", [](SceneObject& object) {
        object.Add<ObjectControl>().m_ListObj = {&object.AddChild("A"), nullptr, &object.AddChild("B"),
                                                 &object.AddChild("C")};
    });
    const SceneObject& last = *row.FindChild("C");
    for (int showing = 0; showing < 2; ++showing) {
        Wait(0.15f);
        EXPECT_TRUE(row.FindChild("B")->IsActive());
        EXPECT_FALSE(last.IsActive());
        Wait(0.1f);
        EXPECT_TRUE(last.IsActive());
        // Switching the row off and on has to hide C again and restart the sequence, or the second
        // round would find C active too early.
        row.SetActive(false);
        row.SetActive(true);
    }
}

TEST_F(EffectsTest, ATextListScrollsAndReopensAtTheTopWithItsTextOnce) {
    std::string terms;
    // Forty sentences overflow the 300 high list, so that the drag has something to scroll.
    for (int i = 0; i < 40; ++i) terms += "Every crumb counts. ";
    SceneObject& page = AddCanvas().BuildChild("Terms", [&terms](SceneObject& object) {
        TextList::AddTo(object, {400, 300}, {}, 1).m_Label.SetText(terms);
        object.Add<AddUITextList>();
    });
    const TextList& list = *page.Get<TextList>();
    DragPointer({0, -100}, {0, 100});
    EXPECT_GT(list.m_Scroll.Offset(), 0);

    page.SetActive(false);
    page.SetActive(true);
    EXPECT_EQ(list.m_Scroll.Offset(), 0);
    // Showing the page again must not append the text to what the label already holds.
    EXPECT_EQ(list.m_Label.Text(), terms);
}

}  // namespace
}  // namespace crumbtrail
