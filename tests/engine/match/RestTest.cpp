#include <cstdlib>
#include <new>

#include "autoplay/library/Moves.h"
#include "engine/StageTest.h"
#include "foundation/stage/DataManager.h"

// Counts every allocation of this program. The address sanitizer brings its own allocator, and nothing is
// counted under it.
#ifndef __SANITIZE_ADDRESS__
namespace {
std::size_t g_Allocations = 0;
}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++g_Allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
#endif

namespace crumbtrail {
namespace {

using Rest = StageTest;

// While the player thinks, the drop arrows wave every few seconds and the hint comes up. None of it may take
// memory, or a long pause would wear on the allocator frame after frame. The second turn is measured, once
// the first has shown what a turn needs.
TEST_F(Rest, ABusyBoardAtRestTakesNoMemory) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "allocations are not counted under the sanitizer";
#else
    Play(DataManager::LoadStage(500));
    Wait(10);
    ASSERT_TRUE(Match().m_HintOffer);
    const autoplay::Move move = autoplay::FindOffers(Match()).front().move;
    Match().m_ListBoard[move.from]->m_Item->OnPress();
    Match().m_ListBoard[move.to]->m_Item->OnEnter();
    Settle();
    ASSERT_TRUE(Match().IsAtRest());
    ASSERT_FALSE(Match().m_HintOffer);

    int errors = 0;
    const std::size_t before = g_Allocations;
    {
        const LogCapture quiet(
            [&errors](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
        Wait(20);
    }
    EXPECT_EQ(g_Allocations - before, 0u);
    EXPECT_EQ(errors, 0);
    EXPECT_TRUE(Match().m_HintOffer) << "the hint should have come up";
    EXPECT_TRUE(Match().IsAtRest());
#endif
}

}  // namespace
}  // namespace crumbtrail
