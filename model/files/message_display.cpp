#include "model/files/message_display.h"

#include <atomic>
#include <cstdio>

namespace {

// Until a window can show the message, it is at least not lost.
class CStderrMessageDisplay : public IMessageDisplay
{
public:
    void ShowStatusMessage(const std::string& message) override
    {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
};

CStderrMessageDisplay g_stderrDisplay;
// The theme download thread shows its toast too, so the pointer is atomic.
std::atomic<IMessageDisplay*> g_pMessageDisplay { nullptr };

IMessageDisplay& CurrentDisplay()
{
    IMessageDisplay* display = g_pMessageDisplay.load();
    return display != nullptr ? *display : g_stderrDisplay;
}

} // namespace

void SetMessageDisplay(IMessageDisplay* display)
{
    g_pMessageDisplay = display;
}

void ShowMessageDialog(std::string message)
{
    CurrentDisplay().ShowStatusMessage(message);
}

void ShowPassingMessage(std::string message)
{
    CurrentDisplay().ShowPassingStatusMessage(message);
}
