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

} // namespace

void SetMessageDisplay(IMessageDisplay* display)
{
    g_pMessageDisplay = display;
}

void ShowMessageDialog(std::string message)
{
    IMessageDisplay* display = g_pMessageDisplay.load();
    (display != nullptr ? *display : static_cast<IMessageDisplay&>(g_stderrDisplay))
        .ShowStatusMessage(message);
}
