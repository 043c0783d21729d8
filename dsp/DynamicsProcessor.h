#pragma once

namespace trevantix
{

/** A dynamics processor that works in place, one frame at a time, on one thread at a time. */
template <typename Sample>
class DynamicsProcessor
{
public:
    virtual ~DynamicsProcessor() = 0;

    /** The rate must be positive and finite. */
    virtual void prepare (float sampleRate) = 0;

    virtual void processMono (Sample* sample, Sample key) = 0;
    virtual void processStereo (Sample* left, Sample* right, Sample key) = 0;

    /** While on, the detector listens to the key and not to the audio. */
    virtual void setSideChain (bool on) = 0;
};

template <typename Sample>
DynamicsProcessor<Sample>::~DynamicsProcessor() = default;

} // namespace trevantix
