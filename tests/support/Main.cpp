#include "tests/support/ScratchUser.h"

#include <gmock/gmock.h>
#include <juce_events/juce_events.h>

int main (int argc, char** argv)
{
    testing::InitGoogleMock (&argc, argv);

    if (GTEST_FLAG_GET (list_tests))
        return RUN_ALL_TESTS();

    const trevantix::test::ScratchUser user;
    const juce::ScopedJuceInitialiser_GUI juce;

    return RUN_ALL_TESTS();
}
