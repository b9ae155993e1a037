/*
 * Builds the modal dialogs that ask for or show a theme's name, texts and picture. The naming and
 * export dialogs share CThumbnailChoice, which holds the choice between the default picture and a
 * file, and reports the default as an empty path. Both collect their fields into m_values only
 * when the user confirms, then end the modal loop; the caller reads the values after ShowModal
 * returned wxID_OK. The information dialog is read-only and reports through m_bExport whether its
 * Export button closed it. None of them writes a theme file: that is left to the caller.
 */
#include "themes/theme_dialogs.h"

#include "controls/dialog_buttons.h"
#include "controls/file_dialogs.h"
#include "controls/hover_button.h"
#include "model/files/question_prompter.h"
#include "model/files/path_text.h"
#include "model/files/program_folders.h"
#include "model/formats/file_exists.h"

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/filedlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

constexpr char kBitmapFilter[] = "Bitmap Files(*.BMP)|*.BMP|";

// Takes copies, so the caller's strings stay as they are. Only A to Z are folded: "Themes/A.BMP"
// equals "themes/a.bmp", while other bytes, such as those of UTF-8 letters, must match exactly.
// Slashes are not unified either, so one file spelled with "/" and with "\" counts as two.
bool SamePathIgnoringCase(std::string a, std::string b)
{
    auto lower = [](std::string& text) {
        std::transform(text.begin(), text.end(), text.begin(),
            [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    };
    lower(a);
    lower(b);
    return a == b;
}

std::string Text(const wxTextCtrl* edit)
{
    return edit->GetValue().utf8_string();
}

// Adds a label and an edit below it to a vertical sizer and returns the edit, which its parent
// window owns. A multi-line edit gets a height of 60 pixels, others their natural height. Inside a
// group the parent must be the group's static box, as the callers pass it.
wxTextCtrl* AddEdit(wxWindow* parent, wxSizer* sizer, int id, const wxString& label, const std::string& value,
    long style = 0, wxColour background = wxNullColour)
{
    sizer->Add(new wxStaticText(parent, wxID_ANY, label), 0, wxTOP | wxLEFT | wxRIGHT, 6);
    auto* edit = new wxTextCtrl(parent, id, wxString::FromUTF8(value), wxDefaultPosition,
        wxSize(-1, (style & wxTE_MULTILINE) ? 60 : -1), style);
    if (background.IsOk()) {
        edit->SetBackgroundColour(background);
        // A fixed light background needs a fixed dark text: under a dark desktop theme the default
        // text colour could be too light to read on it.
        edit->SetForegroundColour(*wxBLACK);
    }
    sizer->Add(edit, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
    return edit;
}

} // namespace

// Splits the suggested path: its folder is where the dialog opens and its file name is filled in.
std::optional<std::string> ShowThemeSaveDialog(wxWindow* parent, const std::string& suggested)
{
    // No overwrite question of the toolkit's: it would see the name before
    // ".t3" is added. The export asks once, where it writes.
    wxFileDialog dialog(parent, "Save as", wxString::FromUTF8(ExtractFolderWithSlash(suggested)),
        wxString::FromUTF8(ExtractFileName(suggested)), "Tessellon Theme Files(*.t3)|*.t3", wxFD_SAVE);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return dialog.GetPath().utf8_string();
}

CThumbnailChoice::CThumbnailChoice(wxWindow* parent, const std::string& sourceThumbnail) : wxPanel(parent)
{
    // Required by the buffered DC in OnPaint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(wxSize(420, 90));
    const std::string defaultPath = GetThemeFolder() + "/defaultut.bmp";
    m_default.LoadFromFile(defaultPath);
    // wxRB_GROUP starts a new group, which the next button joins because it lacks the style.
    m_pDefault = new wxRadioButton(this, 1334, "Default", wxPoint(4, 36), wxDefaultSize, wxRB_GROUP);
    m_pCustom = new wxRadioButton(this, 1201, "Custom (64 x 64 BMP)", wxPoint(150, 36));
    // Custom is preselected only for an existing file other than the default picture. An empty
    // path, the default's own path in any letter case, or a missing file all lead to Default.
    if (!sourceThumbnail.empty() && !SamePathIgnoringCase(sourceThumbnail, defaultPath)
        && FileExists(sourceThumbnail)) {
        SetCustomPath(sourceThumbnail);
        SetCustom(true);
    } else {
        SetCustom(false);
    }
    m_pDefault->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { SetCustom(false); });
    m_pCustom->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { SetCustom(true); });
    Bind(wxEVT_PAINT, &CThumbnailChoice::OnPaint, this);
}

// Sets both buttons explicitly, as it is also called from code and not only by a click. The
// repaint moves the black frame to the chosen picture.
void CThumbnailChoice::SetCustom(bool custom)
{
    m_bCustom = custom;
    m_pDefault->SetValue(!custom);
    m_pCustom->SetValue(custom);
    Refresh();
}

// Changes only the custom picture; whether Custom is selected stays as it was, so a caller that
// wants it selected calls SetCustom as well. The path is kept even if the bitmap cannot be loaded.
void CThumbnailChoice::SetCustomPath(const std::string& path)
{
    m_strCustom = path;
    m_pCustomBitmap = std::make_unique<CFileBitmap>();
    m_pCustomBitmap->LoadFromFile(path);
    Refresh();
}

// An empty result stands for the default picture. It is returned for Default, for Custom without a
// path, and for a file that no longer exists when the dialog is confirmed.
std::string CThumbnailChoice::GetThumbnailPath() const
{
    return m_bCustom && !m_strCustom.empty() && FileExists(m_strCustom) ? m_strCustom : std::string();
}

void CThumbnailChoice::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    const wxRect rd = m_pDefault->GetRect();
    const wxRect rc = m_pCustom->GetRect();
    // Centres a 64-pixel picture on the radio button's middle: for a button 20 high at y 36 it
    // gives 36 + 10 - 32 = 14, so the frame of 66 ends at 79, within the panel's minimum height of
    // 90.
    const int y0 = rd.GetTop() + rd.GetHeight() / 2 - 32;
    auto frame = [&](int x, bool black) {
        // The chosen picture has the black frame, the other a grey one.
        dc.SetPen(wxPen(black ? *wxBLACK : wxColour(0x80, 0x80, 0x80)));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(x, y0, 66, 66);
    };
    m_default.DrawToSize(dc, rd.GetRight() + 10, y0 + 1, 64, 64);
    frame(rd.GetRight() + 9, !m_bCustom);
    // The white square shows where no custom picture is loaded. It covers the frame's whole area,
    // so it must be drawn before the frame, and the bitmap last.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(rc.GetRight() + 9, y0, 66, 66);
    frame(rc.GetRight() + 9, m_bCustom);
    if (m_pCustomBitmap) {
        m_pCustomBitmap->DrawToSize(dc, rc.GetRight() + 10, y0 + 1, 64, 64);
    }
}

// The prompter and the thumbnail maker are kept, not owned, and must outlive the dialog. The maker
// may be null, which disables the thumbnail button; the prompter is needed for the message about
// the name.
CDialogThemeInputName::CDialogThemeInputName(
    wxWindow* parent, IQuestionPrompter& prompter, IThemeThumbnailMaker* thumbnailMaker)
    : wxDialog(parent, wxID_ANY, "Input theme information")
    , m_prompter(prompter)
    , m_pThumbnailMaker(thumbnailMaker)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* name = new wxStaticBoxSizer(wxHORIZONTAL, this, "Input Name");
    m_pName = new wxTextCtrl(name->GetStaticBox(), kIdName, wxString(), wxDefaultPosition, wxSize(300, -1));
    name->Add(m_pName, 1, wxALIGN_CENTER_VERTICAL | wxALL, 6);
    // More and Less share their place: one of them shows.
    m_pMore = new CHoverButton(name->GetStaticBox(), kIdMore, "More", wxDefaultPosition, wxSize(64, 22));
    m_pMore->LoadStateBitmap(266);
    m_pMore->SetToolTipText("Input more information.", true);
    m_pLess = new CHoverButton(name->GetStaticBox(), kIdLess, "Less", wxDefaultPosition, wxSize(64, 22));
    m_pLess->LoadStateBitmap(267);
    m_pLess->SetToolTipText("Input essential information only.", true);
    name->Add(m_pMore, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    name->Add(m_pLess, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    top->Add(name, 0, wxEXPAND | wxALL, 8);

    // The optional groups sit in a sizer of their own, so that SetExpanded can show or hide them
    // in one call.
    m_pOptional = new wxBoxSizer(wxVERTICAL);
    auto* info = new wxStaticBoxSizer(wxVERTICAL, this, "Input Information (optional)");
    wxWindow* box = info->GetStaticBox();
    m_pAuthor = AddEdit(box, info, kIdAuthorInfo, "Author Information", std::string(), wxTE_MULTILINE);
    m_pAdditional = AddEdit(box, info, kIdAdditionalInfo, "Additional Information", std::string(), wxTE_MULTILINE);
    info->AddSpacer(6);
    m_pOptional->Add(info, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    auto* image = new wxStaticBoxSizer(wxVERTICAL, this, "Theme Image");
    auto* choice = new wxBoxSizer(wxHORIZONTAL);
    m_pThumbnail = new CThumbnailChoice(image->GetStaticBox(), std::string());
    choice->Add(m_pThumbnail, 1, wxEXPAND | wxALL, 4);
    auto* browse = new CHoverButton(image->GetStaticBox(), kIdBrowseThumbnail, "...", wxDefaultPosition, wxSize(30, 24));
    browse->LoadStateBitmap(292);
    browse->SetToolTipText("Browse", true);
    choice->Add(browse, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    image->Add(choice, 0, wxEXPAND);
    auto* grab = new CHoverButton(
        image->GetStaticBox(), kIdGetThumbnail, "Get a thumbnail from the Preview", wxDefaultPosition, wxSize(220, 30));
    grab->LoadStateBitmap(318);
    grab->SetToolTipText("Get Thumbnail", true);
    grab->Enable(m_pThumbnailMaker != nullptr);
    image->Add(grab, 0, wxALIGN_RIGHT | wxALL, 6);
    m_pOptional->Add(image, 0, wxEXPAND | wxALL, 8);
    top->Add(m_pOptional, 0, wxEXPAND);
    top->Add(CreateOkCancelButtons(this, [this] { OnOk(); }), 0, wxEXPAND | wxALL, 8);
    SetSizer(top);

    m_pMore->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SetExpanded(true); });
    m_pLess->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SetExpanded(false); });
    browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowseThumbnail(); });
    grab->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnGetThumbnail(); });
    // Must come after SetSizer, since it works on the window's sizer. Starting expanded also lets
    // the first call record the expanded width.
    SetExpanded(true);
}

void CDialogThemeInputName::SetExpanded(bool expanded)
{
    m_pMore->Show(!expanded);
    m_pLess->Show(expanded);
    // The last argument makes the search recursive, so a nested sizer would be found as well.
    GetSizer()->Show(m_pOptional, expanded, true);
    // The name row stays; the window grows or shrinks by the optional
    // part and keeps the expanded window's width. It is never smaller
    // than what shows, so a window manager's frame takes no room from the
    // buttons.
    GetSizer()->SetSizeHints(this);
    // Only the first call, made by the constructor with everything showing, stores the width. If
    // that was 460, Less brings the height down but the width stays 460, although the name row
    // alone might need less.
    if (m_nWidth == 0) {
        m_nWidth = GetSize().GetWidth();
    }
    SetSize(wxSize(m_nWidth, GetSize().GetHeight()));
    Refresh();
}

// When the file dialog is cancelled the earlier custom picture stays. If there was none,
// GetThumbnailPath still answers with an empty path, which means the default picture.
void CDialogThemeInputName::OnBrowseThumbnail()
{
    const std::string path = BrowseForFileWithFilter(kBitmapFilter);
    if (!path.empty()) {
        m_pThumbnail->SetCustomPath(path);
    }
    // Chosen or not, Custom is chosen.
    m_pThumbnail->SetCustom(true);
}

void CDialogThemeInputName::OnGetThumbnail()
{
    if (!m_pThumbnailMaker) {
        return;
    }
    const std::string file = m_pThumbnailMaker->MakeThumbnail(this);
    // Without a new file the choice stays as it was, unlike after Browse, which selects Custom in
    // either case.
    if (file.empty()) {
        return;
    }
    // Every file made is recorded, even if a later one replaces it as the choice, so that the
    // caller can remove them all afterwards.
    m_vecMadeThumbnails.push_back(file);
    m_pThumbnail->SetCustomPath(file);
    m_pThumbnail->SetCustom(true);
}

void CDialogThemeInputName::OnOk()
{
    // The hidden edits count too.
    m_values.strName = Text(m_pName);
    m_values.strAuthorInfo = Text(m_pAuthor);
    m_values.strAdditionalInfo = Text(m_pAdditional);
    // A message means that the name was refused: it is shown and the dialog stays open with its
    // fields untouched. The next OK reads all the texts again.
    if (const std::string message = CheckThemeInputName(m_values.strName); !message.empty()) {
        m_prompter.Tell(message);
        return;
    }
    m_values.strThumbnailPath = m_pThumbnail->GetThumbnailPath();
    EndModal(wxID_OK);
}

// m_values starts as a copy of the given values, so what has no field here, such as the theme's
// own path, comes back unchanged in GetValues.
CDialogThemeExport::CDialogThemeExport(wxWindow* parent, const CThemeExportValues& values,
    FnThemeSaveDialog saveDialog)
    : wxDialog(parent, wxID_ANY, "Export the Theme")
    , m_values(values)
    , m_fnSaveDialog(std::move(saveDialog))
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* output = new wxStaticBoxSizer(wxVERTICAL, this, "Output filename");
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(output->GetStaticBox(), wxID_ANY, "Filename"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_pOutput = new wxTextCtrl(output->GetStaticBox(), kIdOutputFile, wxString::FromUTF8(values.strOutputFile));
    row->Add(m_pOutput, 1, wxEXPAND);
    auto* browse = new wxButton(output->GetStaticBox(), kIdBrowseOutput, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    row->Add(browse, 0, wxLEFT, 4);
    output->Add(row, 0, wxEXPAND | wxALL, 6);
    top->Add(output, 0, wxEXPAND | wxALL, 8);

    auto* info = new wxStaticBoxSizer(wxVERTICAL, this, "Theme Information");
    wxWindow* box = info->GetStaticBox();
    m_pName = AddEdit(box, info, kIdName, "Theme Name", values.description.strName);
    m_pAuthor = AddEdit(box, info, kIdAuthorInfo, "Author Information", values.description.strAuthorInfo, wxTE_MULTILINE);
    m_pAdditional = AddEdit(box, info, kIdAdditionalInfo, "Additional Information (Copyright and ETC.)",
        values.description.strAdditionalInfo, wxTE_MULTILINE);
    top->Add(info, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);

    auto* image = new wxStaticBoxSizer(wxHORIZONTAL, this, "Theme Image");
    // The first picture offered is the ".bmp" with the theme file's name: for "sea.t3" that is
    // "sea.bmp" in the same folder. If there is no such file, CThumbnailChoice selects Default.
    m_pThumbnail = new CThumbnailChoice(image->GetStaticBox(), ChangeFileExtension(values.description.strPath, "bmp"));
    image->Add(m_pThumbnail, 1, wxEXPAND | wxALL, 4);
    auto* browseImage
        = new wxButton(image->GetStaticBox(), kIdBrowseThumbnail, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    image->Add(browseImage, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    top->Add(image, 0, wxEXPAND | wxALL, 8);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_OK, "Export"), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"));
    top->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);

    browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // The Save dialog opens at the folder and name in the box.
        if (const std::optional<std::string> path = ChooseThemeExchangeFile(m_fnSaveDialog, Text(m_pOutput))) {
            // An empty optional means the dialog was cancelled, and the name in the box then
            // stays. The new name already has its extension here.
            m_pOutput->ChangeValue(wxString::FromUTF8(*path));
        }
    });
    browseImage->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        const std::string path = BrowseForFileWithFilter(kBitmapFilter);
        if (!path.empty()) {
            m_pThumbnail->SetCustomPath(path);
        }
    });
    // Handles the Export button in place of wxDialog's own OK handling, which would close the
    // dialog without collecting the fields. Cancel has no handler here and gets the toolkit's,
    // which ends with wxID_CANCEL.
    Bind(wxEVT_BUTTON, &CDialogThemeExport::OnExport, this, wxID_OK);
}

// Accepts the fields as they are, without checking the name or the output file. The thumbnail path
// becomes empty when the default picture is chosen.
void CDialogThemeExport::OnExport(wxCommandEvent&)
{
    m_values.strOutputFile = Text(m_pOutput);
    m_values.description.strName = Text(m_pName);
    m_values.description.strAuthorInfo = Text(m_pAuthor);
    m_values.description.strAdditionalInfo = Text(m_pAdditional);
    m_values.description.strThumbnailPath = m_pThumbnail->GetThumbnailPath();
    EndModal(wxID_OK);
}

// Shows the texts in read-only edits rather than labels, so that they can be selected, copied and
// scrolled.
CDialogThemeInfo::CDialogThemeInfo(wxWindow* parent, const CThemeDescription& theme)
    : wxDialog(parent, wxID_ANY, "Theme Information")
{
    m_thumbnail.LoadFromFile(theme.strThumbnailPath);
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* head = new wxBoxSizer(wxHORIZONTAL);
    m_pPicture = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(124, 124));
    m_pPicture->SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_pPicture->Bind(wxEVT_PAINT, &CDialogThemeInfo::OnPaintThumbnail, this);
    head->Add(m_pPicture, 0);
    auto* texts = new wxBoxSizer(wxVERTICAL);
    AddEdit(this, texts, 1054, "Name", theme.strName, wxTE_READONLY, wxColour(245, 245, 255));
    AddEdit(this, texts, 1095, "Path", theme.strPath, wxTE_READONLY | wxTE_MULTILINE, wxColour(255, 245, 245));
    texts->Add(new wxButton(this, kIdExport, "&Export..."), 0, wxALIGN_RIGHT | wxALL, 6);
    head->Add(texts, 1, wxEXPAND);
    top->Add(head, 0, wxEXPAND | wxALL, 6);
    AddEdit(this, top, 1096, "Author Information", theme.strAuthorInfo, wxTE_READONLY | wxTE_MULTILINE,
        wxColour(245, 255, 245));
    AddEdit(this, top, 1097, "Additional Information", theme.strAdditionalInfo, wxTE_READONLY | wxTE_MULTILINE,
        wxColour(245, 255, 245));
    // The "\r\n" of the notice shows as a line break.
    top->Add(new wxStaticText(this, wxID_ANY,
                 "** Please be careful the link(s) in the name and information. \n** Brambleco Company has no "
                 "responsibility to you for the link(s) and the link(s) contents."),
        0, wxALL, 8);
    top->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALIGN_RIGHT | wxALL, 8);
    // Has to be set before the sizer is fitted to the window, so that the fitted width is at least
    // 460.
    top->SetMinSize(wxSize(460, -1));
    // Never smaller than the controls: a window manager whose frame differs
    // from the one the toolkit assumed would otherwise take its difference
    // from the client area, down to the OK button.
    SetSizerAndFit(top);
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
            // Set before the modal loop ends, because the caller reads the flag right after
            // ShowModal returns. OK closes the dialog through the toolkit's own handling and
            // leaves the flag alone.
            m_bExport = true;
            EndModal(wxID_OK);
        },
        kIdExport);
}

// The measures fit the 124 x 124 panel: the square of 84 at 20 leaves 20 on each side, and the
// picture of 64 at 30 leaves a blue border of 10 inside it.
void CDialogThemeInfo::OnPaintThumbnail(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(m_pPicture);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(wxBrush(wxColour(128, 200, 255)));
    dc.DrawRectangle(20, 20, 84, 84);
    m_thumbnail.DrawToSize(dc, 30, 30, 64, 64);
}
