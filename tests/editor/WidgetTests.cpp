#include "editor/ImageButtons.h"
#include "editor/KnobLookAndFeel.h"
#include "editor/MeterComponent.h"
#include "editor/PresetLookAndFeel.h"
#include "tests/editor/Pictures.h"
#include "tests/support/MessageLoop.h"

#include <gtest/gtest.h>

namespace trevantix::test
{
namespace
{

constexpr auto nothing = "0 0 0 0";

/** Frames of 2 x 2 pixels, each with its number as its red. */
juce::Image numberedStrip (int numFrames)
{
    juce::Image strip (juce::Image::ARGB, 2, 2 * numFrames, false);

    for (int frame = 0; frame < numFrames; ++frame)
        strip.clear ({ 0, 2 * frame, 2, 2 }, juce::Colour (static_cast<juce::uint8> (frame), 0, 0));

    return strip;
}

/** 52 x 21: red on the left, blue on the right. */
juce::Image twoLooks()
{
    juce::Image image (juce::Image::ARGB, 52, 21, false);
    image.clear (image.getBounds(), juce::Colours::red);
    image.clear (image.getBounds().withTrimmedLeft (26), juce::Colours::blue);

    return image;
}

const char* notAnImage = "junk";

} // namespace

TEST (FilmStrip, DrawsTheFloorOfTheValueTimesTheFrameCount)
{
    std::atomic value { 0.5f };
    FilmStripComponent strip (value);
    strip.setSize (8, 6);
    strip.setFilmstrip (numberedStrip (130), 129); // As with the needle, the last frame of the image is spare

    const std::pair<float, int> cases[] { { 0.0f, 0 },   { 0.007f, 0 }, { 0.008f, 1 },    { 0.5f, 64 },
                                          { 1.0f, 128 }, { 3.0f, 128 }, { 3.0e38f, 128 }, { -0.2f, 0 } };

    for (const auto& [shown, frame] : cases)
    {
        value = shown;
        EXPECT_EQ (snapshot (strip).getPixelAt (4, 3).getRed(), frame) << shown;
        EXPECT_EQ (paintedArea (snapshot (strip)), "0 0 8 6");
    }
}

TEST (FilmStrip, DrawsNothingWithoutAnImageFramesOrAFiniteValue)
{
    std::atomic value { 0.5f };
    FilmStripComponent strip (value);
    strip.setSize (2, 2);
    EXPECT_EQ (paintedArea (snapshot (strip)), nothing);
    EXPECT_FALSE (strip.isTimerRunning());

    strip.setFilmstrip (numberedStrip (4), 0);
    EXPECT_EQ (paintedArea (snapshot (strip)), nothing);
    EXPECT_EQ (strip.getTimerInterval(), 33);

    strip.setFilmstrip (numberedStrip (4), 4);

    for (const auto bad : { std::nanf (""), std::numeric_limits<float>::infinity() })
    {
        value = bad;
        EXPECT_EQ (paintedArea (snapshot (strip)), nothing);
    }
}

TEST (LedMeter, LightsADimAndABrightColumnAndClipsAboveOne)
{
    MeterLevels left { 0.8f, 0.3f }, right { 0.0f, 1.0f };
    MeterComponent meter (&left, &right);
    meter.setSize (16, 147);

    const auto isClipping = [&] (int x)
    {
        return snapshot (meter).getPixelAt (x, 0).isOpaque();
    };

    EXPECT_TRUE (isClipping (1) && isClipping (9)) << "Until the first tick";
    EXPECT_TRUE (runLoopUntil ([&] { return ! isClipping (1) && ! isClipping (9); }));

    const auto picture = snapshot (meter);
    EXPECT_EQ (paintedArea (picture), "0 7 12 140");

    for (const auto& [rowsUp, alpha] : { std::pair (42, 255), { 43, 128 }, { 112, 128 }, { 113, 0 } })
        EXPECT_NEAR (picture.getPixelAt (1, 147 - rowsUp).getAlpha(), alpha, 2) << rowsUp;

    left.dimLevel = 1.0001f;
    EXPECT_TRUE (runLoopUntil ([&] { return isClipping (1) && ! isClipping (9); }));

    left.dimLevel = 0.0f;
    right.level = 1.0001f;
    EXPECT_TRUE (runLoopUntil ([&] { return ! isClipping (1) && isClipping (9); }));
}

TEST (Knob, DrawsNothingWhenItsImageDoesNotDecode)
{
    KnobLookAndFeel<notAnImage, 4, 60> lookAndFeel;
    juce::Slider slider (juce::Slider::RotaryVerticalDrag, juce::Slider::NoTextBox);
    slider.setLookAndFeel (&lookAndFeel);
    slider.setSize (60, 60);

    EXPECT_EQ (paintedArea (snapshot (slider)), nothing);
}

TEST (ImageButtons, ASimpleButtonStretchesItsLookOverItsLeftHalf)
{
    VurnolithSimpleButton button ("Test");
    button.setSize (104, 42);
    EXPECT_EQ (paintedArea (snapshot (button)), nothing);

    button.setImage (twoLooks());

    for (const auto state : { juce::Button::buttonNormal, juce::Button::buttonOver, juce::Button::buttonDown })
    {
        button.setState (state);
        EXPECT_EQ (paintedArea (snapshot (button)), "0 0 52 42");
        EXPECT_TRUE (snapshot (button).getPixelAt (50, 40)
                     == (state == juce::Button::buttonDown ? juce::Colours::blue : juce::Colours::red));
    }
}

TEST (ImageButtons, AToggleShowsOnlyItsStateAtTheImagesOwnSize)
{
    Vurnotogglebutton button ("Test");
    button.setSize (104, 42);
    button.setImage (twoLooks());
    button.setState (juce::Button::buttonDown);

    for (const auto isOn : { false, true })
    {
        button.setToggleState (isOn, juce::dontSendNotification);
        EXPECT_EQ (paintedArea (snapshot (button)), "0 0 26 21");
        EXPECT_TRUE (snapshot (button).getPixelAt (25, 20) == (isOn ? juce::Colours::blue : juce::Colours::red));
    }
}

TEST (PopupLook, TheBoxIsTransparentAndTheMenuFlat)
{
    PresetLookAndFeel look;
    juce::ComboBox box;
    box.setLookAndFeel (&look);
    box.setSize (150, 30);
    EXPECT_EQ (paintedArea (snapshot (box).getClippedImage ({ 110, 30 })), nothing);

    EXPECT_LE (largestDifference (paintImage (200, 96, [&] (auto& g) { look.drawPopupMenuBackground (g, 200, 96); }),
                                  paintImage (200, 96, [] (auto& g) { g.fillAll (juce::Colour (0xff3e4042)); })),
               2);
}

TEST (PopupLook, WithSquareCornersItemsLookAsTheFrameworksDo)
{
    PresetLookAndFeel ours;
    juce::LookAndFeel_V4 frameworks;
    const juce::DrawableImage icon (twoLooks());

    for (const juce::Rectangle<int> area : { juce::Rectangle (3, 2, 200, 24), { 0, 0, 60, 26 }, { 0, 0, 150, 15 } })
    {
        // Each bit switches one argument.
        for (int bits = 0; bits < 256; ++bits)
        {
            const auto draw = [&] (juce::LookAndFeel& look, juce::Graphics& g)
            {
                look.drawPopupMenuItem (g, area, bits & 1, bits & 2, bits & 4, bits & 8, bits & 16, "Drum Bus",
                                        bits & 32 ? "F1" : "", bits & 64 ? &icon : nullptr,
                                        bits & 128 ? &juce::Colours::orange : nullptr);
            };

            ASSERT_LE (largestDifference (paintImage (210, 30, [&] (auto& g) { draw (ours, g); }),
                                          paintImage (210, 30, [&] (auto& g) { draw (frameworks, g); })),
                       2)
                << area.toString() << ", bits " << bits;
        }
    }
}

} // namespace trevantix::test
