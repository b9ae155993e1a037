// "Edit the image and link": one picture, a built-in icon picked from the
// thumbnails of the program's icon folder or a custom file, and one link.
#pragma once

#include "element_tool/dialogs/core/image_and_link.h"

#include <wx/dialog.h>

#include <string>

class CMyImageSelect;
class wxButton;
class wxRadioButton;
class wxTextCtrl;

class CDialogGetImageAndLink : public wxDialog
{
public:
    enum : int
    {
        kBuiltIn = 1434,
        kPicker = 51,
        kCustom = 1201,
        kCustomPath = 1436,
        kBrowse = 1040,
        kLink = 1041,
    };

    // kind: 0 a built-in icon named by image, otherwise a picture path.
    CDialogGetImageAndLink(wxWindow* parent, int32_t kind, const std::string& image, const std::string& link);

    // After OK.
    int32_t m_nImageKind = 0;
    std::string GetImage() const { return m_result.m_strImage; }
    std::string GetLink() const { return m_result.m_strLink; }

    CMyImageSelect* Picker() const { return m_pPicker; }
    wxRadioButton* CustomButton() const { return m_pCustom; }
    wxTextCtrl* CustomPathEdit() const { return m_pPath; }

    void OnKind();
    void OnBrowse();
    void OnOk();

private:
    CImageAndLink m_start;
    CImageAndLink m_result;
    CMyImageSelect* m_pPicker = nullptr;
    wxRadioButton* m_pBuiltIn = nullptr;
    wxRadioButton* m_pCustom = nullptr;
    wxTextCtrl* m_pPath = nullptr;
    wxButton* m_pBrowse = nullptr;
    wxTextCtrl* m_pLink = nullptr;
};
