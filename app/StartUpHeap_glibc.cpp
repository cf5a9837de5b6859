// glibc: the heap is the data segment, grown with brk. M_TOP_PAD makes malloc grow it by
// the reserve at once, and keep that much spare room when it trims; MADV_POPULATE_WRITE
// faults the pages in writable and leaves their contents as they are, so it is safe on
// memory the window's thread is using at that very moment. While the reserve stands the
// heap is never trimmed, so every page of it stays mapped for the start-up thread to read.
#include "StartUpHeap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Somewhat less than the heap holds once the window is painted (1.6 MiB, part of it from
// before main), so that no page is made resident that would not have been anyway.
constexpr int ReserveBytes = 1280 * 1024;
// glibc's own spare room, and the spare room beyond which a free gives memory back.
constexpr int UsualTopPad = 128 * 1024;
constexpr int UsualTrimThreshold = 128 * 1024;
// Below malloc's mmap threshold, so that the blocks come from the heap.
constexpr std::size_t BlockBytes = 64 * 1024;

char* Break() {
    return static_cast<char*>(sbrk(0));
}

} // namespace

StartUpHeap StartUpHeap::Reserve() {
    // Fails under allocators that replace glibc's (the sanitizers'): nothing to reserve.
    if (mallopt(M_TRIM_THRESHOLD, INT_MAX) != 1 || mallopt(M_TOP_PAD, ReserveBytes) != 1) {
        return {};
    }
    // The heap grows when a block does not fit into its spare room: allocate until it has
    // grown, then give the blocks back, to the spare room that is now the reserve.
    char* const before = Break();
    std::array<void*, ReserveBytes / BlockBytes + 2> blocks{};
    std::size_t count = 0;
    while (count < blocks.size() && Break() == before) {
        blocks[count++] = std::malloc(BlockBytes);
    }
    for (std::size_t i = 0; i < count; ++i) {
        std::free(blocks[i]);
    }
    StartUpHeap heap;
    if (Break() > before) {
        heap.begin_ = before;
        heap.end_ = Break();
    }
    return heap;
}

void StartUpHeap::FaultIn() const {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t begin =
        (reinterpret_cast<std::uintptr_t>(begin_) + page - 1) & ~(page - 1);
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(end_) & ~(page - 1);
    // Kernels before 5.14 refuse the advice; the pages then fault where they are used.
    if (begin >= end ||
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE) != 0) {
        return;
    }
    // A hypervisor that shadows the page tables maps a page for the process only when it
    // is first touched; a read here saves the window's thread that fault too. The bytes
    // read are discarded.
    for (std::uintptr_t address = begin; address < end; address += page) {
        static_cast<void>(*reinterpret_cast<const volatile char*>(address));
    }
}

void StartUpHeap::Release() {
    mallopt(M_TOP_PAD, UsualTopPad);
    mallopt(M_TRIM_THRESHOLD, UsualTrimThreshold);
}
