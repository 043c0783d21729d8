#pragma once

#include <cmath>
#include <cstddef>
#include <numeric>
#include <vector>

namespace trevantix
{

/** The RMS level of the last few blocks, each weighted equally whatever its length. */
class RmsBlockMeter
{
public:
    /** Allocates a slot for each block that fits whole into the window. If none does, the level stays 0. */
    void reset (float sampleRate, float blockSize, int windowMs)
    {
        const auto numBlocks = (sampleRate * static_cast<float> (windowMs)) / (blockSize * 1000.0f);

        ring.assign (static_cast<std::size_t> (numBlocks), 0.0f);
        index = 0;
    }

    void push (float blockRms) noexcept
    {
        if (ring.empty())
            return;

        ring[index] = blockRms * blockRms;
        index = (index + 1) % ring.size();
    }

    float getLevel() const noexcept
    {
        if (ring.empty())
            return 0.0f;

        return std::sqrt (std::reduce (ring.begin(), ring.end()) / static_cast<float> (ring.size()));
    }

private:
    std::size_t index = 0;
    std::vector<float> ring;
};

} // namespace trevantix
