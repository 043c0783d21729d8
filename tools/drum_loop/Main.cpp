// Synthesises the demo's drum loop. Its loud hits, ghost notes and room give a compressor something to change.

#include "tools/host/Recording.h"

#include <cstdio>

namespace
{

constexpr auto sampleRate = 48000.0, beatsPerMinute = 96.0;
constexpr auto samplesPerStep = static_cast<int> (sampleRate * 60.0 / beatsPerMinute / 4.0);
constexpr auto swing = 0.12; // How late every second sixteenth comes, in steps
constexpr auto hitSeconds = 1.0;
constexpr auto peakDb = -3.0f;

double decay (double t, double timeConstant)
{
    return std::exp (-t / timeConstant);
}

/** A drum skin: a sine that starts sharp and settles, at the given pace, on its own pitch. */
double skin (double t, double startHz, double endHz, double timeConstant)
{
    const auto cycles = endHz * t + (startHz - endHz) * timeConstant * (1.0 - decay (t, timeConstant));
    return std::sin (juce::MathConstants<double>::twoPi * cycles);
}

double kick (double t, double noise)
{
    return std::tanh (1.5 * skin (t, 170, 52, 0.022) * decay (t, 0.11)) + 0.25 * noise * decay (t, 0.004);
}

double snare (double t, double noise)
{
    const auto shell =
        0.6 * skin (t, 260, 185, 0.01) * decay (t, 0.05) + 0.25 * skin (t, 400, 330, 0.01) * decay (t, 0.03);
    return shell + 0.8 * noise * decay (t, 0.07);
}

double closedHat (double t, double noise)
{
    return 0.35 * noise * decay (t, 0.02);
}

double openHat (double t, double noise)
{
    return 0.25 * noise * decay (t, 0.13);
}

struct Drum
{
    double (*sound) (double seconds, double noise);
    double noiseHz;           // Centre of the band of noise that the sound is given
    double pan;               // -1 is left, 1 is right
    std::string_view pattern; // A sixteenth a character; a digit is a hit of that strength
};

// clang-format off
constexpr Drum kit[] {
    { kick,      2500,  0.0, "9.....6.8.6....." "9.....6...8..5.." "9.....6.8.6....." "9.6....6..8....." },
    { snare,     3500, -0.1, "....9..2.2..9..2" "....9..2.2..9.2." "....9..2.2..9..2" "....9..2.3..9468" },
    { closedHat, 9000,  0.4, "8.5.8.5.8.5.8.54" "8.5.8.5.8.5.8..." "8.5.8.5.8.5.8.54" "8.5.8.5.8......." },
    { openHat,   8000,  0.4, "................" "..............8." "................" "..........8....." },
};
// clang-format on

constexpr auto loopLength = static_cast<int> (kit[0].pattern.size()) * samplesPerStep;

/** What rings on past the end wraps round to the start. */
void addHit (juce::AudioBuffer<float>& loop, const Drum& drum, int start, double gain)
{
    juce::Random random (start);
    juce::IIRFilter band;
    band.setCoefficients (juce::IIRCoefficients::makeBandPass (sampleRate, drum.noiseHz, 0.6));

    for (int i = 0; i < hitSeconds * sampleRate; ++i)
    {
        const auto noise = band.processSingleSampleRaw (2.0f * random.nextFloat() - 1.0f);
        const auto sample = gain * drum.sound (i / sampleRate, noise);

        loop.addSample (0, (start + i) % loopLength, static_cast<float> (sample * (1.0 - drum.pan)));
        loop.addSample (1, (start + i) % loopLength, static_cast<float> (sample * (1.0 + drum.pan)));
    }
}

void addPattern (juce::AudioBuffer<float>& loop, const Drum& drum)
{
    for (int step = 0; const auto mark : drum.pattern)
    {
        if (mark != '.')
            addHit (loop, drum, juce::roundToInt ((step + swing * (step % 2)) * samplesPerStep),
                    std::pow ((mark - '0') / 9.0, 1.5));

        ++step;
    }
}

void addRoom (juce::AudioBuffer<float>& loop)
{
    juce::Reverb room;
    room.setParameters ({ .roomSize = 0.55f, .damping = 0.5f, .wetLevel = 0.07f, .dryLevel = 0.5f });
    room.setSampleRate (sampleRate);

    // A first pass fills the room, so that the loop joins without a seam.
    auto rehearsal = loop;

    for (auto* pass : { &rehearsal, &loop })
        room.processStereo (pass->getWritePointer (0), pass->getWritePointer (1), loopLength);
}

trevantix::host::Recording makeLoop()
{
    trevantix::host::Recording loop { { 2, loopLength }, sampleRate };
    loop.audio.clear();

    for (const auto& drum : kit)
        addPattern (loop.audio, drum);

    addRoom (loop.audio);
    loop.audio.applyGain (juce::Decibels::decibelsToGain (peakDb) / loop.peak());
    return loop;
}

} // namespace

int main (int argc, char** argv)
{
    try
    {
        if (argc != 2)
            throw std::invalid_argument ("Usage: trevantix-drum-loop OUT.wav");

        makeLoop().write (juce::File::getCurrentWorkingDirectory().getChildFile (juce::String::fromUTF8 (argv[1])));
        return EXIT_SUCCESS;
    }
    catch (const std::exception& problem)
    {
        std::fprintf (stderr, "%s\n", problem.what());
        return EXIT_FAILURE;
    }
}
