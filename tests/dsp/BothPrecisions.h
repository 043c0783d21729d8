#pragma once

#include <gtest/gtest.h>

/** Declares a suite whose TYPED_TESTs run for float and for double. */
#define SUITE_IN_BOTH_PRECISIONS(Suite) \
    template <typename>                 \
    struct Suite : testing::Test        \
    {                                   \
    };                                  \
    TYPED_TEST_SUITE (Suite, BothPrecisions, )

using BothPrecisions = testing::Types<float, double>;
