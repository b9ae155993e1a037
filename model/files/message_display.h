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
    // Shows the message the same way but returns at once, and takes
    // neither the focus nor the clicks of any window meanwhile; a newer
    // message takes the place of one still shown. A display that cannot
    // shows it as ShowStatusMessage does.
    virtual void ShowPassingStatusMessage(const std::string& message) { ShowStatusMessage(message); }
};

// Installs the display that ShowMessageDialog uses; null restores the
// stderr display. The caller keeps the object alive while it is installed.
void SetMessageDisplay(IMessageDisplay* display);

// Shows the message through the installed display.
void ShowMessageDialog(std::string message);

// Shows the message through the installed display without waiting for it
// (ShowPassingStatusMessage): for news that may come often while the user
// works on, such as each theme a download installs.
void ShowPassingMessage(std::string message);
