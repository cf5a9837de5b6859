#include "StartUpHeap.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Resident kibibytes of the heap, from the kernel's account of the process's mappings.
long ResidentHeapKib() {
    std::ifstream maps("/proc/self/smaps");
    bool inHeap = false;
    for (std::string line; std::getline(maps, line);) {
        if (line.find(" [heap]") != std::string::npos) {
            inHeap = true;
        } else if (inHeap && line.rfind("Rss:", 0) == 0) {
            return std::stol(line.substr(4));
        }
    }
    return -1;
}

char* Break() {
    return static_cast<char*>(sbrk(0));
}

// As at the start of a program: the heap with little spare room (another test may have
// left much), so that reserving grows it.
void TrimHeap() {
    malloc_trim(0);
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

// The window's thread then writes into pages that are already there.
TEST(StartUpHeapTest, FaultingInMakesTheWholeReserveResident) {
    TrimHeap();
    const StartUpHeap heap = StartUpHeap::Reserve();
    if (heap.Size() == 0) {
        StartUpHeap::Release();
        GTEST_SKIP() << "the C library or a sanitizer's allocator offers no heap controls";
    }
    EXPECT_GE(heap.Size(), 1024 * 1024);
    const long before = ResidentHeapKib();
    heap.FaultIn();
    // Less the few pages the reserving itself touched (the blocks' headers).
    EXPECT_GE(ResidentHeapKib() - before, heap.Size() / 1024 * 9 / 10);
    StartUpHeap::Release();
}

// The start-up thread reads every page of the reserve: none may be unmapped under it, not
// even when blocks from before the reserve, next to its spare room, are freed. Once
// released, the heap gives back what it does not use.
TEST(StartUpHeapTest, TheHeapShrinksOnlyOnceReleased) {
    TrimHeap();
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
