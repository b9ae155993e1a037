// The program's message boxes: questions from model and window code shown
// in a message dialog captioned "Tessellon".
#pragma once

#include "model/files/question_prompter.h"

class wxWindow;

class CMessageBoxPrompter : public IQuestionPrompter
{
public:
    // The boxes open over the window that asks (AskingWindow), the parent
    // when none can be told; null centres them on the screen.
    explicit CMessageBoxPrompter(wxWindow* parent = nullptr);

    PromptAnswer Ask(const std::string& text, PromptIcon icon, PromptButtons buttons) override;

private:
    wxWindow* m_parent;
};

// The window whose command is running: the modal window running now (the
// last opened where one opened another), else the top-level window that
// took the user's last click or key (the window manager may hand it the
// focus only later), else the one holding the focus; fallback when there
// is none. Questions and pop-ups open over it.
wxWindow* AskingWindow(wxWindow* fallback);
// Starts noting the window of each click and key for AskingWindow (once
// for the program; the prompter and the help windows start it).
void TrackAskingWindows();

// The style bits of wxMessageDialog for the icon and buttons, and the
// answer for what the dialog returned (closing the box counts as Cancel, or
// No where there is no Cancel button).
long MessageDialogStyle(PromptIcon icon, PromptButtons buttons);
PromptAnswer AnswerFromDialogResult(int result, PromptButtons buttons);
