#pragma once

#include "editor/FilmStripComponent.h"
#include "processor/MeterLevels.h"

namespace trevantix
{

/** A stereo LED meter of 12 x 147 pixels, whatever its bounds: for each channel a dim and a bright column on top of
    each other, and above them a clip LED that is lit while either level is above 1. */
class MeterComponent final : public juce::Component, public juce::Timer
{
public:
    /** The levels must outlive the meter. */
    MeterComponent (MeterLevels* leftLevels, MeterLevels* rightLevels);

    void resized() override;
    void timerCallback() override;

private:
    MeterLevels* leftLevels;
    MeterLevels* rightLevels;

    juce::ImageComponent leftClipLed, rightClipLed;
    FilmStripComponent leftDimStrip { leftLevels->dimLevel, 0.5f }, rightDimStrip { rightLevels->dimLevel, 0.5f };
    FilmStripComponent leftLevelStrip { leftLevels->level }, rightLevelStrip { rightLevels->level };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MeterComponent)
};

} // namespace trevantix
