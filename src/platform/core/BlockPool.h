#pragma once

#include <cstddef>
#include <new>

namespace crumbtrail {

/// Small blocks of memory that are handed back wait for the next request of their size, so that what starts
/// and ends every frame (routines, tweens) does not go to the system each time. Each thread keeps its own
/// blocks, and keeps them until it ends. Under the address sanitizer every block goes to the system, so that
/// it still sees a block that is used after its end.
class BlockPool {
public:
    static void* Take(std::size_t size);
    static void Give(void* block, std::size_t size) noexcept;

    /// Blocks of up to this size are kept; larger ones go to the system.
    static constexpr std::size_t kLargest = 2048;
};

/// For the containers and shared pointers that the game makes and drops every frame.
template <typename T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() = default;
    template <typename U>
    PoolAllocator(const PoolAllocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(BlockPool::Take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { BlockPool::Give(block, count * sizeof(T)); }

    template <typename U>
    bool operator==(const PoolAllocator<U>& /*other*/) const noexcept {
        return true;
    }
};

}  // namespace crumbtrail
