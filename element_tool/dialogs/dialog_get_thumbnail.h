// "Thumbnail Generator": the 64 x 64 thumbnail of a theme, taken from what
// the preview's web view shows. Get Thumbnail asks WebKit for a snapshot of
// the visible area (it arrives later; the button waits disabled), crops the
// margins, scales it down and adds the glare when asked; OK writes the
// thumbnail as a BMP file in the private temporary folder.
#pragma once

#include "element_tool/dialogs/core/thumbnail.h"

#include <wx/dialog.h>

#include <memory>
#include <string>
#include <vector>

class CHoverButton;
class IQuestionPrompter;
class wxCheckBox;
class wxPanel;
class wxTextCtrl;
class wxWebView;

class CDialogGetThumbnail : public wxDialog
{
public:
    enum : int
    {
        kGetThumbnail = 1043,
        kLeft = 1133,
        kTop = 1135,
        kRight = 1137,
        kBottom = 1138,
        kGlare = 1093,
    };

    // view: the preview's web view; without one nothing can be captured.
    CDialogGetThumbnail(wxWindow* parent, wxWebView* view, IQuestionPrompter& prompter);
    ~CDialogGetThumbnail() override;

    // After OK: the written file (the caller removes it when done).
    std::string GetThumbnailFile() const { return m_strThumbnailFile; }

    const std::vector<uint32_t>& Thumbnail() const { return m_thumbnail; }
    CHoverButton* GetThumbnailButton() const { return m_pGetThumbnail; }
    wxTextCtrl* MarginEdit(int side) const { return m_apMargins[side]; }
    wxCheckBox* GlareBox() const { return m_pGlare; }
    bool IsCapturing() const { return m_bCapturing; }

    // What the buttons do.
    void OnGetThumbnail();
    void OnOk();
    // The snapshot arrived: pixels of the visible area, and how many of its
    // pixels make one logical pixel of the view.
    void OnSnapshot(const CThumbnailSource& snapshot, double scale);
    void OnSnapshotFailed();

private:
    void PaintThumbnail();

    wxWebView* m_pView;
    IQuestionPrompter& m_prompter;
    std::vector<uint32_t> m_thumbnail;
    std::string m_strThumbnailFile;
    bool m_bCapturing = false;
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
    wxPanel* m_pPicture = nullptr;
    CHoverButton* m_pGetThumbnail = nullptr;
    wxTextCtrl* m_apMargins[4] {};
    wxCheckBox* m_pGlare = nullptr;
};
