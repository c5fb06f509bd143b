/*
 * Keeps a list of waiting blocks for each 32-byte step of size and hands larger requests straight
 * to the system. Give pushes a block on the list from which Take pops, so both must be told the
 * same size.
 */
#include "platform/core/BlockPool.h"

#include <array>

namespace crumbtrail {

#ifdef __SANITIZE_ADDRESS__

void* BlockPool::Take(std::size_t size) {
    return ::operator new(size);
}

void BlockPool::Give(void* block, std::size_t /*size*/) noexcept {
    ::operator delete(block);
}

#else

namespace {

constexpr std::size_t kStep = 32;
constexpr std::size_t kSizes = BlockPool::kLargest / kStep;

/// A block that waits holds the next one of its size.
struct FreeBlock {
    FreeBlock* next;
};

/// By size, rounded up to a step.
thread_local constinit std::array<FreeBlock*, kSizes> t_Free{};

std::size_t SizeClass(std::size_t size) {
    // 1 to 32 give class 0, 33 gives 1 and 2048 gives 63, the last list.
    return size == 0 ? 0 : (size - 1) / kStep;
}

}  // namespace

void* BlockPool::Take(std::size_t size) {
    if (size > kLargest) return ::operator new(size);
    const std::size_t sizeClass = SizeClass(size);
    if (FreeBlock* block = t_Free[sizeClass]) {
        t_Free[sizeClass] = block->next;
        return block;
    }
    // Takes the whole step, so the block later fits any size of its class.
    return ::operator new((sizeClass + 1) * kStep);
}

void BlockPool::Give(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size > kLargest) return ::operator delete(block);
    const std::size_t sizeClass = SizeClass(size);
    // The link lies in the block itself, over whatever it held.
    t_Free[sizeClass] = new (block) FreeBlock{t_Free[sizeClass]};
}

#endif

}  // namespace crumbtrail
