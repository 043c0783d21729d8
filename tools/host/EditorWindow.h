#pragma once

#include "tools/host/HostedPlugin.h"

namespace trevantix::host
{

/** Shows a plug-in's editor; either one can resize the other. Its close button ends the message loop. */
class EditorWindow final : public juce::DocumentWindow
{
public:
    /** Throws a Failure if there is no display or no editor. */
    explicit EditorWindow (HostedPlugin& plugin);

    static bool hasDisplay();

    void closeButtonPressed() override;
};

} // namespace trevantix::host
