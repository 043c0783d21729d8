#pragma once

#include <atomic>

namespace trevantix
{

/** One channel of an LED meter, as linear amplitudes. The audio thread writes, the editor polls. */
struct MeterLevels
{
    std::atomic<float> dimLevel { 0.0f }; // Drawn at half opacity; nothing writes it yet
    std::atomic<float> level { 0.0f };
};

} // namespace trevantix
