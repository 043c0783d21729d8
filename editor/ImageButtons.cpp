#include "editor/ImageButtons.h"

namespace trevantix
{
namespace
{

void drawLook (juce::Graphics& g, const juce::Image& looks, bool rightHalf, int width, int height)
{
    const auto lookWidth = looks.getWidth() / 2;
    g.drawImage (looks, 0, 0, width, height, rightHalf ? lookWidth : 0, 0, lookWidth, looks.getHeight());
}

} // namespace

void VurnolithSimpleButton::paintButton (juce::Graphics& g, bool, bool shouldDrawButtonAsDown)
{
    drawLook (g, buttonImage, shouldDrawButtonAsDown, getWidth() / 2, getHeight());
}

void Vurnotogglebutton::paintButton (juce::Graphics& g, bool, bool)
{
    drawLook (g, buttonImage, getToggleState(), buttonImage.getWidth() / 2, buttonImage.getHeight());
}

} // namespace trevantix
