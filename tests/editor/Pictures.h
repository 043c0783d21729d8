#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace trevantix::test
{

template <typename Painter>
juce::Image paintImage (int width, int height, Painter&& painter)
{
    const juce::Image image (juce::Image::ARGB, width, height, true);
    juce::Graphics g (image);
    painter (g);

    return image;
}

inline juce::Image snapshot (juce::Component& component)
{
    return paintImage (component.getWidth(), component.getHeight(),
                       [&] (juce::Graphics& g) { component.paintEntireComponent (g, true); });
}

/** The smallest rectangle around every pixel that is not transparent, as "x y width height". */
inline juce::String paintedArea (const juce::Image& image)
{
    juce::Rectangle<int> area;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (! image.getPixelAt (x, y).isTransparent())
                area = area.getUnion ({ x, y, 1, 1 });

    return area.toString();
}

/** The largest difference in any channel of any pixel, from 0 to 255. */
inline int largestDifference (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return 255;

    auto largest = 0;

    for (int y = 0; y < a.getHeight(); ++y)
    {
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto p = a.getPixelAt (x, y).getPixelARGB(), q = b.getPixelAt (x, y).getPixelARGB();

            largest = std::max ({ largest, std::abs (p.getAlpha() - q.getAlpha()), std::abs (p.getRed() - q.getRed()),
                                  std::abs (p.getGreen() - q.getGreen()), std::abs (p.getBlue() - q.getBlue()) });
        }
    }

    return largest;
}

} // namespace trevantix::test
