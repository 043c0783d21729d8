#pragma once

#include "editor/Layout.h"
#include "resources/Resources.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace trevantix
{

/** Draws a rotary slider as one of the square frames 0 to lastFrame of an embedded vertical filmstrip. */
template <const char*& imageData, int imageSize, int frameSize, int lastFrame = layout::continuousKnobSteps>
class KnobLookAndFeel final : public juce::LookAndFeel_V4
{
public:
    /** The frames are linear in the value, whatever the slider's skew, and only the very minimum shows frame 0. */
    void drawRotarySlider (juce::Graphics& g, int x, int y, int, int, float, float, float,
                           juce::Slider& slider) override
    {
        if (! knobImage.isValid() || slider.getRange().isEmpty())
            return;

        const auto position = (slider.getValue() - slider.getMinimum()) / (slider.getMaximum() - slider.getMinimum());
        const auto frame = static_cast<int> (std::ceil (lastFrame * position));

        g.drawImage (knobImage, x, y, frameSize, frameSize, 0, frame * frameSize, frameSize, frameSize);
    }

private:
    const juce::Image knobImage = juce::ImageCache::getFromMemory (imageData, imageSize);
};

// clang-format off
using CustomLookAndFeel  = KnobLookAndFeel<resources::Mix_60x60px_128_Frames_png,
                                           resources::Mix_60x60px_128_Frames_pngSize, 60>;
using CustomLookAndFeel2 = KnobLookAndFeel<resources::Input_60x60pix_128_Frames_png,
                                           resources::Input_60x60pix_128_Frames_pngSize, 60>;
using CustomLookAndFeel3 = KnobLookAndFeel<resources::Threshold_117_117px_128_Frames_png,
                                           resources::Threshold_117_117px_128_Frames_pngSize, 117>;
using CustomLookAndFeel4 = KnobLookAndFeel<resources::Ratio_117x117px_3_Frames_png,
                                           resources::Ratio_117x117px_3_Frames_pngSize, 117, 3>;
using CustomLookAndFeel5 = KnobLookAndFeel<resources::Attack_117x117px_6_Frames_png,
                                           resources::Attack_117x117px_6_Frames_pngSize, 117, 5>;
using CustomLookAndFeel6 = KnobLookAndFeel<resources::Release_117x117px_6_Frames_png,
                                           resources::Release_117x117px_6_Frames_pngSize, 117, 5>;
using CustomLookAndFeel7 = KnobLookAndFeel<resources::MarkUpGain_117x117px_128_Frames_png,
                                           resources::MarkUpGain_117x117px_128_Frames_pngSize, 117>;
using CustomLookAndFeel8 = KnobLookAndFeel<resources::Freq_60x60pix_5_frames_png,
                                           resources::Freq_60x60pix_5_frames_pngSize, 60, 4>;
using CustomLookAndFeel9 = KnobLookAndFeel<resources::Lift_60x60pix_128_Frames_png,
                                           resources::Lift_60x60pix_128_Frames_pngSize, 60>;
// clang-format on

} // namespace trevantix
