#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>

namespace trevantix
{

/** Shows the frame of a vertical filmstrip that matches a value from 0 to 1, which another thread may write. */
class FilmStripComponent final : public juce::Component, public juce::Timer
{
public:
    static constexpr int refreshRateHz = 30;

    /** The value must outlive the component. */
    explicit FilmStripComponent (std::atomic<float>& value, float opacity = 1.0f);

    /** Starts polling the value. A frame is the image's height divided by numFrames, rounded down. */
    void setFilmstrip (juce::Image filmStrip, size_t numFrames);

    void paint (juce::Graphics&) override;
    void timerCallback() override { repaint(); }

private:
    std::atomic<float>& _value;
    juce::Image _filmStrip;
    size_t _numFrames = 0;
    float _opacity;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilmStripComponent)
};

} // namespace trevantix
