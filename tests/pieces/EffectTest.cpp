/*
 * Calls the methods of EffectManager directly and judges the effects by what can be seen: pixels
 * that change, and objects that return to the pool. Check does this for one effect at a time, and
 * the fixture has a stage on screen before each test. The remaining tests cover a colour without
 * an entry of its own and a pooled line effect that is used twice.
 */
#include <gmock/gmock.h>

#include "pieces/SpecialsTest.h"
#include "pieces/effects/EffectManager.h"
#include "pieces/effects/LineEffect.h"
#include "platform/draw/Screenshot.h"
#include "platform/draw/SpriteRenderer.h"

namespace crumbtrail {
namespace {

using testing::IsEmpty;

class EffectTest : public SpecialsTest {
protected:
    EffectTest() { Play(StageOf({"..."})); }

    static EffectManager& Effects() { return *EffectManager::Instance; }

    /// Something must show soon after `play`, and be gone and back in the pool a little later.
    void Check(int row, const std::function<void(Vec3)>& play) {
        // Member pointers have no name to print, so this running number tells which effect failed.
        SCOPED_TRACE(testing::Message() << "row " << row);
        // The picture is small because one differing pixel is enough; it must be taken before
        // `play` to have something to differ from.
        const auto look = [] { return Screenshot::Take({90, 160}).image.pixels; };
        const auto before = look();
        play(Cell({4, 4}).GetBoardPos());
        Wait(0.12f);
        EXPECT_TRUE(look() != before);
        Wait(1.5f);
        EXPECT_THAT(NotReturned(), IsEmpty());
        EXPECT_THAT(m_Errors, IsEmpty());
        Match().SetStep(StepType::Wait);  // Puts off the hint.
    }
};

TEST_F(EffectTest, EveryEffectShowsAndGoesBackToThePool) {
    using E = EffectManager;
    // Runs on through the three lists, which are apart because their methods take different
    // arguments. Rows 0 to 15 take a place, 16 to 21 also a colour, and 22 to 35 a number; row 22
    // is WaferEffect.
    int row = 0;
    for (const auto effect : {&E::SwitchEffect, &E::ItemChangeEffect, &E::SpiralEffect, &E::DonutEffect,
                              &E::ChameleonEffect, &E::BigBrustEffect, &E::BlockEffect, &E::BombBigEffect,
                              &E::RainbowX2Effect, &E::CashItemEffect, &E::HammerEffect, &E::SmokeEffect,
                              &E::JamEffect, &E::S_TreeEffect, &E::JewelTreeEffect, &E::MagicColorEffect})
        Check(row++, [&](Vec3 at) { (Effects().*effect)(at); });
    for (const auto effect : {&E::BrustEffect, &E::BrustEffet_NotPiece, &E::LineBombEffect,
                              &E::TimeBombEffect, &E::BombEffect, &E::BonusBombEffect})
        Check(row++, [&](Vec3 at) { (Effects().*effect)(at, ColorType::ORANGE); });
    for (const auto effect :
         {&E::WaferEffect, &E::WaferEffect2, &E::BreadEffect, &E::BreadEffect2, &E::LollyCageEffect,
          &E::LollyCageEffect2, &E::IceCageEffect, &E::IceCreamEffect, &E::CakeEffect, &E::CrackerEffect,
          &E::BottleEffect, &E::BottleEffect2, &E::BottleEffect3, &E::SteleHideEffect})
        Check(row++, [&](Vec3 at) { (Effects().*effect)(at, 5); });
}

TEST_F(EffectTest, AColourThatNoPieceHasIsLoggedOnceAndPlaysWhite) {
    // None must pass without an error, so that the one error found further down belongs to Rnd.
    Effects().BombEffect(Vec3{0}, ColorType::None);
    EXPECT_THAT(m_Errors, IsEmpty());
    Effects().TimeBombEffect(Vec3{0}, ColorType::Rnd);
    EXPECT_THAT(m_Errors, testing::ElementsAre("여기를 타는건 문제 있음!!"));
    EXPECT_EQ(EffectManager::GetColor(ColorType::Rnd), kWhite);
}

TEST_F(EffectTest, ALineEffectShowsNothingOfItsLastUse) {
    LineEffect* line = Effects().GetLineEffect();
    line->LineXEffect(Vec3{0}, ColorType::RED);
    Wait(0.3f);
    // Given back after 0.3 seconds, in the middle of its show, so that anything it leaves running
    // could reach into the next use.
    line->Restore();
    // The rest of the test means something only if the pool hands out the same object again.
    ASSERT_EQ(Effects().GetLineEffect(), line);
    EXPECT_FALSE(line->LineX->IsLive());
    EXPECT_FALSE(line->LineShot1->IsLive());

    line->LineXEffect(Vec3{0}, ColorType::BLUE);
    Wait(0.6f);
    EXPECT_TRUE(line->LineX->IsLive()) << "the first beam's end must not hide the second";
}

}  // namespace
}  // namespace crumbtrail
