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
    _mm_setcsr (_mm_getcsr() | flushToZeroAndDenormalsAreZero);
#endif
}

} // namespace trevantix
