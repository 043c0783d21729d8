/*
 * Drives the built command-line host as a child process and checks its exit code, its printed text
 * and the files it leaves behind. The fixture makes a temporary folder the current directory, so
 * the tests pass bare names and the tool resolves them there. A test writes its input with
 * Recording, calls run(), and then either reads the result back or compares the folder's content
 * before and after. The first two tests look at the sound and its timing, the last one at mistakes
 * in the arguments.
 */
#include "tests/module/BuiltModule.h"
#include "tools/host/Recording.h"

#include <gmock/gmock.h>

namespace trevantix::test
{

using host::Recording;
using testing::HasSubstr;

static const BuildProduct builtHost (TREVANTIX_HOST_PATH);

/** Runs the tool in an empty working folder. */
class HostTool : public testing::Test
{
protected:
    struct Outcome
    {
        juce::uint32 exitCode;
        std::string output;
    };

    // The child process inherits the current directory, which is why run() passes names such as
    // "in.wav" as they are. A failed assertion here keeps the test body from running in some other
    // folder.
    void SetUp() override { ASSERT_TRUE (folder.createDirectory() && folder.setAsCurrentWorkingDirectory()); }

    void TearDown() override
    {
        // Windows does not delete a folder that is a process's current directory, so the test
        // steps out of it first.
        folder.getParentDirectory().setAsCurrentWorkingDirectory();
        folder.deleteRecursively();
    }

    // The module comes first on the command line, so that a case can add a second --module after
    // it, as the one with missing.vst3 does.
    static Outcome run (const juce::StringArray& arguments)
    {
        juce::StringArray command (juce::String (builtHost.path()), "--module", builtModule.path());
        command.addArray (arguments);

        juce::ChildProcess process;
        EXPECT_TRUE (process.start (command));
        // The output is read to its end before the wait. In the other order, a tool that filled
        // the pipe would block and run into the 60-second limit.
        const auto output = process.readAllProcessOutput();
        EXPECT_TRUE (process.waitForProcessToFinish (60'000));

        // Debug builds of JUCE print this line at start-up. It would spoil the count of output
        // lines in the test of mistakes.
        const auto debugBanner = juce::SystemStats::getJUCEVersion() + "\n";
        return { process.getExitCode(), output.replace (debugBanner, "").toStdString() };
    }

    juce::File file (juce::StringRef name) const { return folder.getChildFile (name); }

    /** Everything in the folder by name, with a hash of its bytes. */
    std::map<std::string, size_t> folderContent() const
    {
        std::map<std::string, size_t> content;

        for (const auto& child : folder.findChildFiles (juce::File::findFilesAndDirectories, true))
        {
            // A folder cannot be loaded as a file, so its block stays empty. It still gets an
            // entry, and a folder that appears or goes is noticed by its name.
            juce::MemoryBlock bytes;
            child.loadFileAsData (bytes);
            content[child.getRelativePathFrom (folder).toStdString()] = bytes.toBase64Encoding().hash();
        }

        return content;
    }

    const juce::File folder =
        juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile (juce::Uuid().toString());
};

TEST_F (HostTool, CompressesAFileAndReportsTheLevels)
{
    Recording { onEveryChannel (sine (0.5, 1000, 48000, 3.0), 2), 48000, 24 }.write (file ("in.wav"));
    file ("out.wav").replaceWithText ("An earlier result");

    // The threshold is given twice, the second time in lower case and with spaces around the
    // equals sign. Both spellings must be accepted.
    const auto [exitCode, output] = run ({ "in.wav", "out.wav", "--set", "Threshold=3", "--set", "threshold = 20",
                                           "--set", "Ratio=2", "--set", "Attack=4", "--set", "Release=2" });
    ASSERT_EQ (exitCode, 0u) << output;
    // A sine of amplitude 0.5 peaks at 20 log10 (0.5) = -6.02 dB, and its RMS lies 3.01 dB below
    // that, at -9.03 dB.
    EXPECT_THAT (output, HasSubstr ("Before:  peak  -6.02 dBFS, RMS  -9.03 dBFS"));
    EXPECT_THAT (output, HasSubstr ("RMS -16.6"));

    const auto result = Recording::read (file ("out.wav"));
    EXPECT_EQ (result.audio.getNumChannels(), 2);
    EXPECT_EQ (result.bitsPerSample, 24);
    // Measures the last of the three seconds, when the gain has settled.
    EXPECT_NEAR (rmsDb (tail (lastChannel (result.audio), 48000, 1.0)), -16.69, 0.05);
}

TEST_F (HostTool, TheResultIsNeitherLateNorFadedInNorClipped)
{
    Signal clicks (1000);
    // The clicks sit 10 samples from either end, so a lost start or a cut tail would take one of
    // them away.
    clicks[10] = clicks[990] = 0.5f;
    Recording { onEveryChannel (clicks, 1), 44100, 16 }.write (file ("in.wav"));

    const auto [exitCode, output] =
        run ({ "in.wav", "out.wav", "--set", "Wet/Dry=100", "--set", "Input Gain=12", "--set", "OverSampling=4x" });
    ASSERT_EQ (exitCode, 0u) << output;
    EXPECT_THAT (output, HasSubstr ("Latency: 4 samples"));
    EXPECT_THAT (output, HasSubstr ("exceeds full scale"));

    const auto result = Recording::read (file ("out.wav"));
    const auto samples = lastChannel (result.audio);
    EXPECT_EQ (result.audio.getNumChannels(), 1);
    EXPECT_EQ (result.sampleRate, 44100);
    // The reported latency of 4 samples must be made up for without shortening the recording: 1000
    // samples in, 1000 out.
    ASSERT_EQ (samples.size(), clicks.size());

    // The oversampling filters smear a click and delay it by a fraction more than the plug-in reports.
    EXPECT_GT (samples[11], 1.1f);
    // The two clicks are equally loud going in, so a fade-in would show as a weaker first one.
    EXPECT_NEAR (samples[991], samples[11], 0.001);
}

TEST_F (HostTool, AMistakeGetsOneLineAndTouchesNoFile)
{
    const auto tone = sine (0.5, 1000, 48000, 0.1);
    Recording { onEveryChannel (tone, 2) }.write (file ("in.wav"));
    Recording { onEveryChannel (tone, 3) }.write (file ("three.wav"));
    // A sample rate of 1 Hz must be refused in the same words as a file that is no WAV at all.
    Recording { onEveryChannel (tone, 2), 1 }.write (file ("slow.wav"));
    Recording { juce::AudioBuffer<float> (2, 0) }.write (file ("empty.wav"));

    juce::MemoryBlock whole;
    file ("in.wav").loadFileAsData (whole);
    // Half of the bytes keep the header, which still announces the full length.
    file ("cut.wav").replaceWithData (whole.getData(), whole.getSize() / 2);
    file ("text.wav").replaceWithText ("Not audio");
    file ("out.wav").replaceWithText ("An earlier result");
    file ("locked.wav").replaceWithText ("Read-only");
    file ("locked.wav").setReadOnly (true);
    file ("folder").createDirectory();

    // Both file names are good here, which leaves the assignment as the one mistake.
    const auto setting = [] (const char* assignment)
    {
        return juce::StringArray { "in.wav", "out.wav", "--set", assignment };
    };

    const std::pair<juce::StringArray, const char*> cases[] {
        { { "in.wav" }, "Usage" },
        { { "in.wav", "out.wav", "--set" }, "Usage" },
        { { "in.wav", "--loud" }, "Usage" },
        { { "missing.wav", "new.wav" }, "missing.wav does not exist" },
        { { "text.wav", "out.wav" }, "text.wav is not a WAV file" },
        { { "slow.wav", "out.wav" }, "slow.wav is not a WAV file" },
        { { "empty.wav", "out.wav" }, "empty.wav holds no audio" },
        { { "cut.wav", "out.wav" }, "cut.wav is shorter than its header says" },
        { { "three.wav", "out.wav" }, "mono or stereo, not 3 channels" },
        { { "in.wav", "./in.wav" }, "in.wav is the input" },
        { { "in.wav", "locked.wav" }, "locked.wav cannot be written" },
        { { "in.wav", "folder" }, "folder cannot be written" },
        { { "in.wav", "missing/out.wav" }, "out.wav cannot be written" },
        { { "in.wav", "out.wav", "--module", "missing.vst3" }, "missing.vst3 cannot be loaded" },
        { setting ("Threshold"), "Name=value" },
        { setting ("Knee=3"), "no parameter \"Knee\"" },
        { setting ("Threshold="), "Threshold cannot be \"\"" },
        { setting ("Threshold=1,5"), "numbers from -10.000 to 24.000" },
        { setting ("Threshold=nan"), "numbers from -10.000 to 24.000" },
        { setting ("Threshold=24.5"), "the nearest is 24.000" },
        { setting ("Ratio=2.4"), "the nearest is 2" },
        { setting ("OverSampling=3x"), "the choices are off, 2x, 4x, 8x" },
        { setting ("transX Power=maybe"), "the choices are Off, On" },
    };

    // Taken once and compared after each case, so the existing out.wav must keep its bytes through
    // the whole list.
    const auto before = folderContent();

    for (const auto& [arguments, message] : cases)
    {
        SCOPED_TRACE (arguments.joinIntoString (" "));
        const auto [exitCode, output] = run (arguments);

        EXPECT_EQ (exitCode, 1u);
        EXPECT_THAT (output, HasSubstr (message));
        EXPECT_EQ (std::ranges::count (output, '\n'), 1) << output;
        EXPECT_EQ (folderContent(), before);
    }
}

} // namespace trevantix::test
