#include "editor/MeterComponent.h"

#include "editor/Layout.h"
#include "resources/Resources.h"

namespace trevantix
{

MeterComponent::MeterComponent (MeterLevels* left, MeterLevels* right) : leftLevels (left), rightLevels (right)
{
    const auto clipLed = juce::ImageCache::getFromMemory (resources::clip_led_png, resources::clip_led_pngSize);
    const auto column = juce::ImageCache::getFromMemory (resources::meter_led_png, resources::meter_led_pngSize);

    for (auto* led : { &leftClipLed, &rightClipLed })
    {
        led->setImage (clipLed);
        addAndMakeVisible (led);
    }

    for (auto* strip : { &leftDimStrip, &rightDimStrip, &leftLevelStrip, &rightLevelStrip })
    {
        strip->setFilmstrip (column, layout::ledFrames);
        addAndMakeVisible (strip);
    }

    startTimerHz (FilmStripComponent::refreshRateHz);
}

void MeterComponent::resized()
{
    const juce::Rectangle led (0, 0, 4, 2), column (0, 7, 4, 140);
    constexpr auto rightX = 8;

    leftClipLed.setBounds (led);
    rightClipLed.setBounds (led.withX (rightX));
    leftDimStrip.setBounds (column);
    rightDimStrip.setBounds (column.withX (rightX));
    leftLevelStrip.setBounds (column);
    rightLevelStrip.setBounds (column.withX (rightX));
}

void MeterComponent::timerCallback()
{
    leftClipLed.setVisible (leftLevels->dimLevel > 1.0f || leftLevels->level > 1.0f);
    rightClipLed.setVisible (rightLevels->dimLevel > 1.0f || rightLevels->level > 1.0f);
}

} // namespace trevantix
