/*
 * Runs a WAV file through a plug-in, either into a new file or in a loop behind the plug-in's
 * editor. The input is read first because its sample rate and channels decide how the plug-in is
 * prepared, and the assignments are made before that. Problems travel as exceptions to main, which
 * prints them and returns a failure.
 */
#include "tools/host/EditorWindow.h"
#include "tools/host/Failure.h"
#include "tools/host/Recording.h"

#include <cstdio>
#include <filesystem>
#include <span>
#include <thread>

namespace trevantix::host
{
namespace
{

constexpr auto usage = "Usage: trevantix-host IN.wav (OUT.wav | --editor) [--set NAME=VALUE]... [--module BUNDLE.vst3]";

juce::File fileAt (const char* path)
{
    // juce::File needs an absolute path, so a relative one is resolved against the working
    // directory first.
    return juce::String (std::filesystem::absolute (path).lexically_normal().string());
}

struct Options
{
    explicit Options (std::span<char*> arguments)
    {
        for (size_t i = 1; i < arguments.size(); ++i)
        {
            const std::string_view argument (arguments[i]);
            // Without a value, --set or --module falls through to the check for a leading dash and
            // ends in the usage.
            const auto hasValue = i + 1 < arguments.size();

            if (argument == "--set" && hasValue)
                assignments.add (juce::String::fromUTF8 (arguments[++i]));
            else if (argument == "--module" && hasValue)
                bundle = fileAt (arguments[++i]);
            else if (argument == "--editor")
                showsEditor = true;
            else if (argument.empty() || argument.starts_with ('-'))
                throw Failure (usage);
            else
                files.add (fileAt (arguments[i]));
        }

        if (files.size() != (showsEditor ? 1 : 2))
            throw Failure (usage);
    }

    // Set before the constructor's body runs, so that --module can replace it.
    juce::File bundle = fileAt (TREVANTIX_MODULE_PATH);
    juce::Array<juce::File> files;
    juce::StringArray assignments;
    bool showsEditor = false;
};

/** The result lines up with the input and is as long. */
Recording render (HostedPlugin& plugin, const Recording& input)
{
    // In a workstation the plug-in is running before playback starts, so the music does not hear its gains fade in.
    constexpr auto preRollSeconds = 0.5;

    const auto preRoll = juce::roundToInt (preRollSeconds * input.sampleRate);
    const auto latency = plugin->getLatencySamples();
    const auto numChannels = input.audio.getNumChannels(), length = input.audio.getNumSamples();

    // Silence, then the input, then silence that pushes the delayed end out of the plug-in. At 48
    // kHz, 1000 samples with a latency of 100 need 24000 + 1000 + 100, and the result is read from
    // 24100 on.
    juce::AudioBuffer<float> padded (numChannels, preRoll + length + latency);
    padded.clear();

    for (int channel = 0; channel < numChannels; ++channel)
        padded.copyFrom (channel, preRoll, input.audio, channel, 0, length);

    plugin.process (padded);
    // The copy supplies the length, sample rate and bit depth; its samples are all replaced.
    auto output = input;

    for (int channel = 0; channel < numChannels; ++channel)
        output.audio.copyFrom (channel, 0, padded, channel, preRoll + latency, length);

    return output;
}

void printLevels (const char* label, const Recording& recording)
{
    std::printf ("%-8s peak %6.2f dBFS, RMS %6.2f dBFS\n", label, 20.0 * std::log10 (recording.peak()),
                 20.0 * std::log10 (recording.rms()));
}

void renderToFile (HostedPlugin& plugin, const Recording& input, const juce::File& file)
{
    auto output = render (plugin, input);
    const auto isOverFullScale = output.peak() > 1.0f;

    // Integer samples would clip here, so the format has to change before the file is written.
    if (isOverFullScale)
        output.bitsPerSample = Recording::floatBits;

    output.write (file);

    printLevels ("Before:", input);
    printLevels ("After:", output);
    std::printf ("Latency: %d samples, compensated\n", plugin->getLatencySamples());

    if (isOverFullScale)
        std::puts ("The result exceeds full scale, so it is stored as 32-bit float. Turn it down before you play it.");
}

/** Stands in for an audio device: feeds the plug-in at the pace of the clock and discards what comes out. */
void playInLoop (std::stop_token stop, HostedPlugin& plugin, const Recording& loop)
{
    // 480 samples at 48 kHz last 10 ms.
    const std::chrono::duration<double> blockDuration (HostedPlugin::blockSize / loop.sampleRate);
    juce::AudioBuffer<float> block (loop.audio.getNumChannels(), HostedPlugin::blockSize);
    auto due = std::chrono::steady_clock::now() + blockDuration;

    // The due time advances by whole blocks rather than from the present, so one late block does
    // not shift the schedule. The position carries over between blocks and wraps, so a loop
    // shorter than a block also works.
    for (int position = 0; ! stop.stop_requested(); due += blockDuration)
    {
        for (int i = 0; i < block.getNumSamples(); ++i, position = (position + 1) % loop.audio.getNumSamples())
            for (int channel = 0; channel < block.getNumChannels(); ++channel)
                block.setSample (channel, i, loop.audio.getSample (channel, position));

        plugin.process (block);
        std::this_thread::sleep_until (due);
    }
}

void showEditor (HostedPlugin& plugin, const Recording& loop)
{
    EditorWindow window (plugin);
    // Declared after the window, so it is destroyed first: its destructor asks playInLoop to stop
    // and waits for it, while the window and the plug-in still exist.
    const std::jthread player (playInLoop, std::ref (plugin), std::cref (loop));

    juce::MessageManager::getInstance()->runDispatchLoop();
}

void run (const Options& options)
{
    const auto inputFile = options.files.getFirst(), outputFile = options.files.getLast();
    const auto input = Recording::read (inputFile);

    // The identifier belongs to the file, not the path, so a link to the input is noticed too.
    if (! options.showsEditor && outputFile.getFileIdentifier() == inputFile.getFileIdentifier())
        throw Failure (outputFile, "is the input, and would be overwritten");

    HostedPlugin plugin (options.bundle);

    for (const auto& assignment : options.assignments)
        plugin.set (assignment);

    plugin.prepare (input.sampleRate, input.audio.getNumChannels());

    if (options.showsEditor)
        showEditor (plugin, input);
    else
        renderToFile (plugin, input, outputFile);
}

} // namespace
} // namespace trevantix::host

int main (int argc, char** argv)
{
    // Must outlive everything that run creates, and so comes first.
    const juce::ScopedJuceInitialiser_GUI juce;

    // JUCE survives X errors, such as those of a missing window manager, only when it believes it is an application.
    juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase*
    {
        return nullptr;
    };

    try
    {
        trevantix::host::run (trevantix::host::Options ({ argv, static_cast<size_t> (argc) }));
        return EXIT_SUCCESS;
    }
    catch (const std::exception& problem)
    {
        std::fprintf (stderr, "%s\n", problem.what());
        return EXIT_FAILURE;
    }
}
