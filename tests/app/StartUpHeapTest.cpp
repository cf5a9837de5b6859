#include "StartUpHeap.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

long MinorFaultsOfThisThread() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// What the window's thread does after the reserve: small blocks, each written at once.
TEST(StartUpHeapTest, BlocksTakenFromTheReserveCostNoPageFaults) {
    const StartUpHeap heap = StartUpHeap::Reserve();
    if (heap.Size() == 0) {
        StartUpHeap::Release();
        GTEST_SKIP() << "the C library or a sanitizer's allocator offers no heap controls";
    }
    EXPECT_GE(heap.Size(), 1024 * 1024);
    heap.FaultIn();

    constexpr std::size_t BlockBytes = 1000;
    std::vector<void*> blocks;
    blocks.reserve(512);
    const long before = MinorFaultsOfThisThread();
    for (int i = 0; i < 512; ++i) {
        blocks.push_back(std::malloc(BlockBytes));
        std::memset(blocks.back(), 0x5a, BlockBytes);
    }
    const long faults = MinorFaultsOfThisThread() - before;
    for (void* block : blocks) {
        std::free(block);
    }
    StartUpHeap::Release();
    // Half a mebibyte written: 125 pages would each fault without the reserve.
    EXPECT_LT(faults, 8);
}

} // namespace
