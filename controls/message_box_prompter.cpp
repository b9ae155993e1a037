// The message boxes over wxMessageDialog.
#include "controls/message_box_prompter.h"

#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/msgdlg.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>
#include <wx/window.h>

namespace {

// The modal window running now, the last opened where one opened another:
// a question asked while it runs is its question, whichever object asks.
wxWindow* RunningModalWindow()
{
    // wx appends each new top-level window to this list, so the backward walk meets the newest
    // modal dialog first. Hidden or non-modal dialogs are passed over.
    for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it) {
        if (auto* dialog = dynamic_cast<wxDialog*>(*it); dialog && dialog->IsModal() && dialog->IsShown()) {
            return dialog;
        }
    }
    return nullptr;
}

// Notes the top-level window of every click and key before it is handled.
class CAskingWindowTracker : public wxEventFilter
{
public:
    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN || type == wxEVT_MIDDLE_DOWN
            || type == wxEVT_KEY_DOWN || type == wxEVT_CHAR_HOOK) {
            // Only events whose source is a window update the note; others leave the previous
            // window in place.
            if (auto* window = dynamic_cast<wxWindow*>(event.GetEventObject())) {
                m_pLast = wxGetTopLevelParent(window);
            }
        }
        // Event_Skip lets normal processing go on; any other result would end the handling of
        // every click and key here.
        return Event_Skip;
    }
    wxWindow* GetLast() const { return m_pLast.get(); }

private:
    // The weak reference turns null when the window is destroyed, so GetLast does not hand out a
    // dangling pointer.
    wxWeakRef<wxWindow> m_pLast;
};

CAskingWindowTracker* g_pTracker = nullptr;

} // namespace

void TrackAskingWindows()
{
    // Each prompter's constructor calls this, so the check keeps a single filter in the chain.
    if (g_pTracker) {
        return;
    }
    // Kept for the whole run: the filter chain holds it.
    g_pTracker = new CAskingWindowTracker;
    wxEvtHandler::AddFilter(g_pTracker);
}

CMessageBoxPrompter::CMessageBoxPrompter(wxWindow* parent)
    : m_parent(parent)
{
    TrackAskingWindows();
}

wxWindow* AskingWindow(wxWindow* fallback)
{
    if (wxWindow* modal = RunningModalWindow()) {
        return modal;
    }
    // A window that was closed or hidden after its last click is skipped, as a box over it would
    // have no visible owner.
    if (wxWindow* last = g_pTracker ? g_pTracker->GetLast() : nullptr; last && last->IsShown()) {
        return last;
    }
    if (wxWindow* focus = wxWindow::FindFocus()) {
        if (wxWindow* top = wxGetTopLevelParent(focus); top && top->IsShown()) {
            return top;
        }
    }
    // With no focused control, the toolkit's own record of the active window is the last clue
    // before the fallback.
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* top = dynamic_cast<wxTopLevelWindow*>(window); top && top->IsShown() && top->IsActive()) {
            return top;
        }
    }
    return fallback;
}

// Joins one button set with one icon: YesNoCancel with Question gives wxYES_NO | wxCANCEL |
// wxICON_QUESTION.
long MessageDialogStyle(PromptIcon icon, PromptButtons buttons)
{
    long style = 0;
    switch (buttons) {
    case PromptButtons::Ok:
        style |= wxOK;
        break;
    case PromptButtons::OkCancel:
        style |= wxOK | wxCANCEL;
        break;
    case PromptButtons::YesNo:
        style |= wxYES_NO;
        break;
    case PromptButtons::YesNoCancel:
        style |= wxYES_NO | wxCANCEL;
        break;
    }
    switch (icon) {
    case PromptIcon::Information:
        style |= wxICON_INFORMATION;
        break;
    case PromptIcon::Warning:
        style |= wxICON_WARNING;
        break;
    case PromptIcon::Error:
        style |= wxICON_ERROR;
        break;
    case PromptIcon::Question:
        style |= wxICON_QUESTION;
        break;
    }
    return style;
}

PromptAnswer AnswerFromDialogResult(int result, PromptButtons buttons)
{
    switch (result) {
    case wxID_OK:
        return PromptAnswer::Ok;
    case wxID_YES:
        return PromptAnswer::Yes;
    case wxID_NO:
        return PromptAnswer::No;
    default:
        // wxID_CANCEL lands here. With YesNo it becomes No, so the caller gets only answers it
        // offered; with the other sets it becomes Cancel, even for Ok alone.
        return buttons == PromptButtons::YesNo ? PromptAnswer::No : PromptAnswer::Cancel;
    }
}

PromptAnswer CMessageBoxPrompter::Ask(const std::string& text, PromptIcon icon, PromptButtons buttons)
{
    // Over the window that asks, not over the main window away from it.
    wxMessageDialog dialog(
        AskingWindow(m_parent), wxString::FromUTF8(text), "Tessellon", MessageDialogStyle(icon, buttons));
    // ShowModal runs its own event loop, so other handlers can run before the answer comes back.
    return AnswerFromDialogResult(dialog.ShowModal(), buttons);
}
