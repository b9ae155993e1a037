// What the Layout Tool's core asks of the world around it: the clock, the
// template list's selection, the user's answers and the window that shows
// the results. The window layer implements these; tests give fakes.
#pragma once

#include "model/files/question_prompter.h"
#include "model/types.h"

#include <cstdint>
#include <optional>
#include <string>

struct CLayoutPoint
{
    int32_t x = 0;
    int32_t y = 0;

    friend bool operator==(const CLayoutPoint&, const CLayoutPoint&) = default;
};

class ILayoutClock
{
public:
    virtual ~ILayoutClock() = default;
    virtual int64_t NowMilliseconds() = 0;
};

// The monotonic clock of the process.
class CSteadyLayoutClock : public ILayoutClock
{
public:
    int64_t NowMilliseconds() override;
};

// The template list pane as far as the tool reads it.
class ILayoutTemplateSelection
{
public:
    virtual ~ILayoutTemplateSelection() = default;
    // The selected template's index in the library, or -1.
    virtual int GetSelectedTemplate() const = 0;
};

// Messages and questions, and the tool's small input dialogs.
class ILayoutToolPrompter : public IQuestionPrompter
{
public:
    // One line of text; nothing when cancelled.
    virtual std::optional<std::string> AskText(const std::string& caption, const std::string& initial) = 0;
    // "Custom Space": left, top, right and bottom.
    virtual std::optional<RECT> AskCustomSpace() = 0;
    // "Rotate whole layouts": 0 flip vertical, 1 flip horizontal, 2 rotate
    // left, 3 rotate right.
    virtual std::optional<int> AskRotation() = 0;
};

enum class LayoutCursor
{
    Arrow,
    Drag,
    SizeBoth,
    SizeHeight,
    SizeWidth,
};

// The box context menu to open.
struct CBoxMenuRequest
{
    CLayoutPoint m_at;
    // "Name: " and the box's name, shown grayed.
    std::string m_strTitle;
    // "Paste Full Style" is offered for element boxes only.
    bool m_bPasteFullStyleEnabled = true;
};

// What the tool tells the window and the rest of the program after a change.
class ILayoutToolListener
{
public:
    virtual ~ILayoutToolListener() = default;
    // Repaint the layout view without erasing.
    virtual void RepaintView() = 0;
    // Repaint the whole tool window.
    virtual void InvalidateWindow() = 0;
    // Rewrite the preview when the Page View's Auto box is ticked.
    virtual void RefreshPreview() = 0;
    virtual void MarkModified() = 0;
    // Show the Element panel on the selected box's Common tab.
    virtual void ShowElementCommonTab() = 0;
    virtual void SetCursor(LayoutCursor cursor) = 0;
    // Open the box context menu; its command comes back through
    // CLayoutToolController::ExecuteCommand.
    virtual void ShowBoxMenu(const CBoxMenuRequest& request) = 0;
    // A template was added: refill the list and select the last entry.
    virtual void TemplateListChanged() = 0;
    // The tool row was switched on or off: arrange the controls again.
    virtual void ToolRowChanged() = 0;
};
