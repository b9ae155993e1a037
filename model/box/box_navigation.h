// Moving the selection from box to box with the keyboard, and the tree as an
// indented outline. The window layer maps its key events to LayoutKey.
#pragma once

#include "model/box/layout_box.h"

#include <mutex>
#include <string>
#include <vector>

// The navigation keys, numbered as the virtual-key codes they stand for.
enum class LayoutKey : int
{
    Other = 0,
    Tab = 9,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    KeypadPlus = 107,
    KeypadMinus = 109,
    PlusEquals = 187,
    Minus = 189,
    OpenBracket = 219,
    CloseBracket = 221,
};

// One line of the outline.
struct CBoxOutlineEntry
{
    // "+ " once per level, then the name.
    std::string m_strLabel;
    std::string m_strName;
    CLayoutBox* m_pBox = nullptr;
    int32_t m_nDepth = 0;
};

// True when key is a navigation key (whether or not the selection moved),
// false so that the caller handles the key itself. Each move holds lock
// while it runs.
bool HandleLayoutNavigationKey(LayoutKey key, bool ctrl, bool shift, CLayoutBox*& selected,
    std::recursive_mutex& lock, CLayoutBox* root);

// Each move leaves a null selection alone and changes it only when there is
// somewhere to go.
void SelectNextBoxInTreeOrder(CLayoutBox*& selected, std::recursive_mutex& lock, CLayoutBox* root);
void SelectPreviousBoxInTreeOrder(CLayoutBox*& selected, std::recursive_mutex& lock, CLayoutBox* root);
void SelectNextSiblingBox(CLayoutBox*& selected, std::recursive_mutex& lock);
void SelectPreviousSiblingBox(CLayoutBox*& selected, std::recursive_mutex& lock);
void SelectParentBox(CLayoutBox*& selected, std::recursive_mutex& lock);
void SelectFirstChildBox(CLayoutBox*& selected, std::recursive_mutex& lock);
