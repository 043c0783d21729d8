#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace trevantix
{

/** Makes a combo box transparent, so that the faceplate shows through, and draws its menus flat and borderless. */
class PresetLookAndFeel final : public juce::LookAndFeel_V4
{
public:
    PresetLookAndFeel();

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;

    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutKeyText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;

private:
    void fill (juce::Graphics&, juce::Rectangle<int>, juce::Colour) const;
    void drawSeparator (juce::Graphics&, juce::Rectangle<int> area) const;

    // These two take their room off one end of the row, and draw in the current colour.
    void drawIconOrTick (juce::Graphics&, juce::Rectangle<int>& row, float size, const juce::Drawable* icon,
                         bool isTicked);
    void drawSubMenuArrow (juce::Graphics&, juce::Rectangle<int>& row);

    const float cornerSize = 0.0f;
};

} // namespace trevantix
