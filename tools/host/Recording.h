#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace trevantix::host
{

/** The content of a WAV file. Problems throw a Failure. */
struct Recording
{
    /** The one depth that is written as floating point, and so cannot clip. */
    static constexpr int floatBits = 32;

    static Recording read (const juce::File& file);

    /** Writes the whole file or leaves it as it was. */
    void write (const juce::File& file) const;

    float peak() const;
    float rms() const;

    juce::AudioBuffer<float> audio;
    double sampleRate = 48000;
    int bitsPerSample = 24;
};

} // namespace trevantix::host
