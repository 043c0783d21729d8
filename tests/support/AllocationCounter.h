#pragma once

#include <cstddef>

namespace trevantix::test
{

/** Counts this thread's calls of malloc and its relatives since construction. JUCE's containers bypass operator new. */
class AllocationCounter
{
public:
    /** False where the allocator cannot be replaced: without glibc, and under the address sanitizer. */
    static const bool isAvailable;

    AllocationCounter() noexcept;
    std::size_t count() const noexcept;

private:
    std::size_t start;
};

} // namespace trevantix::test
