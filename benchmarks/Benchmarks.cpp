/*
 * Times audio processing, opening the editor and building an instance with Google Benchmark. The
 * processing runs feed a prepared Instance with blocks cut from a looped synthetic signal, for
 * each pairing of oversampling factor and block size under two sets of settings. The benchmarks
 * register themselves during static initialisation, and main runs them once the scratch user and
 * JUCE are in place.
 */
#include "tests/support/Instance.h"
#include "tests/support/ScratchUser.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace trevantix::test
{
namespace
{

constexpr auto sampleRate = 48000;

const Values plainCompression { { "knob3", 18.0f }, { "knob4", 2.0f }, { "knob5", 4.0f }, { "knob6", 2.0f } };

/** Four hits a second of a low tone and noise, loud enough to keep the compressor at work. */
juce::AudioBuffer<float> programme (int numSamples)
{
    juce::AudioBuffer<float> buffer (2, numSamples);
    // The fixed seed repeats the same noise in every run, so timings stay comparable. The sequence
    // carries on into the second channel, whose noise therefore differs from the first.
    juce::Random random (1);

    for (int channel = 0; channel < 2; ++channel)
    {
        for (int i = 0; i < numSamples; ++i)
        {
            // The remainder restarts the decay every 12000 samples: the level starts at 0.95 and
            // falls to about 0.255 before the next hit.
            const auto level = 0.25 + 0.7 * std::exp (-20.0 * (i % (sampleRate / 4)) / sampleRate);
            const auto tone = std::sin (phaseAt (static_cast<size_t> (i), 80, sampleRate));

            buffer.setSample (channel, i,
                              static_cast<float> (level * (0.7 * tone + 0.6 * (random.nextDouble() - 0.5))));
        }
    }

    return buffer;
}

void process (benchmark::State& state, const Values& settings)
{
    const auto factor = static_cast<float> (state.range (0));
    const auto blockSize = static_cast<int> (state.range (1));

    Instance instance (settings);
    // The parameter takes the exponent: factors 1, 2 and 8 become 0, 1 and 3.
    instance.set ({ { "os", std::log2 (factor) } });
    instance.prepare (sampleRate, blockSize);

    // Rounded down to whole blocks, so that the position wraps exactly to 0 and no copy runs past
    // the end: blocks of 512 give 93 * 512 = 47616 samples.
    const auto source = programme (sampleRate / blockSize * blockSize);
    juce::AudioBuffer<float> block (2, blockSize);
    auto position = 0;

    for ([[maybe_unused]] auto iteration : state)
    {
        for (int channel = 0; channel < 2; ++channel)
            block.copyFrom (channel, 0, source, channel, position, blockSize);

        instance.process (block);
        position = (position + blockSize) % source.getNumSamples();
    }

    using benchmark::Counter;
    const auto numFrames = static_cast<double> (state.iterations() * blockSize);

    // The rate flag divides by the elapsed time and the invert flag takes the reciprocal, which
    // leaves seconds per frame. Without the invert, 480000 frames in one second read as 10 times
    // real time.
    state.counters["per_frame"] = Counter (numFrames, Counter::kIsRate | Counter::kInvert);
    state.counters["times_real_time"] = Counter (numFrames / sampleRate, Counter::kIsRate);
}

/** Construction and the first paint, with no image decoded beforehand. */
void openEditor (benchmark::State& state)
{
    Instance instance;

    for ([[maybe_unused]] auto iteration : state)
    {
        juce::ImageCache::releaseUnusedImages();

        const OpenEditor editor (instance.processor.createEditorIfNeeded());
        editor->createComponentSnapshot (editor->getLocalBounds());
    }
}

/** The heap that an instance holds with its editor closed, prepared for blocks of 512 at 8x. */
void createInstance (benchmark::State& state)
{
    const auto heapInUse = []
    {
        // Large allocations are mapped outside the arena and counted only in hblkhd, so both
        // fields are needed.
        const auto heap = mallinfo2();
        return static_cast<double> (heap.uordblks + heap.hblkhd);
    };

    for ([[maybe_unused]] auto iteration : state)
    {
        const auto before = heapInUse();
        const auto instance = std::make_unique<Instance> (Values { { "os", 3.0f } });
        instance->prepare (sampleRate, 512);

        // Read while the instance is still alive. Each iteration overwrites the counter, so the
        // last one is reported.
        state.counters["bytes"] = heapInUse() - before;
    }
}

void forEachOversamplingAndBlockSize (benchmark::internal::Benchmark* family)
{
    // The order matters: process reads the factor from range 0 and the block size from range 1.
    family->ArgNames ({ "oversampling", "block" })->ArgsProduct ({ { 1, 2, 8 }, { 64, 512 } });
    family->Unit (benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE (process, plain, plainCompression)->Apply (forEachOversamplingAndBlockSize);
BENCHMARK_CAPTURE (process, everything, everythingOn)->Apply (forEachOversamplingAndBlockSize);
BENCHMARK (openEditor)->Unit (benchmark::kMillisecond);
BENCHMARK (createInstance)->Unit (benchmark::kMicrosecond);

} // namespace
} // namespace trevantix::test

int main (int argc, char** argv)
{
    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    // Declared before the JUCE initialiser and so destroyed after it: JUCE shuts down while the
    // scratch user still exists.
    const trevantix::test::ScratchUser user;
    const juce::ScopedJuceInitialiser_GUI juce;

    benchmark::RunSpecifiedBenchmarks();
}
