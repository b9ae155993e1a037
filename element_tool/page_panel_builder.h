// Builds the controls of a property page's panel, registers each with the
// page's control surface by id, and lays them out in groups and rows.
#pragma once

#include "controls/combo_color_picker.h"
#include "controls/control_widths.h"
#include "controls/hover_button.h"
#include "controls/measured_sizes.h"
#include "controls/side_order_list.h"
#include "element_tool/wx_control_surface.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/valtext.h>

#include <algorithm>
#include <coroutine>
#include <initializer_list>
#include <string>

// A group box whose contents keep clear of its frame lines: on GTK the
// box's own borders leave none for controls that are its siblings.
class CGroupSizer : public wxStaticBoxSizer
{
public:
    CGroupSizer(wxWindow* parent, const wxString& caption)
        : wxStaticBoxSizer(NewBox(parent, caption), wxVERTICAL)
        , m_nPadding(parent->FromDIP(6))
    {
        // The frame's borders are the same for every captioned box: read
        // once.
        static wxSize captioned;
        if (caption.empty() || captioned.y <= 0) {
            m_staticBox->GetBordersForSizer(&m_nTop, &m_nSide);
            if (!caption.empty()) {
                captioned = wxSize(m_nSide, m_nTop);
            }
        } else {
            m_nSide = captioned.x;
            m_nTop = captioned.y;
        }
        m_nSide += m_nPadding;
    }

    wxSize CalcMin() override
    {
        wxSize size = wxBoxSizer::CalcMin() + wxSize(2 * m_nSide, m_nTop + m_nSide);
        // The caption shows whole.
        size.x = std::max(size.x, m_staticBox->GetEffectiveMinSize().x);
        return size;
    }

    void RepositionChildren(const wxSize& minSize) override
    {
        const int top = m_nTop;
        const int side = m_nSide;
        m_staticBox->SetSize(wxRect(m_position, m_size));
        const wxPoint position = m_position;
        const wxSize size = m_size;
        m_position += wxPoint(side, top);
        m_size -= wxSize(2 * side, top + side);
        wxBoxSizer::RepositionChildren(minSize);
        m_position = position;
        m_size = size;
    }

private:
    // A box as large as the caption needs, measured once per caption.
    static wxStaticBox* NewBox(wxWindow* parent, const wxString& caption)
    {
        static CTextControlSizes sizes;
        const wxString shown = wxControl::RemoveMnemonics(caption);
        if (shown.empty() || shown.Find('\n') != wxNOT_FOUND) {
            return new wxStaticBox(parent, wxID_ANY, caption);
        }
        wxStaticBox* made = nullptr;
        const wxSize size = sizes.For(*parent, shown, [&] {
            made = new wxStaticBox(parent, wxID_ANY, caption);
            return made->GetBestSize();
        });
        return made ? made : new wxStaticBox(parent, wxID_ANY, caption, wxDefaultPosition, size);
    }

    int m_nPadding;
    int m_nTop = 0;
    int m_nSide = 0;
};

// Makes the controls of one page and registers them.
class CPanelBuilder
{
public:
    CPanelBuilder(wxWindow* parent, CWxControlSurface& surface, COLORREF background = 0xFFFFFF)
        : m_surface(surface)
    {
        m_pPanel = new wxPanel(parent, wxID_ANY);
        m_pPanel->SetBackgroundColour(
            wxColour(GetRValue(background), GetGValue(background), GetBValue(background)));
    }

    // Builds into a panel the caller made.
    CPanelBuilder(wxPanel* panel, CWxControlSurface& surface)
        : m_surface(surface)
        , m_pPanel(panel)
    {
    }

    wxPanel* Panel() const { return m_pPanel; }

    wxStaticBoxSizer* Group(const char* caption)
    {
        return new CGroupSizer(m_pPanel, wxString::FromUTF8(caption));
    }
    // A label's text never changes: it is measured once, when it is made,
    // not also when its text is first given.
    wxStaticText* Label(const char* text)
    {
        // Measured by the toolkit once per text: the pages repeat a few
        // short labels many times. (A label wraps its text where its width
        // falls short, so its width is the toolkit's own.)
        static CMeasuredSizes sizes;
        const wxSize* known = sizes.Find(text);
        auto* label = new wxStaticText(m_pPanel, wxID_ANY, wxString::FromUTF8(text), wxDefaultPosition,
            known ? *known : wxDefaultSize, wxST_NO_AUTORESIZE);
        if (!known) {
            sizes.Keep(text, label->GetBestSize());
        }
        return label;
    }
    // An edit with room for the text the page's template gives it,
    // widthDlu dialog units, beside the frame and padding of the theme in use.
    wxTextCtrl* Edit(int id, int widthDlu = 30, long style = wxTE_PROCESS_ENTER)
    {
        wxTextCtrl* edit = NewEdit(id, style);
        const int text = m_pPanel->ConvertDialogToPixels(wxSize(widthDlu, 0)).x;
        edit->SetInitialSize(wxSize(EditWidthFor(*edit, wxString()) + text, edit->GetMinSize().y));
        m_surface.Add(id, edit);
        return edit;
    }
    // An edit as wide as the widest text it shows (a side's name).
    wxTextCtrl* EditFor(int id, const char* widest, long style = wxTE_PROCESS_ENTER)
    {
        wxTextCtrl* edit = NewEdit(id, style);
        edit->SetInitialSize(wxSize(EditWidthFor(*edit, wxString::FromUTF8(widest)), edit->GetMinSize().y));
        m_surface.Add(id, edit);
        return edit;
    }
    wxTextCtrl* MultiLine(int id, int heightDlu)
    {
        auto* edit = new wxTextCtrl(m_pPanel, id, wxString(), wxDefaultPosition,
            m_pPanel->ConvertDialogToPixels(wxSize(230, heightDlu)), wxTE_MULTILINE);
        m_surface.Add(id, edit);
        return edit;
    }
    // A drop-down list as wide as its widest entry: the surface fits it to
    // the entries it is given.
    wxChoice* Choice(int id)
    {
        // Made at the size every empty choice has, from the first one made:
        // the toolkit measures a choice it makes, and its entries measure
        // it again when they are given.
        static wxSize empty;
        auto* choice = new wxChoice(m_pPanel, id, wxDefaultPosition, empty.x > 0 ? empty : wxDefaultSize);
        if (empty.x <= 0) {
            empty = choice->GetBestSize();
        }
        m_surface.Add(id, choice);
        return choice;
    }
    wxCheckBox* Check(int id, const char* label)
    {
        auto* check = new wxCheckBox(m_pPanel, id, wxString::FromUTF8(label));
        m_surface.Add(id, check);
        return check;
    }
    CComboColorPicker* Color(int id, bool notSet = false, int widthDlu = 60)
    {
        auto* picker = new CComboColorPicker(m_pPanel, id, wxDefaultPosition,
            wxSize(m_pPanel->ConvertDialogToPixels(wxSize(widthDlu, 0)).x, -1), notSet);
        m_surface.Add(id, picker);
        return picker;
    }
    wxButton* Button(int id, const char* label)
    {
        auto* button = new wxButton(m_pPanel, id, wxString::FromUTF8(label), wxDefaultPosition, wxDefaultSize,
            wxBU_EXACTFIT);
        m_surface.Add(id, button);
        return button;
    }
    // A "?" button over its three-state picture.
    CHoverButton* Help(int id, const char* tooltip, int bitmap = 205)
    {
        return HoverButton(id, "?", bitmap, tooltip);
    }
    // A bitmap button ("?" help buttons, "..." browse buttons).
    CHoverButton* HoverButton(int id, const char* label, int bitmap, const char* tooltip)
    {
        auto* button = new CHoverButton(m_pPanel, id, wxString::FromUTF8(label), wxDefaultPosition, wxDefaultSize);
        button->LoadStateBitmap(bitmap);
        button->SetToolTipText(wxString::FromUTF8(tooltip), true);
        m_surface.Add(id, button);
        return button;
    }
    // An edit that takes digits only.
    wxTextCtrl* DigitsEdit(int id, int widthDlu = 30)
    {
        wxTextCtrl* edit = Edit(id, widthDlu);
        edit->SetValidator(wxTextValidator(wxFILTER_DIGITS));
        return edit;
    }
    // A radio button; the first of a group starts it, the others join the
    // group of the radio button made last.
    wxRadioButton* Radio(int id, const char* label, bool first = false)
    {
        auto* radio = new wxRadioButton(m_pPanel, id, wxString::FromUTF8(label), wxDefaultPosition, wxDefaultSize,
            first ? wxRB_GROUP : 0);
        m_surface.Add(id, radio);
        return radio;
    }
    // A check box that looks like a push button.
    wxToggleButton* Toggle(int id, const char* label)
    {
        auto* toggle = new wxToggleButton(m_pPanel, id, wxString::FromUTF8(label), wxDefaultPosition,
            wxDefaultSize, wxBU_EXACTFIT);
        m_surface.Add(id, toggle);
        return toggle;
    }
    // A drop-down list whose text can also be typed.
    wxComboBox* EditCombo(int id, int widthDlu = 60)
    {
        auto* combo = new wxComboBox(m_pPanel, id, wxString(), wxDefaultPosition,
            wxSize(m_pPanel->ConvertDialogToPixels(wxSize(widthDlu, 0)).x, -1));
        m_surface.Add(id, combo);
        return combo;
    }
    CMyDragListBox* SideOrder(int id)
    {
        auto* list = new CMyDragListBox(m_pPanel, id, wxDefaultPosition, m_pPanel->ConvertDialogToPixels(wxSize(50, 40)));
        m_surface.Add(id, list);
        return list;
    }

    // A row of windows with a small gap.
    wxBoxSizer* Row(std::initializer_list<wxWindow*> windows)
    {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        for (wxWindow* window : windows) {
            row->Add(window, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
        }
        return row;
    }

    // Where a panel made in parts (CPanelInParts) waits for its next part:
    // hidden, so that a part made while the tool shows is never drawn.
    std::suspend_always NextPart()
    {
        if (m_pPanel->IsShown()) {
            m_pPanel->Hide();
        }
        return {};
    }

    void Finish(wxSizer* sizer)
    {
        auto* outer = new wxBoxSizer(wxVERTICAL);
        outer->Add(sizer, 1, wxEXPAND | wxALL, 4);
        m_pPanel->SetSizerAndFit(outer);
    }

private:
    // A single-line edit whose height is the one every such edit has: the
    // toolkit measures an edit it makes, and the page sizes it again.
    wxTextCtrl* NewEdit(int id, long style)
    {
        static int height = 0;
        auto* edit = new wxTextCtrl(
            m_pPanel, id, wxString(), wxDefaultPosition, height ? wxSize(1, height) : wxDefaultSize, style);
        if (!height) {
            height = edit->GetBestSize().y;
            edit->SetMinSize(wxSize(-1, height));
        }
        return edit;
    }

    CWxControlSurface& m_surface;
    wxPanel* m_pPanel = nullptr;
};
