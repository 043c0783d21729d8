/*
 * Opens the plugin's editor and compares it with parameters, images and stored settings. The
 * fixture clears the settings around a test, and its helpers find child components, fake clicks
 * and drags, and cut the expected frames out of the resource images. The tests cover both
 * directions between controls and parameters, the drawing of knobs, needles and the whole panel,
 * which control takes a click, and how the window size is limited and remembered. Work that JUCE
 * posts as a message happens only once a test delivers messages or runs the loop.
 */
#include "editor/FilmStripComponent.h"
#include "resources/Resources.h"
#include "tests/editor/Pictures.h"
#include "tests/presets/PresetFixture.h"

namespace trevantix::test
{
namespace
{

struct Editor : PresetFixture
{
    // The ratio lives in a settings file that outlasts the process, so a size left by an earlier
    // run would upset the tests that expect 900 x 388.
    Editor() { storeSizeRatio (nullptr); }

    ~Editor() override
    {
        // The editor goes first, so that it cannot write to the settings after they are cleared.
        editor.reset();
        storeSizeRatio (nullptr);
    }

    // Clears the settings file, and then stores the ratio unless text is null.
    static void storeSizeRatio (const char* text)
    {
        juce::PropertiesFile::Options options;
        options.applicationName = "Trevantix";
        options.filenameSuffix = "settings";

        // The properties file saves itself when it is destroyed, so it is on disk before the next
        // editor reads it.
        juce::ApplicationProperties properties;
        properties.setStorageParameters (options);
        properties.getCommonSettings (true)->clear();

        if (text != nullptr)
            properties.getCommonSettings (true)->setValue ("sizeRatio", text);
    }

    void reopen()
    {
        editor.reset();
        editor.reset (instance->processor.createEditorIfNeeded());
        editor->setVisible (true);
    }

    /** An unnamed child is found by its exact type, since a PresetBox is a ComboBox too. */
    template <typename Widget>
    Widget& child (const juce::String& name = {})
    {
        // With a name a subclass will do as well, so child<juce::Button> finds buttons of a
        // derived type. Without one the component's own name must be empty too.
        for (auto* component : editor->getChildren())
            if (typeid (*component) == typeid (Widget) || (name.isNotEmpty() && dynamic_cast<Widget*> (component)))
                if (component->getName() == name)
                    return dynamic_cast<Widget&> (*component);

        throw std::runtime_error ("The editor has no child \"" + name.toStdString() + "\" of that type");
    }

    juce::Slider& knob (int number) { return child<juce::Slider> ("Knob" + juce::String (number)); }
    juce::String size() const { return juce::String (editor->getWidth()) + " x " + juce::String (editor->getHeight()); }

    void click (const juce::String& buttonName)
    {
        child<juce::Button> (buttonName).triggerClick();
        // triggerClick only posts a message. The first call delivers it, and the second delivers
        // what the click itself has posted.
        deliverMessages();
        deliverMessages();
    }

    static juce::MouseEvent mouseOn (juce::Component& target, juce::Point<float> position, juce::Point<float> start)
    {
        const auto now = juce::Time::getCurrentTime();
        return { juce::Desktop::getInstance().getMainMouseSource(),
                 position,
                 juce::ModifierKeys::leftButtonModifier,
                 0,
                 0,
                 0,
                 0,
                 0,
                 &target,
                 &target,
                 now,
                 start,
                 now,
                 1,
                 position != start };
    }

    // The slider measures a drag from where the button went down, so mouseDown has to come first.
    // The knob test's 300 pixels are enough to reach the end of a range.
    static void dragUpwards (juce::Slider& slider, float pixels)
    {
        const juce::Point start (30.0f, 30.0f), end (30.0f, 30.0f - pixels);

        slider.mouseDown (mouseOn (slider, start, start));
        slider.mouseDrag (mouseOn (slider, end, start));
        slider.mouseUp (mouseOn (slider, end, start));
    }

    static juce::Image imageOf (const char* resourceName)
    {
        int numBytes = 0;
        const auto* data = resources::getNamedResource (resourceName, numBytes);
        return juce::ImageCache::getFromMemory (data, numBytes);
    }

    static juce::Image frameOf (const char* resourceName, int frameHeight, int frame)
    {
        // The frames lie one below the other, so frame 3 at a height of 60 starts at y = 180.
        const auto strip = imageOf (resourceName);
        return strip.getClippedImage ({ 0, frame * frameHeight, strip.getWidth(), frameHeight });
    }

    OpenEditor editor;
};

const std::pair<const char*, const char*> switches[] { { "AutoGain Button", "AutoGain power" },
                                                       { "sideChain Button", "sideChain power" },
                                                       { "transX Button", "transX power" } };

} // namespace

TEST_F (Editor, OpeningItShowsTheParametersAndChangesNothing)
{
    instance->set (everythingOn);
    const auto before = instance->save();

    reopen();
    // Updates that the new editor has posted must run before the states are compared, or a late
    // write to a parameter would go unnoticed.
    deliverMessages();

    for (int number = 1; number <= 9; ++number)
        EXPECT_NEAR (knob (number).getValue(), everythingOn.at ("knob" + std::to_string (number)), 1e-4);

    for (const auto& [name, id] : switches)
        EXPECT_TRUE (child<juce::Button> (name).getToggleState());

    EXPECT_EQ (child<juce::ComboBox>().getText(), "4x");
    EXPECT_EQ (child<PresetBox>().getText(), "Default");
    EXPECT_EQ (instance->save(), before);
}

TEST_F (Editor, EachKnobTurnsOnlyItsParameterAndADoubleClickBringsBackTheDefault)
{
    reopen();
    const auto defaults = instance->values();

    for (int number = 1; number <= 9; ++number)
    {
        const auto turned = "knob" + std::to_string (number);
        dragUpwards (knob (number), 300.0f);

        // The knobs turned before this one are back at their defaults, so only the current one may
        // differ, and it must stand at the end of its range.
        for (const auto& [id, value] : instance->values())
            EXPECT_NEAR (value, id == turned ? instance->tree().getParameterRange (id).end : defaults.at (id), 1e-4)
                << id << " after turning " << turned;

        knob (number).mouseDoubleClick (mouseOn (knob (number), {}, {}));
        EXPECT_NEAR (instance->get (turned), defaults.at (turned), 1e-4);
    }
}

TEST_F (Editor, SwitchesAndOversamplingFollowTheirParametersBothWays)
{
    reopen();

    for (const auto& [name, id] : switches)
    {
        click (name);
        EXPECT_EQ (instance->get (id), 1.0f) << name;

        // Now the other way round: the parameter changes and the button has to follow.
        instance->set ({ { id, 0.0f } });
        EXPECT_FALSE (child<juce::Button> (name).getToggleState()) << name;
    }

    child<juce::ComboBox>().setText ("4x", juce::sendNotificationSync);
    EXPECT_EQ (instance->get ("os"), 2.0f);

    instance->restore (Instance ({ { "os", 3.0f } }).save());
    EXPECT_EQ (child<juce::ComboBox>().getText(), "8x");
}

TEST_F (Editor, ThePresetButtonsRunTheirActions)
{
    reopen();
    change (5);
    answers = { file ("Mine.vlp") };

    click ("Save Button");
    writePreset ("Other.vlp", 2);
    reopen();

    // Knob 5 tells whether Mine.vlp is loaded, as it was saved with a 5 there. Previous must leave
    // that preset and Next must bring it back, since Delete removes the one that is loaded.
    click ("Previous Preset Button");
    EXPECT_EQ (knob (5).getValue(), 1.0);
    click ("Next Preset Button");
    EXPECT_EQ (knob (5).getValue(), 5.0);
    click ("Delete Button");
    EXPECT_FALSE (file ("Mine.vlp").exists());
}

TEST_F (Editor, EachKnobDrawsTheCeilingOfItsLinearPositionFromItsOwnStrip)
{
    constexpr auto mix = "Mix_60x60px_128_Frames_png", makeup = "MarkUpGain_117x117px_128_Frames_png";

    const struct
    {
        int number;
        float value;
        const char* strip;
        // The frame is the ceiling of position * 128: a value of 0.7812 out of 100 gives 0.99994
        // and so frame 1, while 0.7813 gives 1.00006 and so frame 2.
        int frame;
    } cases[] {
        { 1, 0.0f, mix, 0 },
        { 1, 0.0001f, mix, 1 },
        { 1, 0.7812f, mix, 1 },
        { 1, 0.7813f, mix, 2 },
        { 1, 100.0f, mix, 128 },
        { 2, 0.0f, "Input_60x60pix_128_Frames_png", 86 },
        { 3, 24.0f, "Threshold_117_117px_128_Frames_png", 128 },
        { 4, 2.0f, "Ratio_117x117px_3_Frames_png", 1 },
        { 4, 4.0f, "Ratio_117x117px_3_Frames_png", 3 },
        { 5, 4.0f, "Attack_117x117px_6_Frames_png", 3 },
        { 6, 6.0f, "Release_117x117px_6_Frames_png", 5 },
        { 7, 1.0f, makeup, 88 },
        { 7, 24.0f, makeup, 128 },
        { 8, 5.0f, "Freq_60x60pix_5_frames_png", 4 },
        { 9, 1.25001f, "Lift_60x60pix_128_Frames_png", 32 },
    };

    reopen();

    for (const auto& c : cases)
    {
        auto& slider = knob (c.number);
        instance->set ({ { "knob" + std::to_string (c.number), c.value } });

        // At the default size the slider is as high as one frame, so its own height cuts the
        // strip.
        EXPECT_LE (largestDifference (snapshot (slider), frameOf (c.strip, slider.getHeight(), c.frame)), 2)
            << "knob " << c.number << " at " << c.value;
    }
}

TEST_F (Editor, BothNeedlesFollowTheGainReductionAndNoLedMeterIsShown)
{
    reopen();

    // As on a screen, the picture now changes only where a component asks to be repainted.
    editor->setBufferedToImage (true);

    const auto onScreen = [&]
    {
        // Painting through the cached image redraws only the areas marked for repainting, so a
        // needle that moved without asking would keep its old look here.
        return paintImage (900, 388, [&] (auto& g) { editor->getCachedComponentImage()->paint (g); });
    };

    instance->set ({ { "knob3", 20.0f }, { "knob4", 2.0f }, { "knob5", 4.0f }, { "knob6", 2.0f } });
    instance->prepare();
    const auto before = onScreen();
    instance->run (sine (0.5, 1000, 48000, 0.5)); // Leaves the needle at 0.192

    for (const auto x : { 300, 550 })
    {
        auto& needle = *editor->getComponentAt (x, 100);
        // 0.192 of 128 steps is 24.6, which the needle shows as frame 24. It rounds down, where
        // the knobs round up.
        EXPECT_LE (largestDifference (snapshot (needle), frameOf ("Needle_130x56px_129_Frames_png", 56, 24)), 2);

        const auto hasMoved = [&, area = needle.getBounds()]
        {
            return largestDifference (onScreen().getClippedImage (area), before.getClippedImage (area)) > 50;
        };

        // The repaint needs the message loop, so the change may take a few turns to show.
        EXPECT_TRUE (runLoopUntil (hasMoved));
    }

    for (auto* component : editor->getChildren())
        EXPECT_TRUE (editor->getLocalBounds().contains (component->getBounds()));
}

TEST_F (Editor, EnlargedThePanelIsItsBackgroundWithEveryImageInItsPlace)
{
    constexpr auto scale = 2;

    // With every parameter at its minimum, each shows the top left corner of its image.
    const std::pair<const char*, juce::Rectangle<int>> images[] {
        { "TREVANTIX_png", { 0, 0, 900, 388 } },
        { "Mix_60x60px_128_Frames_png", { 84, 259, 60, 60 } },
        { "Input_60x60pix_128_Frames_png", { 149, 259, 60, 60 } },
        { "Threshold_117_117px_128_Frames_png", { 242, 212, 117, 117 } },
        { "Ratio_117x117px_3_Frames_png", { 355, 212, 117, 117 } },
        { "Attack_117x117px_6_Frames_png", { 475, 212, 117, 117 } },
        { "Release_117x117px_6_Frames_png", { 592, 212, 117, 117 } },
        { "MarkUpGain_117x117px_128_Frames_png", { 710, 212, 117, 117 } },
        { "Freq_60x60pix_5_frames_png", { 681, 104, 60, 60 } },
        { "Lift_60x60pix_128_Frames_png", { 756, 104, 60, 60 } },
        { "Needle_130x56px_129_Frames_png", { 261, 84, 130, 56 } },
        { "Needle_130x56px_129_Frames_png", { 494, 84, 130, 56 } },
        { "btn_save_png", { 90, 93, 26, 21 } },
        { "btn_delete_png", { 120, 93, 26, 21 } },
        { "btn_left_png", { 152, 93, 26, 21 } },
        { "btn_right_png", { 184, 93, 26, 21 } },
        { "AutoGain_74_52px_png", { 424, 92, 37, 52 } },
        { "SideChain_124x31px_png", { 713, 62, 62, 31 } },
        { "TransX_52x58px_png", { 82, 218, 52, 28 } },
    };

    for (auto* parameter : instance->processor.getParameters())
        parameter->setValueNotifyingHost (0.0f);

    reopen();
    editor->setSize (900 * scale, 388 * scale);

    // JUCE draws these three.
    EXPECT_EQ (child<PresetBox>().getBoundsInParent().toString(), "150 110 300 60");
    EXPECT_EQ (child<juce::ComboBox>().getBoundsInParent().toString(), "1530 60 150 42");
    // The reference picture is made of the listed images alone, so these components are hidden
    // before the snapshot.
    child<PresetBox>().setVisible (false);
    child<juce::ComboBox>().setVisible (false);
    editor->resizableCorner->setVisible (false);

    const auto drawImages = [&] (juce::Graphics& g)
    {
        // The list is in painting order, with the background first. Clipping from the origin takes
        // the first frame of a strip, or the left 37 of the 74 pixels of the AutoGain image.
        for (const auto& [name, area] : images)
            g.drawImage (imageOf (name).getClippedImage (area.withZeroOrigin()), (area * scale).toFloat());
    };

    EXPECT_LE (largestDifference (snapshot (*editor), paintImage (900 * scale, 388 * scale, drawImages)), 2);
}

TEST_F (Editor, WhereAreasOverlapTheLaterControlGetsTheClickAtAnyScale)
{
    const struct
    {
        // Positions are for a window of 900 x 388. At x = 357 both Knob3, which spans 242 to 359,
        // and Knob4, which starts at 355, cover the point, and the later Knob4 wins.
        float x, y;
        const char* name;
    } cases[] { { 100, 100, "Save Button" },
                { 130, 100, "Delete Button" },
                { 160, 100, "Previous Preset Button" },
                { 190, 100, "Next Preset Button" },
                { 100, 265, "transX Button" },
                { 100, 280, "Knob1" },
                { 352, 270, "Knob3" },
                { 357, 270, "Knob4" },
                { 496, 100, "AutoGain Button" },
                { 740, 75, "sideChain Button" },
                { 180, 290, "Knob2" },
                { 530, 270, "Knob5" },
                { 650, 270, "Knob6" },
                { 770, 270, "Knob7" },
                { 710, 135, "Knob8" },
                { 785, 135, "Knob9" } };

    reopen();

    for (const auto scale : { 0.5f, 1.0f, 1.5f })
    {
        editor->setSize (juce::roundToInt (900 * scale), juce::roundToInt (388 * scale));

        for (const auto& c : cases)
            EXPECT_EQ (editor->getComponentAt (juce::Point (c.x, c.y) * scale)->getName(), c.name) << "at " << scale;
    }
}

TEST_F (Editor, ResizingKeepsTheLimitsAndTheProportionAndComesBackOnReopening)
{
    const struct
    {
        int draggedToWidth;
        // The size comes back from the height: 1100 wide gives 474.2 and so 474 high, and 474 /
        // 388 * 900 = 1099.48 reopens as 1099. A height of 431 gives 999.7, which rounds to 1000
        // again.
        const char *size, *reopened;
    } cases[] { { 100, "450 x 194", "450 x 194" },
                { 3000, "1350 x 582", "1350 x 582" },
                { 1000, "1000 x 431", "1000 x 431" },
                { 1100, "1100 x 474", "1099 x 474" } };

    reopen();
    EXPECT_EQ (size(), "900 x 388");
    EXPECT_TRUE (editor->isResizable() && editor->resizableCorner != nullptr);

    for (const auto& c : cases)
    {
        // This applies the editor's size limits, as dragging the corner does: from half to one and
        // a half times 900, with the height in proportion.
        editor->setBoundsConstrained (editor->getBounds().withWidth (c.draggedToWidth));
        EXPECT_EQ (size(), c.size);

        reopen();
        EXPECT_EQ (size(), c.reopened);
    }
}

TEST_F (Editor, AStoredRatioThatGivesNoUsableWindowCountsAsOne)
{
    // Text without a number reads as 0. The others are zero, negative, not finite, or would make
    // the window far too small or too large.
    for (const auto* stored : { "0", "-1", "nan", "inf", "1e-9", "1e5", "1e300", "large" })
    {
        editor.reset();
        storeSizeRatio (stored);
        reopen();
        EXPECT_EQ (size(), "900 x 388") << stored;
    }

    editor.reset();
    // A stored ratio may go beyond the 1.5 at which dragging stops.
    storeSizeRatio ("2");
    reopen();
    EXPECT_EQ (size(), "1800 x 776");
}

} // namespace trevantix::test
