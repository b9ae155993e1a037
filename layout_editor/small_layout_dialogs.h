// The Layout Tool's small dialogs: "Change Type" (a template for the
// selected box) and "Rotate whole layouts" (one of four turns). Messages go
// through the prompter the tool gives them.
#pragma once

#include <wx/dialog.h>

#include <string>

class CLayoutTemplateLibrary;
class IQuestionPrompter;
class wxCheckBox;
class wxChoice;
class wxRadioButton;

// Ends a dialog with the code: modally when it runs modally, else by hiding
// it (tests drive dialogs without a modal loop).
void EndLayoutDialog(wxDialog* dialog, int code);

class CDialogChangeType : public wxDialog
{
public:
    enum : int
    {
        kCurrentType = 1094,
        kNewType = 1221,
        kChangeName = 1023,
    };

    CDialogChangeType(wxWindow* parent, const CLayoutTemplateLibrary& templates,
        const std::string& currentType, IQuestionPrompter& prompter);

    // OK: refuses no choice and a separator with a message.
    void OnOk();

    wxChoice* NewTypeList() const { return m_pList; }
    wxCheckBox* ChangeNameBox() const { return m_pChangeName; }
    int m_nChosen = -1;
    bool m_bChangeName = true;

private:
    const CLayoutTemplateLibrary& m_templates;
    IQuestionPrompter& m_prompter;
    wxChoice* m_pList = nullptr;
    wxCheckBox* m_pChangeName = nullptr;
};

class CDialogLayoutRotate : public wxDialog
{
public:
    enum : int
    {
        kFlipVertical = 1428,
        kFlipHorizontal = 1429,
        kRotateLeft = 1430,
        kRotateRight = 1431,
    };

    explicit CDialogLayoutRotate(wxWindow* parent);

    void OnOk();
    wxRadioButton* Choice(int index) const { return m_apChoices[index]; }
    // 0 flip vertical, 1 flip horizontal, 2 rotate left, 3 rotate right.
    int m_nRotateType = 0;

private:
    wxRadioButton* m_apChoices[4] {};
};
