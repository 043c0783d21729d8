#pragma once

#include <juce_events/juce_events.h>

namespace trevantix::test
{

/** Runs the message loop until the condition holds, and says whether it came to that within ten seconds. */
template <typename Condition>
bool runLoopUntil (Condition&& condition)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + 10000;

    while (! condition() && juce::Time::getMillisecondCounterHiRes() < deadline)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);

    return condition();
}

/** Delivers every message posted so far. */
inline void deliverMessages()
{
    const auto isDone = std::make_shared<bool> (false);

    juce::MessageManager::callAsync ([isDone] { *isDone = true; });
    runLoopUntil ([&] { return *isDone; });
}

} // namespace trevantix::test
