#pragma once

#include "dsp/CompressorEngine.h"
#include "dsp/DynamicsProcessor.h"

#include <memory>

namespace trevantix
{

/** What the two compressors share. Only the constructor allocates, and a setter may be called between any two frames.

    An index is a row of the matching table in CompressorTables.h; keeping it in range is the caller's duty.
*/
template <typename Sample>
class BasicCompressor : public DynamicsProcessor<Sample>
{
public:
    /** Clears the input filter and the crest detector. The gain reduction carries on from where it stands. */
    void prepare (float sampleRate) final;

    void processMono (Sample* sample, Sample key) final
    {
        auto copy = *sample;
        engine->processSample (sample, &copy, key);
    }

    void processStereo (Sample* left, Sample* right, Sample key) final { engine->processSample (left, right, key); }
    void setSideChain (bool on) final { engine->externalKey = on; }

    void setAttack (int index) noexcept;
    void setRelease (int index) noexcept;
    void setRatio (int index) noexcept;
    void setOutputGainDb (Sample dB) noexcept;
    void setInputHighPass (int index) noexcept;

protected:
    const std::unique_ptr<BasicCompressorEngine<Sample>> engine = std::make_unique<BasicCompressorEngine<Sample>>();
};

class CompressorFloat final : public BasicCompressor<float>
{
public:
    void setThreshold (float dB) noexcept;

    /** Of the last frame: 0 or negative. */
    float getGainReductionDb() const noexcept { return engine->gainReductionDb; }
};

/** Its threshold is fixed at 0 dBFS, and it does not report its gain reduction. */
class CompressorDouble final : public BasicCompressor<double>
{
};

} // namespace trevantix
