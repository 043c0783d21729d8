#include "tests/support/ScratchUser.h"

#include <gmock/gmock.h>
#include <juce_events/juce_events.h>

int main (int argc, char** argv)
{
    testing::InitGoogleMock (&argc, argv);

    if (GTEST_FLAG_GET (list_tests))
        return RUN_ALL_TESTS();

    // Only as an application does JUCE put up with the X errors that a display without a window manager gives it.
    juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase*
    {
        return nullptr;
    };

    const trevantix::test::ScratchUser user;
    const juce::ScopedJuceInitialiser_GUI juce;

    return RUN_ALL_TESTS();
}
