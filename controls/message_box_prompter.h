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
    explicit CMessageBoxPrompter(wxWindow* parent = nullptr)
        : m_parent(parent)
    {
    }

    PromptAnswer Ask(const std::string& text, PromptIcon icon, PromptButtons buttons) override;

private:
    wxWindow* m_parent;
};

// The window whose command is running: the modal window running now (the
// last opened where one opened another), else our top-level window the
// user works in (the one holding the focus, or the active one); fallback
// when there is none. Questions and pop-ups open over it.
wxWindow* AskingWindow(wxWindow* fallback);

// The style bits of wxMessageDialog for the icon and buttons, and the
// answer for what the dialog returned (closing the box counts as Cancel, or
// No where there is no Cancel button).
long MessageDialogStyle(PromptIcon icon, PromptButtons buttons);
PromptAnswer AnswerFromDialogResult(int result, PromptButtons buttons);
