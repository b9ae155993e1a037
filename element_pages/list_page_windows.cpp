// The list pages' windows and their place in the Element Tool.
#include "element_pages/list_page_windows.h"

#include "controls/combo_color_picker.h"
#include "controls/file_dialogs.h"
#include "controls/hover_button.h"
#include "controls/input_dialogs.h"
#include "controls/thumbnail_picker.h"
#include "element_pages/core/colorful_text_page.h"
#include "element_pages/core/html_contents_pages.h"
#include "element_pages/core/icon_list_page.h"
#include "element_pages/core/link_list_pages.h"
#include "element_tool/dialogs/dialog_edit_colorful.h"
#include "element_tool/dialogs/dialog_get_image_and_link.h"
#include "element_tool/dialogs/dialog_html_editor.h"
#include "element_tool/element_tool_window.h"
#include "model/files/program_folders.h"
#include "model/options/global_option.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CWxRecordListView::CWxRecordListView(
    wxWindow* parent, int id, std::initializer_list<CListColumn> columns, wxSize size)
    : wxListCtrl(parent, id, wxDefaultPosition, parent->FromDIP(size), wxLC_REPORT | wxBORDER_SUNKEN)
{
    int index = 0;
    for (const CListColumn& column : columns) {
        AppendColumn(wxString::FromUTF8(column.m_pszCaption), column.m_bCentred ? wxLIST_FORMAT_CENTRE : wxLIST_FORMAT_LEFT,
            FromDIP(column.m_nWidth));
        ++index;
    }
}

void CWxRecordListView::BindTo(CListPage& page)
{
    Bind(wxEVT_LIST_ITEM_ACTIVATED, [&page](wxListEvent&) { page.OnListActivate(); });
    // Delete only: the other keys move the selection.
    Bind(wxEVT_LIST_KEY_DOWN, [&page](wxListEvent& event) {
        if (event.GetKeyCode() == WXK_DELETE) {
            page.OnListDelete();
        } else {
            event.Skip();
        }
    });
}

void CWxRecordListView::SetLines(const std::vector<std::vector<std::string>>& lines)
{
    Freeze();
    DeleteAllItems();
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string>& line = lines[i];
        const long item = InsertItem(long(i), line.empty() ? wxString() : wxString::FromUTF8(line[0]));
        for (size_t column = 1; column < line.size() && int(column) < GetColumnCount(); ++column) {
            SetItem(item, int(column), wxString::FromUTF8(line[column]));
        }
    }
    Thaw();
}

std::vector<int> CWxRecordListView::GetSelection() const
{
    std::vector<int> selection;
    for (long item = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); item != -1;
         item = GetNextItem(item, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) {
        selection.push_back(int(item));
    }
    return selection;
}

void CWxRecordListView::SelectLine(int line)
{
    for (const int selected : GetSelection()) {
        SetItemState(selected, 0, wxLIST_STATE_SELECTED);
    }
    if (line >= 0 && line < GetItemCount()) {
        SetItemState(line, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
            wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        EnsureVisible(line);
    }
    SetFocus();
}

namespace {

// A list page's panel: the parent of its controls and of the dialogs it
// opens.
class CListPagePanel : public wxPanel, public IListPageDialogs
{
public:
    CListPagePanel(wxWindow* parent, IListPageDialogs* script)
        : wxPanel(parent, wxID_ANY)
        , m_pScript(script)
    {
        SetBackgroundColour(*wxWHITE);
    }

    std::optional<std::pair<std::string, std::string>> EditTextAndLink(
        const std::string& text, const std::string& link) override
    {
        if (m_pScript) {
            return m_pScript->EditTextAndLink(text, link);
        }
        CDialogGet2String dialog(this, text, link);
        if (dialog.ShowModal() != wxID_OK) {
            return std::nullopt;
        }
        return std::pair { dialog.GetText(), dialog.GetLink() };
    }
    std::optional<std::string> EditHtml(const CHtmlEditRequest& request) override
    {
        if (m_pScript) {
            return m_pScript->EditHtml(request);
        }
        CDialogHTMLEditor dialog(this);
        dialog.m_strHtml = request.m_strHtml;
        dialog.m_nContentWidth = request.m_nContentWidth;
        dialog.m_clrBackground = request.m_clrBackground;
        if (request.m_nDefaultFontSize) {
            dialog.SetDefaultFontSize(*request.m_nDefaultFontSize);
        }
        if (dialog.ShowModal() != wxID_OK) {
            return std::nullopt;
        }
        return dialog.GetHtmlText();
    }
    std::optional<CColorfulItem> EditColorful(const CColorfulItem& item) override
    {
        if (m_pScript) {
            return m_pScript->EditColorful(item);
        }
        CDialogEditColorful dialog(this, item);
        if (dialog.ShowModal() != wxID_OK) {
            return std::nullopt;
        }
        return dialog.GetItem();
    }
    std::optional<CImageAndLink> EditImageAndLink(const CImageAndLink& start) override
    {
        if (m_pScript) {
            return m_pScript->EditImageAndLink(start);
        }
        CDialogGetImageAndLink dialog(this, start.m_nImageKind, start.m_strImage, start.m_strLink);
        if (dialog.ShowModal() != wxID_OK) {
            return std::nullopt;
        }
        return CImageAndLink { dialog.m_nImageKind, dialog.GetImage(), dialog.GetLink() };
    }
    std::optional<std::string> BrowseImageFile() override
    {
        if (m_pScript) {
            return m_pScript->BrowseImageFile();
        }
        std::string path = ::BrowseForImageFile();
        if (path.empty()) {
            return std::nullopt;
        }
        return path;
    }

private:
    IListPageDialogs* m_pScript;
};

// The icon folder's pictures, names sorted.
class CIconPickerWindow : public CMyImageSelect, public IIconPicker
{
public:
    std::string GetSelectedIcon() const override { return GetSelectedFileName(); }
    void SelectIcon(const std::string& name) override
    {
        if (!name.empty()) {
            SelectImage(name);
        }
    }
};

// Makes a page's controls and registers them with its surface.
class CBuilder
{
public:
    CBuilder(CListPagePanel* panel, CWxControlSurface& surface)
        : m_pPanel(panel)
        , m_surface(surface)
    {
    }

    wxStaticBoxSizer* Group(const char* caption)
    {
        return new wxStaticBoxSizer(wxVERTICAL, m_pPanel, wxString::FromUTF8(caption));
    }
    wxStaticText* Label(const char* text) { return new wxStaticText(m_pPanel, wxID_ANY, wxString::FromUTF8(text)); }
    wxTextCtrl* Edit(int id, int width = 50, long style = wxTE_PROCESS_ENTER, int height = -1)
    {
        auto* edit = new wxTextCtrl(m_pPanel, id, wxString(), wxDefaultPosition, m_pPanel->FromDIP(wxSize(width, height)), style);
        m_surface.Add(id, edit);
        return edit;
    }
    wxChoice* Choice(int id, int width = 80)
    {
        auto* choice = new wxChoice(m_pPanel, id, wxDefaultPosition, m_pPanel->FromDIP(wxSize(width, -1)));
        m_surface.Add(id, choice);
        return choice;
    }
    wxCheckBox* Check(int id, const char* label)
    {
        auto* check = new wxCheckBox(m_pPanel, id, wxString::FromUTF8(label));
        m_surface.Add(id, check);
        return check;
    }
    wxRadioButton* Radio(int id, const char* label, bool first)
    {
        auto* radio = new wxRadioButton(m_pPanel, id, wxString::FromUTF8(label), wxDefaultPosition, wxDefaultSize,
            first ? wxRB_GROUP : 0);
        m_surface.Add(id, radio);
        return radio;
    }
    CComboColorPicker* Color(int id, bool notSet = false)
    {
        auto* picker = new CComboColorPicker(m_pPanel, id, wxDefaultPosition, m_pPanel->FromDIP(wxSize(90, -1)), notSet);
        m_surface.Add(id, picker);
        return picker;
    }
    wxButton* Button(int id, const char* label)
    {
        auto* button = new wxButton(m_pPanel, id, wxString::FromUTF8(label), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        m_surface.Add(id, button);
        return button;
    }
    // A hover button with its state bitmap and tooltip.
    CHoverButton* Hover(int id, const char* label, int bitmap, const char* tooltip, int width = 60)
    {
        auto* button = new CHoverButton(m_pPanel, id, wxString::FromUTF8(label), wxDefaultPosition, m_pPanel->FromDIP(wxSize(width, 24)));
        button->LoadStateBitmap(bitmap);
        button->SetToolTipText(wxString::FromUTF8(tooltip), true);
        m_surface.Add(id, button);
        return button;
    }
    CWxRecordListView* List(int id, std::initializer_list<CListColumn> columns, bool multiSelect, wxSize size)
    {
        auto* list = new CWxRecordListView(m_pPanel, id, columns, size);
        if (!multiSelect) {
            list->SetSingleStyle(wxLC_SINGLE_SEL);
        }
        m_surface.Add(id, list);
        return list;
    }
    wxBoxSizer* Row(std::initializer_list<wxWindow*> windows)
    {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        for (wxWindow* window : windows) {
            row->Add(window, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
        }
        return row;
    }
    void Finish(std::initializer_list<wxSizer*> groups)
    {
        auto* outer = new wxBoxSizer(wxVERTICAL);
        for (wxSizer* group : groups) {
            outer->Add(group, 0, wxEXPAND | wxALL, 4);
        }
        m_pPanel->SetSizerAndFit(outer);
    }

private:
    CListPagePanel* m_pPanel;
    CWxControlSurface& m_surface;
};

// The five hover buttons of the contents pages, in their row.
wxBoxSizer* ContentsButtons(CBuilder& b, int up, int down, int edit, int remove)
{
    return b.Row({ b.Hover(up, "Up", 340, "List Up"), b.Hover(down, "Down", 339, "List Down"),
        b.Hover(edit, "Edit", 341, "Edit"), b.Hover(remove, "Remove", 342, "Remove") });
}

struct CBuiltPage
{
    CListPagePanel* m_pPanel;
    std::unique_ptr<CWxControlSurface> m_pSurface;
    CWxRecordListView* m_pList = nullptr;
};

CBuiltPage BigBoxContentsPanel(wxWindow* parent, IListPageDialogs* script, const char* caption, int textId)
{
    CBuiltPage built { new CListPagePanel(parent, script), std::make_unique<CWxControlSurface>() };
    CBuilder b(built.m_pPanel, *built.m_pSurface);
    wxStaticBoxSizer* group = b.Group(caption);
    built.m_pList = b.List(kContentsList, { { "Type", 90 }, { "Contents", 420 } }, true, wxSize(520, 220));
    group->Add(built.m_pList, 0, wxEXPAND);
    group->Add(ContentsButtons(b, kContentsUp, kContentsDown, kContentsEdit, kContentsRemove), 0, wxTOP, 4);
    group->Add(b.Row({ b.Choice(kContentsKind, 120), b.Hover(kContentsAdd, "Add", 343, "Append to list") }), 0, wxTOP, 6);
    group->Add(b.Edit(textId, 520, wxTE_MULTILINE, 110), 0, wxTOP, 4);
    b.Finish({ group });
    return built;
}

CBuiltPage ComboOptionsPanel(wxWindow* parent, IListPageDialogs* script)
{
    CBuiltPage built { new CListPagePanel(parent, script), std::make_unique<CWxControlSurface>() };
    CBuilder b(built.m_pPanel, *built.m_pSurface);
    wxStaticBoxSizer* overview = b.Group("Overview");
    overview->Add(b.Row({ b.Choice(kComboArrangement, 220), b.Label("L-R"), b.Edit(kComboDistance, 40),
        b.Label("Top"), b.Edit(kComboTop, 40) }));
    wxStaticBoxSizer* label = b.Group("Label Shape");
    label->Add(b.Row({ b.Label("Text"), b.Edit(kComboLabel, 160) }));
    label->Add(b.Row({ b.Label("Font"), b.Edit(kComboLabelSize, 40), b.Choice(kComboLabelUnit, 70),
        b.Color(kComboLabelColor) }), 0, wxTOP, 4);
    label->Add(b.Row({ b.Label("Label-Combo Space"), b.Edit(kComboLabelSpace, 40), b.Label("Top"),
        b.Edit(kComboLabelTop, 40) }), 0, wxTOP, 4);
    wxStaticBoxSizer* shape = b.Group("Combo Shape && Action");
    shape->Add(b.Row({ b.Label("Width"), b.Edit(kComboWidth, 40), b.Label("Height"), b.Edit(kComboHeight, 40),
        b.Label("Open link as"), b.Choice(kComboOpenAs, 110) }));
    shape->Add(b.Row({ b.Label("Font"), b.Edit(kComboFontSize, 40), b.Choice(kComboFontUnit, 70),
        b.Color(kComboTextColor), b.Color(kComboBackColor) }), 0, wxTOP, 4);
    wxStaticBoxSizer* list = b.Group("Combo List");
    built.m_pList = b.List(kComboList, { { "Display", 90 }, { "Link", 180 }, { "Default", 50 } }, true, wxSize(340, 120));
    list->Add(built.m_pList);
    list->Add(b.Row({ b.Button(kComboUp, "Up"), b.Button(kComboDown, "Down"), b.Button(kComboSetDefault, "Set Default"),
        b.Button(kComboEdit, "Edit"), b.Button(kComboRemove, "Remove") }), 0, wxTOP, 4);
    list->Add(b.Row({ b.Label("Display"), b.Edit(kComboDisplay, 90), b.Label("Link"), b.Edit(kComboLink, 140),
        b.Button(kComboAdd, "Add") }), 0, wxTOP, 4);
    b.Finish({ overview, label, shape, list });
    return built;
}

CBuiltPage CustomListContentsPanel(wxWindow* parent, IListPageDialogs* script)
{
    CBuiltPage built { new CListPagePanel(parent, script), std::make_unique<CWxControlSurface>() };
    CBuilder b(built.m_pPanel, *built.m_pSurface);
    wxStaticBoxSizer* group = b.Group("Link List");
    built.m_pList = b.List(kCustomListList, { { "Display Text", 90 }, { "Link", 210 } }, true, wxSize(330, 200));
    group->Add(built.m_pList);
    group->Add(b.Row({ b.Hover(kCustomListUp, "Up", 340, "List Up"), b.Hover(kCustomListDown, "Down", 339, "List Down"),
        b.Hover(kCustomListEdit, "Edit", 341, "Edit"), b.Hover(kCustomListRemove, "Remove", 342, "Remove"),
        b.Hover(kCustomListHelp, "?", 205, "Help about the link.") }), 0, wxTOP, 4);
    group->Add(b.Row({ b.Label("Display"), b.Edit(kCustomListDisplay, 90), b.Label("Link"), b.Edit(kCustomListLink, 140),
        b.Hover(kCustomListAdd, "Add", 343, "Append to list") }), 0, wxTOP, 4);
    b.Finish({ group });
    return built;
}

CBuiltPage ColorfulTextPanel(wxWindow* parent, IListPageDialogs* script)
{
    CBuiltPage built { new CListPagePanel(parent, script), std::make_unique<CWxControlSurface>() };
    CBuilder b(built.m_pPanel, *built.m_pSurface);
    wxStaticBoxSizer* defaults = b.Group("Default Property");
    defaults->Add(b.Row({ b.Label("Space(px)"), b.Label("Left"), b.Edit(kColorfulSpaceLeft, 36), b.Label("Top"),
        b.Edit(kColorfulSpaceTop, 36), b.Label("Right"), b.Edit(kColorfulSpaceRight, 36), b.Label("Bottom"),
        b.Edit(kColorfulSpaceBottom, 36) }));
    defaults->Add(b.Row({ b.Label("Text"), b.Choice(kColorfulFamily, 120), b.Color(kColorfulColor),
        b.Edit(kColorfulSize, 40), b.Choice(kColorfulUnit, 70) }), 0, wxTOP, 4);
    defaults->Add(b.Row({ b.Choice(kColorfulWeight, 100), b.Choice(kColorfulAlign, 80), b.Label("Link"),
        b.Color(kColorfulLinkColor), b.Check(kColorfulUnderline, "Underline"), b.Check(kColorfulBold, "Bold") }), 0, wxTOP, 4);
    defaults->Add(b.Row({ b.Label("Hover"), b.Choice(kColorfulHover, 170), b.Color(kColorfulHoverColor) }), 0, wxTOP, 4);
    wxStaticBoxSizer* contents = b.Group("Contents");
    built.m_pList = b.List(kColorfulList,
        { { "Size", 50, true }, { "Bold", 40, true }, { "Color", 40, true }, { "Contents", 180 }, { "Link", 160 } }, true,
        wxSize(480, 140));
    contents->Add(built.m_pList);
    contents->Add(ContentsButtons(b, kColorfulUp, kColorfulDown, kColorfulEdit, kColorfulRemove), 0, wxTOP, 4);
    contents->Add(b.Edit(kColorfulPieceText, 480, wxTE_MULTILINE, 60), 0, wxTOP, 4);
    contents->Add(b.Row({ b.Edit(kColorfulPieceSize, 40), b.Choice(kColorfulPieceUnit, 70),
        b.Check(kColorfulPieceBold, "Bold"), b.Color(kColorfulPieceColor, true), b.Label("Link"),
        b.Edit(kColorfulPieceLink, 120) }), 0, wxTOP, 4);
    wxButton* add = b.Button(kColorfulAdd, "Add");
    add->SetDefault();
    contents->Add(add, 0, wxTOP, 4);
    b.Finish({ defaults, contents });
    return built;
}

CBuiltPage IconListPanel(wxWindow* parent, IListPageDialogs* script, CIconPickerWindow*& picker)
{
    CBuiltPage built { new CListPagePanel(parent, script), std::make_unique<CWxControlSurface>() };
    CBuilder b(built.m_pPanel, *built.m_pSurface);
    wxStaticBoxSizer* position = b.Group("Position");
    position->Add(b.Row({ b.Label("Align"), b.Choice(kIconAlign, 250) }));
    position->Add(b.Row({ b.Label("Left"), b.Edit(kIconSpaceLeft, 36), b.Label("Top"), b.Edit(kIconSpaceTop, 36),
        b.Label("Right"), b.Edit(kIconSpaceRight, 36), b.Label("Each Space"), b.Edit(kIconEachSpace, 36) }), 0, wxTOP, 4);
    wxStaticBoxSizer* list = b.Group("List");
    built.m_pList = b.List(kIconList, { { "Image", 150 }, { "Link", 150 } }, true, wxSize(320, 120));
    list->Add(built.m_pList);
    list->Add(ContentsButtons(b, kIconUp, kIconDown, kIconEdit, kIconRemove), 0, wxTOP, 4);
    list->Add(b.Label(kIconListNote), 0, wxTOP, 6);
    list->Add(b.Radio(kIconBuiltIn, "Built-in", true), 0, wxTOP, 4);
    picker = new CIconPickerWindow();
    picker->LoadFolderImages({ GetIconsFolder() });
    picker->Create(built.m_pPanel, kIconPicker, wxDefaultPosition, built.m_pPanel->FromDIP(wxSize(320, 112)));
    built.m_pSurface->Add(kIconPicker, picker);
    list->Add(picker, 0, wxTOP, 2);
    list->Add(b.Row({ b.Radio(kIconCustom, "Custom", false), b.Edit(kIconCustomPath, 230),
        b.Hover(kIconBrowse, "...", 292, "Browse Folder") }), 0, wxTOP, 4);
    list->Add(b.Label("More icons are on the web: check that one is free to use first."), 0, wxTOP, 4);
    list->Add(b.Label("Link   e.g. http://www.example.com/profile/me   mailto:me@example.com"), 0, wxTOP, 4);
    list->Add(b.Row({ b.Edit(kIconLink, 230), b.Hover(kIconAdd, "Add to list", 343, "Append to list", 90) }), 0, wxTOP, 2);
    b.Finish({ position, list });
    return built;
}

CBuiltPage QuickLinkPanel(wxWindow* parent, IListPageDialogs* script)
{
    CBuiltPage built { new CListPagePanel(parent, script), std::make_unique<CWxControlSurface>() };
    CBuilder b(built.m_pPanel, *built.m_pSurface);
    wxStaticBoxSizer* list = b.Group("Menu List");
    built.m_pList = b.List(kQuickList, { { "Display Text", 100 }, { "Link", 200 } }, true, wxSize(320, 120));
    list->Add(built.m_pList);
    list->Add(b.Row({ b.Label("Display"), b.Edit(kQuickDisplay, 90), b.Label("Link"), b.Edit(kQuickLink, 120),
        b.Button(kQuickAdd, "Add"), b.Button(kQuickRemove, "Remove") }), 0, wxTOP, 4);
    wxStaticBoxSizer* shape = b.Group("Menu Shape");
    shape->Add(b.Row({ b.Label("Type"), b.Choice(kQuickPreset, 150), b.Choice(kQuickDirection, 100) }));
    shape->Add(b.Row({ b.Color(kQuickPresetBack), b.Color(kQuickPresetBorder) }), 0, wxTOP, 4);
    shape->Add(b.Row({ b.Label("Style"), b.Choice(kQuickStyle, 130), b.Edit(kQuickSeparator, 60) }), 0, wxTOP, 4);
    shape->Add(b.Row({ b.Label("First Text"), b.Label("Left"), b.Edit(kQuickFirstLeft, 36), b.Label("Top"),
        b.Edit(kQuickFirstTop, 36) }), 0, wxTOP, 4);
    shape->Add(b.Row({ b.Label("Each Space"), b.Edit(kQuickSpaceLeft, 36), b.Edit(kQuickSpaceTop, 36),
        b.Edit(kQuickSpaceRight, 36), b.Edit(kQuickSpaceBottom, 36) }), 0, wxTOP, 4);
    wxStaticBoxSizer* text = b.Group("Menu Text");
    text->Add(b.Row({ b.Label("Font Color"), b.Color(kQuickFontColor), b.Label("Size"), b.Edit(kQuickSize, 36),
        b.Label("px") }));
    text->Add(b.Row({ b.Label("Hover"), b.Choice(kQuickHover, 170), b.Color(kQuickHoverColor) }), 0, wxTOP, 4);
    b.Finish({ list, shape, text });
    return built;
}

CBuiltPage TagPanel(wxWindow* parent, IListPageDialogs* script)
{
    CBuiltPage built { new CListPagePanel(parent, script), std::make_unique<CWxControlSurface>() };
    CBuilder b(built.m_pPanel, *built.m_pSurface);
    wxStaticBoxSizer* list = b.Group("Tag Link List");
    built.m_pList = b.List(kTagList, { { "Display Text", 100 }, { "Link", 200 } }, true, wxSize(320, 120));
    list->Add(built.m_pList);
    list->Add(b.Row({ b.Button(kTagUp, "Up"), b.Button(kTagDown, "Down"), b.Button(kTagRemove, "Remove") }), 0, wxTOP, 4);
    list->Add(b.Row({ b.Label("Display"), b.Edit(kTagDisplay, 90), b.Label("Link"), b.Edit(kTagLink, 120),
        b.Button(kTagAdd, "Add") }), 0, wxTOP, 4);
    wxStaticBoxSizer* shape = b.Group("Tag Shape");
    shape->Add(b.Row({ b.Label("Align"), b.Choice(kTagAlign, 80), b.Label("Seperator"), b.Edit(kTagSeparator, 60) }));
    shape->Add(b.Row({ b.Label("Left or Right\nSpace"), b.Edit(kTagSideSpace, 36), b.Label("Top Space"),
        b.Edit(kTagTopSpace, 36) }), 0, wxTOP, 4);
    shape->Add(b.Row({ b.Label("Background Type"), b.Choice(kTagPreset, 150) }), 0, wxTOP, 4);
    shape->Add(b.Row({ b.Color(kTagPresetBack), b.Color(kTagPresetBorder) }), 0, wxTOP, 4);
    auto* colours = new wxFlexGridSizer(6, 4, 4);
    for (const char* heading : { "", "", "", "Text", "", "Background" }) {
        colours->Add(b.Label(heading));
    }
    colours->Add(b.Label("Link"), 0, wxALIGN_CENTER_VERTICAL);
    colours->Add(b.Check(kTagUnderline, "U"), 0, wxALIGN_CENTER_VERTICAL);
    colours->Add(b.Check(kTagHasText, ""), 0, wxALIGN_CENTER_VERTICAL);
    colours->Add(b.Color(kTagText));
    colours->Add(b.Check(kTagHasBack, ""), 0, wxALIGN_CENTER_VERTICAL);
    colours->Add(b.Color(kTagBack));
    colours->Add(b.Label("Hover"), 0, wxALIGN_CENTER_VERTICAL);
    colours->Add(b.Check(kTagHoverUnderline, "U"), 0, wxALIGN_CENTER_VERTICAL);
    colours->Add(b.Check(kTagHasHoverText, ""), 0, wxALIGN_CENTER_VERTICAL);
    colours->Add(b.Color(kTagHoverText));
    colours->Add(b.Check(kTagHasHoverBack, ""), 0, wxALIGN_CENTER_VERTICAL);
    colours->Add(b.Color(kTagHoverBack));
    shape->Add(colours, 0, wxTOP, 6);
    shape->Add(b.Label("Set font properties on the common page"), 0, wxTOP, 6);
    b.Finish({ list, shape });
    return built;
}

void Install(CDialogElementTool& tool, PageKind kind, std::unique_ptr<CListPage> page, CBuiltPage built)
{
    built.m_pList->BindTo(*page);
    tool.AddPage(kind, std::move(page), built.m_pPanel, std::move(built.m_pSurface));
}

} // namespace

void AddListPages(CDialogElementTool& tool, CGlobalOption* options, BoxStylePresetFn preset, IListPageDialogs* script)
{
    wxWindow* parent = tool.PageParent();
    CPageContext& context = tool.Context();

    CBuiltPage built = BigBoxContentsPanel(parent, script, "Big List Box Contents", kBigBoxContentsText);
    auto bigBox = std::make_unique<CBigBoxContentsPage>(*built.m_pSurface, context, *built.m_pList, *built.m_pPanel);
    Install(tool, PageKind::BigBoxContents, std::move(bigBox), std::move(built));

    built = BigBoxContentsPanel(parent, script, "Big Box Contents", kListContentsText);
    auto listContents = std::make_unique<CListContentsPage>(*built.m_pSurface, context, *built.m_pList, *built.m_pPanel);
    Install(tool, PageKind::BigListBoxContents, std::move(listContents), std::move(built));

    built = ComboOptionsPanel(parent, script);
    auto combo = std::make_unique<CComboOptionsPage>(*built.m_pSurface, context, *built.m_pList, *built.m_pPanel);
    Install(tool, PageKind::ComboOptions, std::move(combo), std::move(built));

    built = CustomListContentsPanel(parent, script);
    auto customList = std::make_unique<CCustomListContentsPage>(*built.m_pSurface, context, *built.m_pList, *built.m_pPanel);
    CCustomListContentsPage* customListPage = customList.get();
    CWxRecordListView* customListView = built.m_pList;
    customListView->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, [customListPage, customListView](wxListEvent&) {
        if (!customListPage->HasMenu()) {
            return;
        }
        wxMenu menu;
        menu.Append(kCustomListClone, "&Clone");
        menu.Append(kCustomListMenuEdit, "&Edit");
        menu.Append(kCustomListDelete, "&Delete");
        const int chosen = customListView->GetPopupMenuSelectionFromUser(menu);
        if (chosen != wxID_NONE) {
            customListPage->OnClick(chosen);
        }
    });
    Install(tool, PageKind::CustomListContents, std::move(customList), std::move(built));

    std::function<std::vector<std::string>()> fonts;
    if (options) {
        fonts = [options] { return options->GetFontNameList(); };
    }
    built = ColorfulTextPanel(parent, script);
    auto colorful = std::make_unique<CColorfulTextPage>(
        *built.m_pSurface, context, *built.m_pList, *built.m_pPanel, std::move(fonts));
    Install(tool, PageKind::ColorfulText, std::move(colorful), std::move(built));

    CIconPickerWindow* picker = nullptr;
    built = IconListPanel(parent, script, picker);
    auto icons = std::make_unique<CIconListPage>(*built.m_pSurface, context, *built.m_pList, *built.m_pPanel, *picker);
    CIconListPage* iconPage = icons.get();
    picker->Bind(EVT_IMAGE_SELECTED, [iconPage](wxCommandEvent&) { iconPage->OnIconPicked(); });
    Install(tool, PageKind::IconList, std::move(icons), std::move(built));

    if (!preset) {
        return;
    }
    built = QuickLinkPanel(parent, script);
    auto quickLink = std::make_unique<CQuickLinkPage>(*built.m_pSurface, context, *built.m_pList, *built.m_pPanel, preset);
    Install(tool, PageKind::QuickLink, std::move(quickLink), std::move(built));
    built = TagPanel(parent, script);
    auto tag = std::make_unique<CTagPage>(*built.m_pSurface, context, *built.m_pList, *built.m_pPanel, preset);
    Install(tool, PageKind::Tag, std::move(tag), std::move(built));
}
