#pragma once

#include <juce_core/juce_core.h>

#include <stdexcept>

namespace trevantix::host
{

/** Something that the user can put right, said in one line. */
struct Failure : std::runtime_error
{
    explicit Failure (const juce::String& message) : runtime_error (message.toStdString()) {}
    Failure (const juce::File& file, const juce::String& problem) : Failure (file.getFullPathName() + " " + problem) {}
};

} // namespace trevantix::host
