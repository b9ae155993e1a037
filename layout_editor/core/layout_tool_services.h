// What the Layout Tool's core asks of the world around it: the clock, the
// template list's selection, the user's answers and the window that shows
// the results. The window layer implements these; tests give fakes.
#pragma once

#include "model/files/question_prompter.h"
#include "model/types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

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
    // Selects the template's entry; -1 selects none.
    virtual void SelectTemplate(int index) = 0;
};

// What the "Change Type" dialog gave.
struct CChangeTypeChoice
{
    int m_nTemplate = -1;
    // The boxes of the new subtree get names not used in the page.
    bool m_bChangeName = true;
};

struct CTargetSize
{
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
};

// The ways "Rotate whole layouts" turns the page's tree.
namespace LayoutRotation {
inline constexpr int kFlipVertical = 0;
inline constexpr int kFlipHorizontal = 1;
inline constexpr int kRotateLeft = 2;
inline constexpr int kRotateRight = 3;
} // namespace LayoutRotation

// Messages and questions, and the tool's small input dialogs.
class ILayoutToolPrompter : public IQuestionPrompter
{
public:
    // One line of text; nothing when cancelled.
    virtual std::optional<std::string> AskText(const std::string& caption, const std::string& initial) = 0;
    // "Custom Space": left, top, right and bottom.
    virtual std::optional<RECT> AskCustomSpace() = 0;
    // "Rotate whole layouts": a LayoutRotation.
    virtual std::optional<int> AskRotation() = 0;
    // "Change Type" for the box of that display name.
    virtual std::optional<CChangeTypeChoice> AskChangeType(const std::string& currentType) = 0;
    // A layout file to import, or the one to export to.
    virtual std::optional<std::string> AskLayoutFileToOpen() = 0;
    virtual std::optional<std::string> AskLayoutFileToSave() = 0;
    // Two lines of text under a heading.
    virtual std::optional<std::pair<std::string, std::string>> AskTwoTexts(const std::string& heading,
        const std::string& firstLabel, const std::string& secondLabel, const std::string& first,
        const std::string& second)
        = 0;
    // The option dialog for the page's target size; it keeps the drawing
    // colours and the insertion rules itself. The size chosen on OK.
    virtual std::optional<CTargetSize> AskLayoutOptions(CTargetSize current) = 0;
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
    // A template was renamed or removed: refill the list, keeping its scroll
    // position (the tool selects an entry afterwards).
    virtual void RefillTemplateList() = 0;
    // The tool row was switched on or off: arrange the controls again.
    virtual void ToolRowChanged() = 0;
};
