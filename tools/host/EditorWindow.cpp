/*
 * Puts a plug-in's editor into a desktop window whose close button only stops the message loop and
 * leaves destroying the window to its owner.
 */
#include "tools/host/EditorWindow.h"

#include "tools/host/Failure.h"

namespace trevantix::host
{

EditorWindow::EditorWindow (HostedPlugin& plugin)
    : DocumentWindow (plugin->getName(), juce::Colours::black, minimiseButton | closeButton, false)
{
    if (! hasDisplay())
        throw Failure ("There is no display to show the editor on");

    auto* editor = plugin->createEditorIfNeeded();

    if (editor == nullptr)
        throw Failure (plugin->getName() + " has no editor");

    setUsingNativeTitleBar (true);
    setResizable (true, false);
    // The window now owns the editor and takes on its size, which the centring below relies on.
    setContentOwned (editor, true);
    centreWithSize (getWidth(), getHeight());
    addToDesktop();
    setVisible (true);
}

bool EditorWindow::hasDisplay()
{
    return ! juce::Desktop::getInstance().isHeadless();
}

void EditorWindow::closeButtonPressed()
{
    juce::MessageManager::getInstance()->stopDispatchLoop();
}

} // namespace trevantix::host
