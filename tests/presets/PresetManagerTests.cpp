/*
 * Drives the preset manager of a plugin instance against real files and compares the bytes on disk
 * with the state in memory. Each test starts from the fixture, which empties the preset folder,
 * builds a new instance and answers its dialogs from a list. The expected bytes come from
 * Instance::save(), so a preset file has to equal the chunk that the instance itself returns. The
 * last test leaves the list of answers aside and operates JUCE's own dialog with a timer.
 */
#include "tests/presets/PresetFixture.h"

#include <fstream>

#if JUCE_LINUX
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

// Applies to the whole process, so it has to go back to false before another save is expected to
// work.
static bool isRenameRefused = false;

// Takes the place of the C library's, since no folder that a test can make refuses only this.
extern "C" [[gnu::visibility ("default")]] int rename (const char* from, const char* to) noexcept
{
    // Covers the refused case. After a success errno has no meaning, and a failing renameat sets
    // its own value.
    errno = EIO;
    // With AT_FDCWD on both sides, renameat resolves paths just as rename does, without calling
    // back into this function.
    return isRenameRefused ? -1 : renameat (AT_FDCWD, from, AT_FDCWD, to);
}
#endif

namespace trevantix::test
{

using PresetManager = PresetFixture;

TEST_F (PresetManager, StartUpWritesADefaultPresetOnlyWhereThereIsNone)
{
    EXPECT_EQ (currentName(), "Default");
    EXPECT_FALSE (isModified());
    EXPECT_EQ (bytesOf (file ("Default.vlp")), instance->save());

    writePreset ("Default.vlp", 4);
    const auto edited = bytesOf (file ("Default.vlp"));

    // The file now holds step 4, so starting at 1 shows that an existing default is not loaded,
    // and the next check that it is not replaced.
    EXPECT_EQ (Instance().get ("knob5"), 1.0f);
    EXPECT_EQ (bytesOf (file ("Default.vlp")), edited);
}

TEST_F (PresetManager, ASavedFileIsTheChunkOfThatMomentAndLoadsIntoAnotherInstance)
{
    // The dot in "1.5" must not be taken for the start of the extension, and the accented letter
    // has to survive in both the file name and the state.
    const auto preset = file (juce::String::fromUTF8 ("Caf\xc3\xa9 1.5.vlp"));
    // These 1600 characters would leave a tail behind a shorter chunk if saving wrote over the
    // file without truncating it.
    preset.replaceWithText (juce::String::repeatedString ("older and longer", 100));
    instance->set (everythingOn);

    EXPECT_TRUE (manager().savePreset (preset) == preset);
    EXPECT_EQ (currentName(), preset.getFileNameWithoutExtension());
    EXPECT_EQ (bytesOf (preset), instance->save());

    Instance other;
    other.processor.getPresetManager().loadPreset (preset);
    EXPECT_EQ (other.values(), instance->values());
    EXPECT_EQ (other.save(), instance->save());
}

TEST_F (PresetManager, AFailedSaveLeavesTheOldFileAndTheStateAsTheyWere)
{
    const auto preset = writePreset ("Kick.vlp", 2);
    // A folder that already has the target's name cannot be replaced by a file.
    file ("Folder.vlp").createDirectory();
    instance->tree().state.setProperty ("Preset_Has_Been_Modified", true, nullptr);

    const auto oldBytes = bytesOf (preset), oldState = instance->save();

    const auto expectFailure = [&] (const juce::File& target)
    {
        EXPECT_TRUE (manager().savePreset (target) == juce::File());
        EXPECT_EQ (bytesOf (preset), oldBytes);
        EXPECT_EQ (instance->save(), oldState);
        // The two are Default.vlp from start-up and Kick.vlp. Folder.vlp is not counted as a file,
        // and a temporary file left behind would make three.
        EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 2);
    };

    expectFailure (file ("Missing/Kick.vlp"));
    expectFailure (file ("Folder.vlp"));

#if JUCE_LINUX
    // A limit on the file size cuts a write short, as a full disk does.
    rlimit original {};
    getrlimit (RLIMIT_FSIZE, &original);
    // Only the soft limit drops to 100 bytes. The hard limit stays, because an unprivileged
    // process could not raise it again afterwards.
    const rlimit tiny { 100, original.rlim_max };

    // By default this signal ends the process. Once it is ignored, the write that passes the limit
    // returns an error instead.
    std::signal (SIGXFSZ, SIG_IGN);
    setrlimit (RLIMIT_FSIZE, &tiny);
    // Nothing is checked while the limit holds, as it affects the whole process. Damage done here
    // shows in the next expectFailure, which still compares with oldBytes and oldState.
    manager().savePreset (preset);
    setrlimit (RLIMIT_FSIZE, &original);

    isRenameRefused = true;
    expectFailure (preset);
    isRenameRefused = false;

    // The fixture's destructor makes the folder writable again before deleting it.
    folder.setReadOnly (true);
#else
    // Stays open until the test ends, so the file is still in use during the last attempt.
    const std::ifstream inUse (preset.getFullPathName().toStdString());
#endif

    expectFailure (preset);
}

TEST_F (PresetManager, AnyLegalNameCanBeSavedAndSavedOver)
{
    // Nothing may be written to the host's working folder.
    const auto workingFolder = juce::File::getCurrentWorkingDirectory();
    const auto readOnly = file ("Read-only");
    ASSERT_TRUE (readOnly.createDirectory() && readOnly.setAsCurrentWorkingDirectory());
    readOnly.setReadOnly (true);

    // Windows limits the whole path, Linux each name in it.
    const auto longest = (juce::File::getSeparatorChar() == '/' ? 255 : 258 - folder.getFullPathName().length()) - 4;

    // On Linux the long name is 251 letters plus ".vlp", exactly 255. On Windows folder,
    // separator, name and extension come to 259 characters. A temporary name made by lengthening
    // this one would not fit.
    for (const auto& name : { juce::String ("~Bass"), juce::String::repeatedString ("x", longest) })
    {
        // Joined by hand, since outside Windows getChildFile takes a name beginning with a tilde
        // for an absolute path.
        const juce::File preset (folder.getFullPathName() + juce::File::getSeparatorString() + name + ".vlp");

        // The first round creates the file and the second replaces it with different contents.
        for (const auto attackStep : { 2.0f, 3.0f })
        {
            change (attackStep);
            EXPECT_TRUE (manager().savePreset (preset) == preset) << name;
            EXPECT_EQ (bytesOf (preset), instance->save()) << name;
        }
    }

    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 3);
    // The working folder belongs to the process, so later tests would inherit a folder that the
    // fixture is about to delete.
    workingFolder.setAsCurrentWorkingDirectory();
}

TEST_F (PresetManager, TheSaveDialogProposesAFreeNameAndTheExtensionIsAddedWithoutOverwriting)
{
    writePreset ("New Preset.vlp", 1);
    writePreset ("New Preset(2).vlp", 1);
    const auto existing = bytesOf (writePreset ("Kick.vlp", 2));

    // Two answers for three dialogs: "Kick" becomes the existing Kick.vlp, so the second save asks
    // again, and that third dialog counts as cancelled.
    answers = { file ("Snare 1.5"), file ("Kick") };
    EXPECT_TRUE (manager().savePreset ({}) == file ("Snare 1.5.vlp"));
    EXPECT_TRUE (manager().savePreset ({}) == juce::File());

    ASSERT_EQ (dialogs.size(), 3u);
    EXPECT_EQ (dialogs[0].title, "Choose output file location...");
    EXPECT_EQ (dialogs[0].pattern, "*.vlp");
    EXPECT_EQ (dialogs[0].initialFile.getFileName(), "New Preset(3).vlp");
    EXPECT_EQ (dialogs[2].initialFile.getFileName(), "Kick.vlp");
    EXPECT_EQ (bytesOf (file ("Kick.vlp")), existing);
    EXPECT_EQ (currentName(), "Snare 1.5");
}

TEST_F (PresetManager, LoadingAsksForAFileOnlyWhenThereIsNone)
{
    manager().loadPresetAt (-1, nullptr);
    EXPECT_TRUE (dialogs.empty());

    // The empty file cancels the dialog for index 7, leaving the step at 1. Kick.vlp then answers
    // the dialog for the missing Gone.vlp, which gives 3.
    answers = { juce::File(), writePreset ("Kick.vlp", 3) };
    manager().loadPresetAt (7, nullptr);
    EXPECT_EQ (attack(), 1.0f);

    manager().loadPreset (file ("Gone.vlp"));
    EXPECT_EQ (attack(), 3.0f);

    ASSERT_EQ (dialogs.size(), 2u);
    EXPECT_EQ (dialogs[1].title, "Choose preset...");
    EXPECT_TRUE (dialogs[1].initialFile == folder && ! dialogs[1].isForSaving);
}

TEST_F (PresetManager, AnEmptyDamagedOrForeignFileChangesNoParameter)
{
    file ("Empty.vlp").create();
    file ("Text.vlp").replaceWithText ("<preset attack=\"3\"/>");
    // The length is passed because the data contains zero bytes, at which a C string would end.
    file ("Foreign.vlp").replaceWithData ("Other\0\0\0", 8);
    file ("Damaged.vlp").replaceWithData ("T\0\4\xff\xff\xff\x7f", 7);
    file ("Folder.vlp").createDirectory();

#if JUCE_LINUX
    // Opening a pipe for reading waits for a writer, and none ever comes, so a load that simply
    // opened it would hang here.
    mkfifo (file ("Pipe.vlp").getFullPathName().toRawUTF8(), 0600);
    chmod (writePreset ("Unreadable.vlp", 3).getFullPathName().toRawUTF8(), 0);
#endif

    // This one is a valid preset and would change the values, so it goes before the box is built.
    file ("Default.vlp").deleteFile();
    instance->set (everythingOn);
    const auto before = instance->values();
    PresetBox box (manager());
    // Keeps the loop below from passing because the list is empty.
    ASSERT_GE (box.getNumItems(), 5);

    for (int index = 0; index < box.getNumItems(); ++index)
    {
        // The synchronous notification makes the load happen inside this call, before the values
        // are compared.
        box.setSelectedItemIndex (index, juce::sendNotificationSync);
        EXPECT_EQ (instance->values(), before) << box.getText();
    }

    EXPECT_TRUE (dialogs.empty());
}

TEST_F (PresetManager, TheRealSaveDialogSavesWhatItProposedAndWarnsBeforeOverwriting)
{
    if (juce::FileChooser::isPlatformDialogAvailable() || juce::Desktop::getInstance().isHeadless())
        GTEST_SKIP() << "Only JUCE's own dialog can be answered from inside, and it needs a display";

    /** Presses Save once, and cancels whatever is still open after that. */
    struct User final : juce::Timer
    {
        // Runs from the message loop of the modal dialog while savePreset is still waiting. The
        // first tick that finds the file dialog presses Save; later ticks cancel whichever window
        // is modal, including the overwrite warning.
        void timerCallback() override
        {
            auto* window = juce::Component::getCurrentlyModalComponent();
            auto* dialog = dynamic_cast<juce::FileChooserDialogBox*> (window);
            wasWarned |= dynamic_cast<juce::AlertWindow*> (window) != nullptr;

            if (dialog != nullptr && ! std::exchange (hasPressedSave, true))
            {
                // Creating the file at this point means that its name was free when proposed but
                // is taken when Save is pressed.
                beforePressingSave();

                for (auto* child : dialog->getContentComponent()->getChildren())
                    if (auto* button = dynamic_cast<juce::Button*> (child); button && button->getName() == "Save")
                        button->onClick();
            }
            else if (window != nullptr)
            {
                window->exitModalState (0);
            }
        }

        std::function<void()> beforePressingSave;
        bool hasPressedSave = false, wasWarned = false;
    };

    const auto preset = file ("New Preset.vlp");

    for (const auto isTaken : { false, true })
    {
        preset.deleteFile();

        User user;
        user.beforePressingSave = [&]
        {
            if (isTaken)
                preset.create();
        };
        user.startTimer (20);

        // Uses a new processor because the fixture's manager has its showDialog replaced. The
        // timer must already be running, since this call returns only after the dialog has closed.
        GuipluginAudioProcessor().getPresetManager().savePreset ({});

        EXPECT_EQ (user.wasWarned, isTaken);
        // The cancelled overwrite leaves the empty file from beforePressingSave, while the other
        // round has to produce a file with contents.
        EXPECT_EQ (preset.getSize() == 0, isTaken);
    }
}

} // namespace trevantix::test
