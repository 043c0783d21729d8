#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Both buttons take one image with their two looks side by side: up or off on the left, down or on on the right.

namespace trevantix
{

/** A momentary button. Its look fills the left half of its bounds; the right half is blank but takes clicks. */
class VurnolithSimpleButton final : public juce::Button
{
public:
    explicit VurnolithSimpleButton (const juce::String& name) : Button (name) {}

    void setImage (const juce::Image& image) { buttonImage = image; }
    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    juce::Image buttonImage;
};

/** A switch. Its look is drawn at its own size in the top left corner. */
class Vurnotogglebutton final : public juce::ToggleButton
{
public:
    explicit Vurnotogglebutton (const juce::String& name) : ToggleButton (name) {}

    void setImage (const juce::Image& image) { buttonImage = image; }
    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    juce::Image buttonImage;
};

} // namespace trevantix
