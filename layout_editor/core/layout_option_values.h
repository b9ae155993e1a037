// The values of the Layout Tool's option dialog without its window: the
// target size presets, the checks on OK, and the colours and rules read
// from and written to the options and the drawing style.
#pragma once

#include "model/types.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CGlobalOption;
struct CLayoutDrawStyle;

struct CTargetSizePreset
{
    std::string m_strLabel;
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
};

// The six fixed sizes and "Custom", which is the size the dialog opened with.
std::vector<CTargetSizePreset> MakeTargetSizePresets(int32_t customWidth, int32_t customHeight);


// The colour combos by control id, in the dialog's order.
struct CLayoutOptionColour
{
    int m_nId = 0;
    const char* m_pszCaption = "";
    // In the drawing style (text colours) or the options (box colours).
    bool m_bStyle = false;
    COLORREF CLayoutDrawStyle::*m_pStyleField = nullptr;
    COLORREF CGlobalOption::*m_pOptionField = nullptr;
};
const std::array<CLayoutOptionColour, 11>& LayoutOptionColours();

struct CLayoutOptionValues
{
    // By LayoutOptionColours' order.
    std::array<COLORREF, 11> m_aclrColour {};
    bool m_bMinimizeGroupLayout = false;
    int32_t m_nReduceType = 0;
    int32_t m_nIncreaseType = 0;

    static CLayoutOptionValues Read(const CGlobalOption& options, const CLayoutDrawStyle& style);
    void Write(CGlobalOption& options, CLayoutDrawStyle& style) const;
};
