/*
 * Exercises PresetBox, the selector for presets, on real files in a scratch folder and a live
 * plug-in instance. The presets differ in their Attack step, so the sound tells which file was
 * loaded, even between two files of the same name. A test acts through the box, the manager or the
 * host's save and restore, and then calls view(), which lets pending updates run and returns text,
 * selection and Attack together. File dialogs are replaced by prepared answers or by functions
 * that change something while the dialog is open. The later tests restore from other threads and
 * remove the box or the whole plug-in during a dialog.
 */
#include "tests/presets/PresetFixture.h"

#include <fstream>
#include <thread>

namespace trevantix::test
{
namespace
{

// Writes a menu as one line: entries as name=ID, submenus in brackets and without an ID, as in
// "Old[Kick=1] Default=2". It calls itself for submenus, so the depth does not matter.
juce::String describe (const juce::PopupMenu& menu)
{
    juce::StringArray entries;

    for (juce::PopupMenu::MenuItemIterator iterator (menu); iterator.next();)
    {
        const auto& item = iterator.getItem();
        entries.add (
            item.text
            + (item.subMenu != nullptr ? "[" + describe (*item.subMenu) + "]" : "=" + juce::String (item.itemID)));
    }

    return entries.joinIntoString (" ");
}

/** The menu reads: Old[Kick], Default, Kick, Snare. */
struct PresetSelector : PresetFixture
{
    // Positions in the box, counted through the submenus in menu order. A menu ID is one higher,
    // so Old/Kick has index 0 and ID 1. The box reports -1 when nothing is selected.
    enum Entry
    {
        none = -1,
        oldKick,
        initial,
        kick,
        snare
    };

    PresetSelector() { fillFolder(); }

    // The two files named Kick are there on purpose: their name alone does not say which is meant.
    // Their Attack steps, 2 and 3, do.
    void fillFolder()
    {
        writePreset ("Old/Kick.vlp", 2);
        writePreset ("Kick.vlp", 3);
        writePreset ("Snare.vlp", 4);
        reopen();
    }

    void reopen()
    {
        // The old box goes before the new one is built. Plain assignment would build first, and
        // two boxes would share the manager for a moment.
        box.reset();
        box = std::make_unique<PresetBox> (manager());
    }

    // The synchronous notification makes the box handle the choice before this returns.
    void pick (Entry entry) { box->setSelectedItemIndex (entry, juce::sendNotificationSync); }

    /** What the user sees and hears once everything has settled: the text, the selected entry and the Attack step. */
    using View = std::tuple<std::string, int, float>;

    View view()
    {
        // Copying the state first brings parameter changes into the tree that have not got there
        // yet. The messages that this causes are then delivered, so the order of the two calls
        // matters.
        instance->tree().copyState();
        deliverMessages();
        return { box->getText().toStdString(), box->getSelectedItemIndex(), attack() };
    }

    // Makes a project state with a free choice of name and marker. Its Attack of 6 is in none of
    // the files from fillFolder(), which tells a restored state from a loaded preset. The Ratio of
    // 2.4 lies between two steps, and restoring it must not count as a change by the user.
    juce::MemoryBlock chunkOf (const char* name, bool modified)
    {
        auto tree = toTree (Instance ({ { "knob5", 6.0f } }).save());
        tree.setProperty ("Current_Selected_Preset", name, nullptr);
        tree.setProperty ("Preset_Has_Been_Modified", modified, nullptr);
        tree.getChildWithProperty ("id", "knob4").setProperty ("value", 2.4, nullptr); // Off its grid
        return toChunk (tree);
    }

    std::unique_ptr<PresetBox> box;
};

} // namespace

TEST_F (PresetSelector, SubFoldersComeFirstAndPresetsAreSortedIgnoringCase)
{
    writePreset ("Old/Bass.old/deep.VLP", 5);
    writePreset ("hat.vlp", 6);
    file ("Old/Bass.old/Empty").createDirectory();
    file ("Notes.txt").create();
    reopen();

    // Covers several rules at once: the folder "Bass.old" loses its ending, ".VLP" counts as a
    // preset, an empty folder still gets a submenu, and Notes.txt is left out.
    EXPECT_EQ (describe (*box->getRootMenu()), "Old[Bass[Empty[] deep=1] Kick=2] Default=3 hat=4 Kick=5 Snare=6");

    // Starts at Default and goes on to hat, Kick and Snare, then wraps around to deep, Old/Kick
    // and back to Default.
    for (const auto expectedAttack : { 6.0f, 3.0f, 4.0f, 5.0f, 2.0f, 1.0f })
    {
        box->selectNextPreset();
        EXPECT_EQ (std::get<float> (view()), expectedAttack);
    }
}

TEST_F (PresetSelector, LinksAreFollowedButNeverBackUpTheTree)
{
#if JUCE_WINDOWS
    GTEST_SKIP() << "Creating a link needs a privilege on Windows";
#endif

    // Makes three links: Elsewhere/Back to the preset folder, Old/Linked to Elsewhere, and
    // Old/Self to Old. Following Back or Self would go round in circles, so the expected menu has
    // Linked and neither of the others.
    folder.createSymbolicLink (writePreset ("../Elsewhere/Tom.vlp", 5).getSiblingFile ("Back"), false);
    file ("../Elsewhere").createSymbolicLink (file ("Old/Linked"), false);
    file ("Old").createSymbolicLink (file ("Old/Self"), false);
    reopen();

    EXPECT_EQ (describe (*box->getRootMenu()), "Old[Linked[Tom=1] Kick=2] Default=3 Kick=4 Snare=5");
}

TEST_F (PresetSelector, TheFirstChangeAddsTheMarkerAndPickingThePresetAgainRemovesIt)
{
    EXPECT_EQ (view(), View ("Default", initial, 1));
    pick (snare);
    EXPECT_EQ (view(), View ("Snare", snare, 4));

    // Set without copying the state, so the marker has to come from the plug-in's own updates in
    // the message loop.
    instance->set ({ { "knob5", 5.0f } });
    EXPECT_TRUE (runLoopUntil ([&] { return isModified(); }));
    change (6);
    EXPECT_EQ (view(), View ("Snare*", none, 6));

    // A new box must take the marker from the stored state, since it did not see the change
    // itself.
    reopen();
    EXPECT_EQ (view(), View ("Snare*", none, 6));

    pick (snare);
    EXPECT_EQ (view(), View ("Snare", snare, 4));

    change (6);
    // With the flag cleared from outside, the box selects Snare again and loads it, which brings
    // the Attack from 6 back to 4.
    instance->tree().state.setProperty ("Preset_Has_Been_Modified", false, nullptr);
    EXPECT_EQ (view(), View ("Snare", snare, 4));
}

TEST_F (PresetSelector, AChangeWhileItIsClosedIsNeitherMarkedNorUndone)
{
    box.reset();
    // No box is open to notice the change. The next one must neither add a marker nor load Default
    // over it, which would set the Attack to 1.
    instance->set ({ { "knob5", 6.0f } });
    reopen();
    EXPECT_EQ (view(), View ("Default", initial, 6));

    box->savePresetAs();
    EXPECT_EQ (view(), View ("Default", initial, 6)) << "After a cancelled save";
}

TEST_F (PresetSelector, SteppingWrapsAroundAndStartsAtTheEndsFromAModifiedState)
{
    // A changed preset has no selected entry, so stepping back starts at the last one and stepping
    // forward at the first.
    change (6);
    box->selectPreviousPreset();
    EXPECT_EQ (view(), View ("Snare", snare, 4));

    change (6);
    box->selectNextPreset();
    EXPECT_EQ (view(), View ("Kick", oldKick, 2));

    box->selectPreviousPreset();
    EXPECT_EQ (view(), View ("Snare", snare, 4));
    box->selectPreviousPreset();
    EXPECT_EQ (view(), View ("Kick", kick, 3));

    // With no files left, stepping in either direction must keep the sound at 3.
    folder.deleteRecursively();
    reopen();
    box->selectNextPreset();
    EXPECT_EQ (view(), View ("Kick", none, 3));
    box->selectPreviousPreset();
    EXPECT_EQ (view(), View ("", none, 3));
    EXPECT_EQ (box->getTextWhenNothingSelected(), "No Preset Selected");
    EXPECT_EQ (box->getTextWhenNoChoicesAvailable(), "No Presets In Directory");
}

TEST_F (PresetSelector, DeleteRemovesOnlyTheSelectedFileAndKeepsTheSound)
{
    pick (kick);
    change (6);
    // Nothing is selected while the marker shows, so the file stays. Picking Kick again just below
    // proves it.
    box->deleteSelectedPreset();
    EXPECT_EQ (view(), View ("Kick*", none, 6));

    pick (kick);
    box->deleteSelectedPreset();
    EXPECT_EQ (view(), View ("", none, 3));
    EXPECT_EQ (describe (*box->getRootMenu()), "Old[Kick=1] Default=2 Snare=3");
    EXPECT_EQ (currentName(), "");

    // The deleted preset left an empty name, so the marker stands alone.
    change (6);
    EXPECT_EQ (view(), View ("*", none, 6));
}

TEST_F (PresetSelector, DeleteRemovesAFileOnlyWhenItIsKnownToBeTheCurrentOne)
{
    const auto saveAs = [&] (const char* path)
    {
        answers = { file (path) };
        box->savePresetAs();
    };

    // Acts like a host's undo: the state from before the step is restored after it.
    const auto undo = [&] (const std::function<void()>& step)
    {
        const auto chunk = instance->save();
        step();
        instance->restore (chunk);
    };

    const auto reopenProject = [&]
    {
        const auto chunk = instance->save();
        // The box refers to the old instance's manager, so it must go before the instance is
        // replaced. The new instance knows no more than what the chunk says, which is a name and
        // not a path.
        box.reset();
        instance.emplace().restore (chunk);
        reopen();
    };

    const auto renameInCancelledDialog = [&]
    {
        manager().showDialog = [&] (const auto&)
        {
            // The file moves while the dialog is open, and the empty result cancels the save. The
            // selected entry then names a file that is no longer there.
            file ("Kick.vlp").moveFileTo (file ("Tom.vlp"));
            return juce::File();
        };
        box->savePresetAs();
    };

    // Each case gives the text shown after its steps and the path of the file that Delete may
    // remove, relative to the preset folder. An empty path means that no file may go. A name is
    // enough when a single listed preset has it, as with Snare, but not for the two Kicks unless
    // one was picked, saved or chosen in this instance.
    const struct
    {
        const char *name, *shown, *deleted;
        std::function<void()> steps;
    } cases[]
    {
        // clang-format off
        { "saved, editor reopened", "Kick", "Kick.vlp", [&] { saveAs ("Kick.vlp"); reopen(); } },
        { "changed with the editor closed", "Kick", "Kick.vlp", [&] { pick (kick); box.reset(); change (6); reopen(); } },
        { "a change undone", "Kick", "Kick.vlp", [&] { pick (kick); undo ([&] { change (6); }); } },
        { "a namesake's load undone", "Kick", "", [&] { pick (oldKick); undo ([&] { pick (kick); }); } },
        { "project reopened, one of its name", "Snare", "Snare.vlp", [&] { pick (snare); reopenProject(); } },
        { "project reopened, namesakes", "Kick", "", [&] { pick (kick); reopenProject(); } },
        { "then the first one picked", "Kick", "Old/Kick.vlp", [&] { pick (kick); reopenProject(); pick (oldKick); } },
        { "saved outside", "Snare", "", [&] { saveAs ("../Snare.vlp"); } },
        { "saved outside, restored", "Snare", "",
          [&] { saveAs ("../Snare.vlp"); instance->restore (chunkOf ("Snare", false)); } },
        { "saved outside, a load undone", "Snare", "",
          [&] { saveAs ("../Snare.vlp"); undo ([&] { pick (kick); }); } },
        { "saved by another selector", "Kick", "Kick.vlp",
          [&] { pick (oldKick); manager().savePreset (file ("Kick.vlp")); } },
        { "restored from a namesake not listed yet", "Snare", "",
          [&] { instance->restore (bytesOf (writePreset ("Old/Snare.vlp", 6))); } },
        { "renamed in a cancelled dialog", "Kick", "", [&] { pick (kick); renameInCancelledDialog(); } },
        { "the same in a reopened project", "Kick", "",
          [&] { pick (kick); reopenProject(); renameInCancelledDialog(); } },
        { "another chosen for a file that has gone", "Kick", "Kick.vlp",
          [&] { file ("Snare.vlp").deleteFile(); answers = { file ("Kick.vlp") }; pick (snare); } },
        { "a copy, with the original's name inside", "Tom", "Tom.vlp",
          [&] { file ("Snare.vlp").copyFileTo (file ("Tom.vlp")); reopen(); box->setText ("Tom"); view();
                reopenProject(); } },
        { "a damaged file picked", "Snare", "Snare.vlp",
          [&] { file ("Snare.vlp").replaceWithText ("?"); pick (snare); } },
#if ! JUCE_WINDOWS
        { "a file that reads like the marker", "Kick*", "",
          [&] { writePreset ("Kick*.vlp", 5); reopen(); pick (oldKick); change (6); } },
#endif
        // clang-format on
    };

    for (const auto& c : cases)
    {
        // The box is closed before the instance under it is replaced. Folder and files are made
        // anew, because the cases delete and rename them.
        box.reset();
        startAfresh();
        fillFolder();

        c.steps();
        // view() also delivers pending updates, so the selection has caught up before Delete is
        // tried.
        EXPECT_EQ (std::get<std::string> (view()), c.shown) << c.name;

        // Listed before the delete and from the parent folder, so that files saved outside the
        // preset folder are watched as well.
        const auto files = folder.getParentDirectory().findChildFiles (juce::File::findFiles, true);
        box->deleteSelectedPreset();
        juce::String deleted;

        // The paths of missing files are strung together, so a second deleted file would spoil the
        // match too.
        for (const auto& candidate : files)
            if (! candidate.exists())
                deleted << candidate.getRelativePathFrom (folder).replaceCharacter ('\\', '/');

        EXPECT_STREQ (deleted.toRawUTF8(), c.deleted) << c.name;
    }
}

TEST_F (PresetSelector, ARefusedDeleteChangesNothing)
{
    pick (kick);

    // Windows refuses to delete an open file, Linux one in a read-only folder.
    const std::ifstream inUse (file ("Kick.vlp").getFullPathName().toStdString());
    folder.setReadOnly (true);
    box->deleteSelectedPreset();

    // A completed delete clears the selection and the name, so both must still be there after a
    // refused one.
    EXPECT_EQ (view(), View ("Kick", kick, 3));
    EXPECT_EQ (currentName(), "Kick");
}

TEST_F (PresetSelector, ASaveSelectsItsOwnFileAndLoadsNothing)
{
    // Used up in this order: overwrite a listed preset, cancel, save outside the folder.
    answers = { file ("Kick.vlp"), juce::File(), file ("../Outside.vlp") };

    instance->set ({ { "knob5", 6.0f } }); // Not in the tree yet
    box->savePresetAs();
    EXPECT_EQ (view(), View ("Kick", kick, 6));
    EXPECT_FALSE (isModified());
    // A preset file has the same bytes as the state that the host saves.
    EXPECT_EQ (bytesOf (file ("Kick.vlp")), instance->save());

    box->savePresetAs();
    EXPECT_EQ (view(), View ("Kick", kick, 6)) << "After a cancelled save";

    box->savePresetAs();
    // The file is not in the menu, so its name is shown without a selected entry.
    EXPECT_EQ (view(), View ("Outside", none, 6));

    manager().savePreset (file ("Kick.vlp"));
    EXPECT_EQ (view(), View ("Kick", kick, 6)) << "After a save that did not come from this box";
}

TEST_F (PresetSelector, ASaveSelectsItsOwnFileRatherThanALinkToIt)
{
#if JUCE_WINDOWS
    GTEST_SKIP() << "Creating a link needs a privilege on Windows";
#endif

    // Alias comes before Snare in the menu and leads to the same file. A search that compared link
    // targets would stop at the wrong entry.
    file ("Snare.vlp").createSymbolicLink (file ("Alias.vlp"), false);
    answers = { file ("Snare.vlp") };
    box->savePresetAs();

    EXPECT_EQ (box->getText(), "Snare");
}

TEST_F (PresetSelector, ABoxThatWasOpenedDuringTheDialogShowsTheSave)
{
    change (6);
    answers = { file ("Tom.vlp") };

    // At the same address, as the allocator may well place it.
    duringDialog = [&]
    {
        // The new box has the address of the one that opened the dialog, so comparing pointers
        // cannot tell them apart. The unique_ptr stays valid, as it owns a living box again
        // afterwards.
        std::destroy_at (box.get());
        std::construct_at (box.get(), manager());
    };
    box->savePresetAs();

    // Tom sorts after Snare and becomes the new last entry.
    EXPECT_EQ (view(), View ("Tom", snare + 1, 6));
}

TEST_F (PresetSelector, AFailedSaveKeepsTheNameAndTheMarker)
{
    file ("Snare.vlp").moveFileTo (file ("Tom.vlp")); // Inside, it is still called Snare
    reopen();
    // The entry at this position is now Tom.vlp, which has taken Snare's place at the end of the
    // menu.
    pick (snare);
    change (6);

    // The folder Missing does not exist, so the file cannot be written.
    answers = { file ("Missing/New.vlp") };
    box->savePresetAs();

    EXPECT_EQ (view(), View ("Tom*", none, 6));
    EXPECT_TRUE (isModified());
}

TEST_F (PresetSelector, ItFollowsTheHostsRestoreOnAnyThread)
{
    const struct
    {
        const char* name;
        bool modified;
        View expected;
    } cases[] { { "Snare", false, { "Snare", snare, 6 } },
                { "Kick", true, { "Kick*", none, 6 } },
                { "Unknown", false, { "Unknown", none, 6 } } };

    for (const auto onAnotherThread : { false, true })
    {
        for (const auto& c : cases)
        {
            const auto chunk = chunkOf (c.name, c.modified);
            const auto textBefore = box->getText();

            if (onAnotherThread)
            {
                std::thread ([&] { instance->restore (chunk); }).join();
                // The restore is complete, but no messages have been delivered yet. The box must
                // still show its old text, because it may be touched on the message thread alone.
                EXPECT_EQ (box->getText(), textBefore);
            }
            else
            {
                instance->restore (chunk);
            }

            EXPECT_EQ (view(), c.expected);
            EXPECT_EQ (isModified(), c.modified);
        }
    }

    pick (kick);
    // The restored state names Kick, and two files have that name. The box therefore shows the
    // name and selects neither.
    instance->restore (chunkOf ("Kick", false));
    EXPECT_EQ (view(), View ("Kick", none, 6)) << "The selection must not move to a namesake";

    instance->restore (chunkOf ("Snare", false));
    box->deleteSelectedPreset();
    EXPECT_EQ (currentName(), "") << "Delete must write to the restored tree";

    pick (kick);
    std::thread ([&, chunk = chunkOf ("Default", false)] { instance->restore (chunk); }).join();
    // Called before any messages are delivered: the box still has Kick selected while the state
    // already says Default.
    box->deleteSelectedPreset();
    EXPECT_TRUE (file ("Kick.vlp").exists()) << "A selection that has not caught up must not be deleted";
}

TEST_F (PresetSelector, AChangeThatTheHostsSaveUncoversIsShownOnTheMessageThread)
{
    juce::MemoryBlock chunk;
    instance->set ({ { "knob5", 6.0f } });
    // The host's save brings the waiting parameter change into the tree and so reveals it. The
    // saved chunk must already carry the marker, while the box follows once messages are
    // delivered.
    std::thread ([&] { chunk = instance->save(); }).join();

    EXPECT_TRUE (toTree (chunk)["Preset_Has_Been_Modified"]);
    EXPECT_EQ (box->getText(), "Default");
    EXPECT_EQ (view(), View ("Default*", none, 6));
}

// What these three guard against shows reliably only under the address sanitizer.
TEST_F (PresetSelector, ItMayOpenAndCloseWhileTheHostRestoresOnAnotherThread)
{
    // The thread is asked to stop and joined when this object goes out of scope, also after a
    // failed assertion. By then the fixture that it uses is still alive.
    const std::jthread host (
        [this, chunk = chunkOf ("Snare", false)] (std::stop_token stop)
        {
            while (! stop.stop_requested())
                instance->restore (chunk);
        });

    for (int round = 0; round < 2000; ++round)
    {
        reopen();
        box->rebuildPresetMenu();
        // The restore may land before or after the box reads the name, so either text is right,
        // but no mixture of them.
        ASSERT_THAT (box->getText().toStdString(), testing::AnyOf ("Default", "Snare"));
    }
}

TEST_F (PresetSelector, TheHostMayCloseItDuringADialog)
{
    // The first answer is for the save, the second for the choice of a replacement when Kick's
    // file turns out to be missing.
    answers = { file ("New.vlp"), file ("Snare.vlp") };
    duringDialog = [&]
    {
        // Destroys the box while its own savePresetAs() is still running. The save must be
        // completed without touching it again.
        box.reset();
    };
    box->savePresetAs();
    EXPECT_TRUE (file ("New.vlp").existsAsFile());

    reopen();
    file ("Kick.vlp").deleteFile();
    duringDialog = [&]
    {
        box.reset();
    };
    // The asynchronous notification lets the message loop start the dialog, outside the call that
    // made the selection.
    box->setSelectedItemIndex (kick, juce::sendNotificationAsync);
    deliverMessages();
    // Snare's step: the replacement is loaded although the box that asked for it has gone.
    EXPECT_EQ (attack(), 4.0f);
}

TEST_F (PresetSelector, TheHostMayRemoveThePlugInDuringADialog)
{
    file ("Kick.vlp").deleteFile();

    for (const auto isSaving : { true, false })
    {
        // An instance apart from the fixture's own, since the dialog destroys it.
        auto doomed = std::make_unique<Instance>();
        box = std::make_unique<PresetBox> (doomed->processor.getPresetManager());
        // With its file moved away, choosing Snare opens the dialog for a replacement.
        file ("Snare.vlp").moveFileTo (file ("Snare.bak"));

        doomed->processor.getPresetManager().showDialog = [&] (const auto&)
        {
            // The box goes first, because it refers to the manager inside the instance.
            box.reset();
            doomed.reset();
            return file (isSaving ? "New.vlp" : "Default.vlp");
        };

        if (isSaving)
            box->savePresetAs();
        else
            box->setText ("Snare", juce::sendNotificationAsync);

        deliverMessages();
        EXPECT_EQ (doomed, nullptr);
        // The answer arrives after the plug-in has gone, so nothing may be written.
        EXPECT_FALSE (file ("New.vlp").exists());
        // Put back so that the second round finds the same files.
        file ("Snare.bak").moveFileTo (file ("Snare.vlp"));
    }
}

} // namespace trevantix::test
