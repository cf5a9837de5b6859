// The heap the window's start-up fills, faulted in ahead on the start-up thread.
#pragma once

// The first write to each fresh page of memory costs a page fault, and on a virtual
// machine a fault costs ten microseconds and more: before its window appeared, the
// window's thread took several hundred of them on the heap alone. Reserve() grows the heap
// at once by about what the start-up fills; FaultIn() then faults those pages in from the
// start-up thread, so that the window's thread finds them ready. Where the C library
// offers no such control, all of it does nothing.
class StartUpHeap {
public:
    // On the window's thread, before the start-up thread starts.
    static StartUpHeap Reserve();
    // On the start-up thread.
    void FaultIn() const;
    // Once the start-up thread has finished (the window is shown): the heap keeps and grows
    // by its usual spare room again, and gives back what it does not use.
    static void Release();

    // The bytes reserved: none where nothing could be.
    long Size() const { return end_ - begin_; }

private:
    char* begin_ = nullptr;
    char* end_ = nullptr;
};
