#include "StartUpHeap.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

long MinorFaultsOfThisThread() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

char* Break() {
    return static_cast<char*>(sbrk(0));
}

// Frees blocks large enough to make glibc trim the heap where it may.
void AllocateAndFreeLargeBlocks() {
    std::vector<void*> blocks;
    for (int i = 0; i < 6; ++i) {
        blocks.push_back(std::malloc(100 * 1024));
    }
    for (void* block : blocks) {
        std::free(block);
    }
}

class StartUpHeapTest : public testing::Test {
protected:
    void SetUp() override {
        heap_ = StartUpHeap::Reserve();
        if (heap_.Size() == 0) {
            StartUpHeap::Release();
            GTEST_SKIP() << "the C library or a sanitizer's allocator offers no heap controls";
        }
    }
    void TearDown() override { StartUpHeap::Release(); }

    StartUpHeap heap_;
};

// What the window's thread does after the reserve: small blocks, each written at once.
TEST_F(StartUpHeapTest, BlocksTakenFromTheReserveCostNoPageFaults) {
    EXPECT_GE(heap_.Size(), 1024 * 1024);
    heap_.FaultIn();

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
    // Half a mebibyte written: 125 pages would each fault without the reserve.
    EXPECT_LT(faults, 8);
}

// The start-up thread reads every page of the reserve: none may be unmapped under it, not
// even when blocks from before the reserve, next to its spare room, are freed. Once
// released, the heap gives back what it does not use.
TEST(StartUpHeapTrimTest, TheHeapShrinksOnlyOnceReleased) {
    std::vector<void*> earlier;
    for (int i = 0; i < 6; ++i) {
        earlier.push_back(std::malloc(100 * 1024));
    }
    const StartUpHeap heap = StartUpHeap::Reserve();
    char* const reserved = Break();
    for (void* block : earlier) {
        std::free(block);
    }
    if (heap.Size() == 0) {
        StartUpHeap::Release();
        GTEST_SKIP() << "the C library or a sanitizer's allocator offers no heap controls";
    }
    EXPECT_GE(Break(), reserved);

    StartUpHeap::Release();
    AllocateAndFreeLargeBlocks();
    EXPECT_LT(Break(), reserved);
}

} // namespace
