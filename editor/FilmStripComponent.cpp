#include "editor/FilmStripComponent.h"

namespace trevantix
{

FilmStripComponent::FilmStripComponent (std::atomic<float>& value, float opacity) : _value (value), _opacity (opacity)
{
}

void FilmStripComponent::setFilmstrip (juce::Image filmStrip, size_t numFrames)
{
    _filmStrip = std::move (filmStrip);
    _numFrames = numFrames;
    startTimerHz (refreshRateHz);
}

void FilmStripComponent::paint (juce::Graphics& g)
{
    const auto value = _value.load();

    if (! _filmStrip.isValid() || _numFrames == 0 || ! std::isfinite (value))
        return;

    const auto count = static_cast<float> (_numFrames);
    const auto frame = static_cast<int> (std::clamp (value * count, 0.0f, count - 1.0f));
    const auto frameHeight = _filmStrip.getHeight() / static_cast<int> (_numFrames);

    g.setOpacity (_opacity);
    g.drawImage (_filmStrip, 0, 0, getWidth(), getHeight(), 0, frame * frameHeight, _filmStrip.getWidth(), frameHeight);
}

} // namespace trevantix
