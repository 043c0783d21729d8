/*
 * Replaces malloc, calloc and realloc for the whole program where glibc allows it, adding one to a
 * number for the calling thread before passing the call on to glibc. A counter remembers that
 * number when it is built and reports the growth since. Elsewhere nothing is replaced and the
 * count stays at zero, so callers must check isAvailable first.
 */
#include "tests/support/AllocationCounter.h"

#include <cstdlib>

static thread_local std::size_t numAllocations = 0;

#if defined(__GLIBC__) && ! defined(__SANITIZE_ADDRESS__)

const bool trevantix::test::AllocationCounter::isAvailable = true;

#pragma GCC visibility push(default)
extern "C"
{
    void* __libc_malloc (std::size_t);
    void* __libc_calloc (std::size_t, std::size_t);
    void* __libc_realloc (void*, std::size_t);

    void* malloc (std::size_t size) noexcept
    {
        // Nothing here may allocate, or the function would call itself without end.
        ++numAllocations;
        return __libc_malloc (size);
    }

    void* calloc (std::size_t count, std::size_t size) noexcept
    {
        ++numAllocations;
        return __libc_calloc (count, size);
    }

    void* realloc (void* block, std::size_t size) noexcept
    {
        ++numAllocations;
        return __libc_realloc (block, size);
    }
}
#pragma GCC visibility pop

#else

const bool trevantix::test::AllocationCounter::isAvailable = false;

#endif

namespace trevantix::test
{

AllocationCounter::AllocationCounter() noexcept : start (numAllocations) {}

std::size_t AllocationCounter::count() const noexcept
{
    return numAllocations - start;
}

} // namespace trevantix::test
