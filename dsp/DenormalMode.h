#pragma once

#if defined(__SSE__) || defined(_M_X64)
#define TREVANTIX_HAS_SSE 1
#include <xmmintrin.h>
#else
#define TREVANTIX_HAS_SSE 0
#endif

namespace trevantix
{

/** Makes the calling thread treat denormals as zero, and leaves it so. Does nothing on a processor without SSE. */
inline void flushDenormalsToZero() noexcept
{
#if TREVANTIX_HAS_SSE
    constexpr auto flushToZeroAndDenormalsAreZero = 0x8040u;

    // Writing the register stalls the processor, so it is left alone when it is already set.
    if (const auto mode = _mm_getcsr(); (mode & flushToZeroAndDenormalsAreZero) != flushToZeroAndDenormalsAreZero)
        _mm_setcsr (mode | flushToZeroAndDenormalsAreZero);
#endif
}

} // namespace trevantix
