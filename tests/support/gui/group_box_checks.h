// Checks that a dialog's group is the program's group box, with its caption
// and caption colour, lying around the controls it frames.
#pragma once

#include "controls/xp_group_box.h"

#include <gtest/gtest.h>
#include <wx/window.h>

#include <initializer_list>
#include <optional>

// The box with the id among the window's children (a window may hold the
// same number twice: the first group box with it counts).
inline CXPGroupBox* FindGroupBox(wxWindow* window, int id)
{
    for (wxWindow* child : window->GetChildren())
        if (auto* box = dynamic_cast<CXPGroupBox*>(child); box && child->GetId() == id)
            return box;
    return nullptr;
}

// captionColour: the colour the window gives the caption; none keeps the
// box's own.
inline void ExpectGroupAround(wxWindow* window, int id, const wxString& caption,
    std::optional<COLORREF> captionColour, std::initializer_list<wxWindow*> framed)
{
    SCOPED_TRACE(caption.utf8_string());
    CXPGroupBox* box = FindGroupBox(window, id);
    ASSERT_NE(box, nullptr) << "no group box " << id;
    EXPECT_EQ(box->GetLabel(), caption);
    if (captionColour) {
        EXPECT_EQ(box->GetCaptionTextColor(), *captionColour);
    }
    EXPECT_EQ(box->GetClientBackColor(), 0xFFFFFFu);
    EXPECT_EQ(box->GetGroupBoxStyle(), kGroupBoxRounded);
    for (wxWindow* control : framed) {
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(box->GetRect().Contains(control->GetRect()))
            << "control " << control->GetId() << " at " << control->GetRect().x << "," << control->GetRect().y
            << " lies outside the box";
    }
}
