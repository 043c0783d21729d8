/*
 * Moves audio between WAV files and memory, and measures it. Reading checks what the header claims
 * before it allocates the sample buffer. Writing encodes the whole file in memory, stores it under
 * a temporary name and only then puts it in place of the target, so a failed encoding or a full
 * disk leaves an existing file as it was.
 */
#include "tools/host/Recording.h"

#include "tools/host/Failure.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <filesystem>

namespace trevantix::host
{
namespace
{

// Hz. Anything outside is taken for a damaged header.
constexpr auto lowestSampleRate = 8000.0, highestSampleRate = 768000.0;

juce::MemoryBlock encode (const Recording& recording)
{
    // Binds by position, so this follows the order of Recording's members.
    const auto& [audio, sampleRate, bitsPerSample] = recording;
    const auto numChannels = static_cast<unsigned> (audio.getNumChannels());

    juce::MemoryBlock data;
    std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (
        new juce::MemoryOutputStream (data, false), sampleRate, numChannels, bitsPerSample, {}, 0));

    if (writer == nullptr || ! writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples()))
        throw Failure ("The audio cannot be stored as " + juce::String (bitsPerSample) + "-bit WAV");

    writer.reset(); // Completes the header
    return data;
}

/** Unlike juce::File's own functions, this notices a full disk. */
bool writeData (const juce::File& file, const juce::MemoryBlock& data)
{
    juce::FileOutputStream stream (file);

    if (stream.failedToOpen() || ! stream.write (data.getData(), data.getSize()))
        return false;

    stream.flush();
    // The position also counts bytes that were still in the buffer, so the sizes can be compared
    // only after the flush.
    return file.getSize() == stream.getPosition();
}

/** Renaming would also replace a read-only file, or a device. */
bool mayReplace (const juce::File& file)
{
    return ! file.exists()
           || (std::filesystem::is_regular_file (file.getFullPathName().toStdString()) && file.hasWriteAccess());
}

} // namespace

Recording Recording::read (const juce::File& file)
{
    auto stream = file.createInputStream();

    if (stream == nullptr)
        throw Failure (file, file.exists() ? "cannot be read" : "does not exist");

    // The reader takes over the stream; true has it deleted if the format cannot open it.
    const std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (stream.release(), true));

    if (reader == nullptr || reader->sampleRate < lowestSampleRate || reader->sampleRate > highestSampleRate)
        throw Failure (file, "is not a WAV file of 8 to 32 bits and 8 to 768 kHz");

    if (reader->lengthInSamples <= 0)
        throw Failure (file, "holds no audio");

    // A frame of 16-bit stereo takes 4 bytes, so a file of 1000 bytes cannot hold more than 250.
    if (reader->lengthInSamples > file.getSize() / (reader->numChannels * reader->bitsPerSample / 8))
        throw Failure (file, "is shorter than its header says");

    // Half the range leaves room to pad the audio.
    if (reader->lengthInSamples > std::numeric_limits<int>::max() / 2)
        throw Failure (file, "is too long");

    juce::AudioBuffer<float> audio (static_cast<int> (reader->numChannels), static_cast<int> (reader->lengthInSamples));

    if (! reader->read (audio.getArrayOfWritePointers(), audio.getNumChannels(), 0, audio.getNumSamples()))
        throw Failure (file, "cannot be read");

    return { std::move (audio), reader->sampleRate, static_cast<int> (reader->bitsPerSample) };
}

void Recording::write (const juce::File& file) const
{
    // For a link, the file it points to is replaced and the link stays.
    const juce::TemporaryFile temporary (file.getLinkedTarget());

    // The order matters: nothing is encoded or stored unless the target may be replaced.
    if (! mayReplace (file) || ! writeData (temporary.getFile(), encode (*this))
        || ! temporary.overwriteTargetFileWithTemporary())
        throw Failure (file, "cannot be written");
}

float Recording::peak() const
{
    return audio.getMagnitude (0, audio.getNumSamples());
}

float Recording::rms() const
{
    auto sum = 0.0f;

    // Averages the squares, not the levels: 0.3 and 0.4 give the root of 0.125, about 0.354.
    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        sum += juce::square (audio.getRMSLevel (channel, 0, audio.getNumSamples()));

    return std::sqrt (sum / static_cast<float> (audio.getNumChannels()));
}

} // namespace trevantix::host
