// The small "Processing" window that long operations keep up to date while
// they run on the main thread: a text of up to two lines above a bar, and a
// Cancel button when the operation can be stopped.
#pragma once

#include "model/progress_base.h"

#include <wx/dialog.h>

#include <string>

class wxButton;
class wxGauge;
class wxTextCtrl;

enum EProgressDialogId : int
{
    kIdProgressBar = 1002,
    kIdProgressText = 1157,
};

// "index+1 / count" over the file's name (what follows its last separator).
std::string FormatProgressStepText(int index, int count, const std::string& path);
// Where the bar stands at a step: start plus the step's share of the span.
int ProgressStepPosition(int index, int count, int start, int span);

class CDialogProgress : public wxDialog, public CProgressBase
{
public:
    CDialogProgress(wxWindow* parent, bool cancelAllowed = false);

    void SetStepCount(int count) override { m_nStepCount = count; }
    void ShowStep(int index, const std::string& path) override;
    void SetBarStart(int position) override { m_nBarStart = position; }
    void SetBarSpan(int span) override { m_nBarSpan = span; }
    bool IsCanceled() override { return m_bCanceled; }
    void SetProgress(const std::string& text, int position) override;
    void Finish() override;

    wxString GetText() const;
    int GetBarPosition() const;

private:
    void OnCancel(wxCommandEvent& event);
    void ShowText(const std::string& text);

    wxTextCtrl* m_pText = nullptr;
    wxGauge* m_pBar = nullptr;
    wxButton* m_pCancel = nullptr;
    int m_nStepCount = 0;
    int m_nBarStart = 0;
    int m_nBarSpan = 0;
    bool m_bBusy = false;
    bool m_bCanceled = false;
};
