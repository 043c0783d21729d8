#include "editor/PresetLookAndFeel.h"

namespace trevantix
{

PresetLookAndFeel::PresetLookAndFeel()
{
    setColour (juce::ComboBox::outlineColourId, juce::Colours::transparentBlack);
    setColour (juce::ComboBox::backgroundColourId, juce::Colours::transparentBlack);
    setColour (juce::PopupMenu::backgroundColourId, juce::Colour (62, 64, 66));
}

void PresetLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    fill (g, { width, height }, findColour (juce::PopupMenu::backgroundColourId));
}

void PresetLookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                           bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                           const juce::String& text, const juce::String& shortcutKeyText,
                                           const juce::Drawable* icon, const juce::Colour* textColour)
{
    if (isSeparator)
        return drawSeparator (g, area);

    auto row = area.reduced (1);
    auto ink = textColour != nullptr ? *textColour : findColour (juce::PopupMenu::textColourId);

    if (isHighlighted && isActive)
    {
        fill (g, row, findColour (juce::PopupMenu::highlightedBackgroundColourId));
        ink = findColour (juce::PopupMenu::highlightedTextColourId);
    }

    g.setColour (ink.withMultipliedAlpha (isActive ? 1.0f : 0.5f));
    row.reduce (std::min (5, area.getWidth() / 20), 0);

    const auto tallestText = static_cast<float> (row.getHeight()) / 1.3f;
    const auto font = getPopupMenuFont().withHeight (std::min (getPopupMenuFont().getHeight(), tallestText));
    g.setFont (font);

    drawIconOrTick (g, row, tallestText, icon, isTicked);

    if (hasSubMenu)
        drawSubMenuArrow (g, row);

    row.removeFromRight (3);
    g.drawFittedText (text, row, juce::Justification::centredLeft, 1);

    if (shortcutKeyText.isNotEmpty())
    {
        g.setFont (font.withHeight (0.75f * font.getHeight()).withHorizontalScale (0.95f));
        g.drawText (shortcutKeyText, row, juce::Justification::centredRight, true);
    }
}

void PresetLookAndFeel::fill (juce::Graphics& g, juce::Rectangle<int> area, juce::Colour colour) const
{
    g.setColour (colour);
    g.fillRoundedRectangle (area.toFloat(), cornerSize);
}

void PresetLookAndFeel::drawSeparator (juce::Graphics& g, juce::Rectangle<int> area) const
{
    const auto rowsAbove = juce::roundToInt (static_cast<float> (area.getHeight()) * 0.5f - 0.5f);
    const auto line = area.reduced (5, 0).withTrimmedTop (rowsAbove).removeFromTop (1);

    fill (g, line, findColour (juce::PopupMenu::textColourId).withAlpha (0.3f));
}

void PresetLookAndFeel::drawIconOrTick (juce::Graphics& g, juce::Rectangle<int>& row, float size,
                                        const juce::Drawable* icon, bool isTicked)
{
    const auto slot = row.removeFromLeft (juce::roundToInt (size)).toFloat();

    if (icon != nullptr)
    {
        icon->drawWithin (g, slot, juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize,
                          1.0f);
        row.removeFromLeft (juce::roundToInt (size / 2.0f));
    }
    else if (isTicked)
    {
        const auto tick = getTickShape (1.0f);
        g.fillPath (tick, tick.getTransformToScaleToFit (slot.reduced (slot.getWidth() / 5.0f, 0.0f), true));
    }
}

void PresetLookAndFeel::drawSubMenuArrow (juce::Graphics& g, juce::Rectangle<int>& row)
{
    const auto height = 0.6f * getPopupMenuFont().getAscent();
    const auto slot = row.removeFromRight (static_cast<int> (height));
    const auto origin = juce::Point (slot.getX(), slot.getCentreY()).toFloat();

    juce::Path chevron;
    chevron.startNewSubPath (origin.translated (0.0f, -0.5f * height));
    chevron.lineTo (origin.translated (0.6f * height, 0.0f));
    chevron.lineTo (origin.translated (0.0f, 0.5f * height));

    g.strokePath (chevron, juce::PathStrokeType (2.0f));
}

} // namespace trevantix
