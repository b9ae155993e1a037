// The short status message ("Project saved.") that model code shows
// without knowing about windows. The window layer installs a display that
// runs the self-closing status window; until then messages go to stderr.
#pragma once

#include <string>

class IMessageDisplay
{
public:
    virtual ~IMessageDisplay() = default;
    // Shows the message and returns once it has gone (the status window
    // closes itself after about 0.8 seconds).
    virtual void ShowStatusMessage(const std::string& message) = 0;
};

// Installs the display that ShowMessageDialog uses; null restores the
// stderr display. The caller keeps the object alive while it is installed.
void SetMessageDisplay(IMessageDisplay* display);

// Shows the message through the installed display.
void ShowMessageDialog(std::string message);
