// What the fragment editor asks of the window that hosts it: its dialogs,
// its questions, the clipboard and the clock. The window installs an
// implementation over its own dialogs; tests install scripted ones.
#pragma once

#include "model/files/question_prompter.h"
#include "model/types.h"

#include <cstdint>
#include <optional>
#include <string>

class IHtmlEditorServices
{
public:
    virtual ~IHtmlEditorServices() = default;

    // The image dialog; false when cancelled. Fills the picture's path or
    // address.
    virtual bool AskImageAddress(std::string& address) = 0;
    // The link dialog; false when cancelled. Fills the address and the
    // link text (which may be empty).
    virtual bool AskLink(std::string& address, std::string& text) = 0;
    // The contents dialog over the markup of an image, script, comment or
    // unknown entity; false when cancelled, else the markup holds the
    // edited text.
    virtual bool EditContents(std::string& markup) = 0;
    // The colour dialog, opened on black; false when cancelled.
    virtual bool ChooseColour(COLORREF& colour) = 0;
    virtual IQuestionPrompter& Prompter() = 0;

    // Puts a copied selection on the clipboard as plain text and as HTML.
    virtual void PutOnClipboard(const std::string& text, const std::string& html) = 0;
    // The clipboard's text, or nothing when it holds none or cannot be read.
    virtual std::optional<std::string> ClipboardText() = 0;

    // A steady clock in milliseconds.
    virtual int64_t NowMilliseconds() = 0;
};
