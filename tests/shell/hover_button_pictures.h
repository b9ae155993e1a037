// Every bitmap button of a window shows its picture: a button whose picture
// did not load is drawn as a plain push button with its caption, which looks
// like a different program.
#pragma once

#include "controls/hover_button.h"

#include <gtest/gtest.h>
#include <wx/window.h>

#include <string>
#include <vector>

// The ids of the hover buttons under the window whose picture is missing.
inline std::vector<int> HoverButtonsWithoutPicture(wxWindow* window)
{
    std::vector<int> missing;
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsTopLevel())
            continue;
        if (auto* button = dynamic_cast<CHoverButton*>(child); button && button->GetFrameSize() == wxSize(0, 0))
            missing.push_back(button->GetId());
        for (int id : HoverButtonsWithoutPicture(child))
            missing.push_back(id);
    }
    return missing;
}
