/*
 * Compares the embedded resources with a table of file names and image sizes, entry by entry and
 * in order, and checks that names outside the list give nothing. Each file name is turned into its
 * identifier, which is then used to look up the original name and the data.
 */
#include "resources/Resources.h"

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

namespace trevantix::test
{

TEST (Resources, EveryEntryIsFoundByNameInItsPlaceAndEveryImageHasItsSize)
{
    // The rows follow the order of the resource list. Files that are not images have a size of 0
    // by 0. Heights must come from the image, not from the frame count in its name: 7740 is 129
    // frames of 60, under a name that says 128.
    const struct
    {
        const char* fileName;
        int width, height;
    } table[] {
        { "Attack_117x117px_6_Frames.png", 117, 702 },
        { "Freq_60x60pix_5_frames.png", 60, 300 },
        { "AutoGain_74_52px.png", 74, 52 },
        { "Input_60x60pix_128_Frames.png", 60, 7740 },
        { "Lift_60x60pix_128_Frames.png", 60, 7740 },
        { "MarkUpGain_117x117px_128_Frames.png", 117, 15093 },
        { "Mix_60x60px_128_Frames.png", 60, 7740 },
        { "SideChain_124x31px.png", 124, 31 },
        { "Ratio_117x117px_3_Frames.png", 117, 468 },
        { "Threshold_117_117px_128_Frames.png", 117, 15093 },
        { "Release_117x117px_6_Frames.png", 117, 702 },
        { "btn_delete.png", 52, 21 },
        { "TransX_52x58px.png", 104, 28 },
        { "btn_left.png", 52, 21 },
        { "btn_right.png", 52, 21 },
        { "btn_save.png", 52, 21 },
        { "clip_led.png", 4, 2 },
        { "FilmStripComponent.cpp", 0, 0 },
        { "FilmStripComponent.h", 0, 0 },
        { "Needle_130x56px_129_Frames.png", 130, 7280 },
        { "meter_led.png", 4, 19740 },
        { "TREVANTIX.png", 900, 388 },
        { "script manual video.pdf", 0, 0 },
        { "switch_auto.png", 110, 31 },
        { "switch_CL.png", 216, 46 },
        { "switch_SC.png", 82, 64 },
        { "vu_needle.png", 201, 7584 },
    };

    // Ends the test on a mismatch, since the loop below would read past the end of the list if the
    // table were longer.
    ASSERT_EQ (resources::namedResourceListSize, std::ssize (table));

    for (int index = 0; const auto& entry : table)
    {
        SCOPED_TRACE (entry.fileName);
        // Dots and spaces become underscores, so "script manual video.pdf" is looked up as
        // "script_manual_video_pdf".
        const auto name = juce::String (entry.fileName).replaceCharacters (". ", "__").toStdString();

        EXPECT_EQ (resources::namedResourceList[index++], name);
        EXPECT_STREQ (resources::getNamedResourceOriginalFilename (name.c_str()), entry.fileName);

        int size = 0;
        const auto* data = resources::getNamedResource (name.c_str(), size);
        ASSERT_GT (size, 0);

        // Data in no known image format gives a null image, whose width and height are 0, so the
        // same two checks fit every row.
        const auto image = juce::ImageFileFormat::loadFrom (data, static_cast<size_t> (size));
        EXPECT_EQ (image.getWidth(), entry.width);
        EXPECT_EQ (image.getHeight(), entry.height);
    }
}

TEST (Resources, AnUnknownNameGivesNothing)
{
    // An original file name, an identifier in the wrong case, an empty name and a null pointer:
    // the lookup takes exact identifiers only.
    for (const auto* name : std::initializer_list<const char*> { "btn_save.png", "BTN_SAVE_PNG", "", nullptr })
    {
        // Starts at -1 so that the zero expected below must have been written by the call.
        int size = -1;
        EXPECT_EQ (resources::getNamedResource (name, size), nullptr);
        EXPECT_EQ (size, 0);
        EXPECT_EQ (resources::getNamedResourceOriginalFilename (name), nullptr);
    }
}

} // namespace trevantix::test
