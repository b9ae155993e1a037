// The Background page: a box's background record, shown as an accordion of
// the six background kinds painted from pictures, with the controls of the
// open kind moved over it; in the All Layout scope the same for every box
// below the page's root box.
#pragma once

#include "element_tool/core/property_page.h"
#include "model/box/background_style.h"

#include <array>
#include <functional>
#include <string>

enum BackgroundPageId : int
{
    kBackColor = 1222,
    kBackGradient1 = 1226,
    kBackGradient2 = 1224,
    kBackGradient3 = 1225,
    kBackTexture1 = 1227,
    kBackTexture2 = 1228,
    kBackTexture3 = 1229,
    kBackImage = 1039,
    kBackRepeat = 1041,
    kBackUnderColor = 1230,
    kBackPosition = 1231,
    kBackHueEdit = 1094,
    kBackSaturationEdit = 1095,
    kBackIntensityEdit = 1096,
    kBackHueSlider = 1393,
    kBackSaturationSlider = 1394,
    kBackIntensitySlider = 1395,
};

// The page's picture and its areas, in pixels of the 377 x 451 picture.
inline constexpr int kBackgroundPageWidth = 377;
inline constexpr int kBackgroundPageHeight = 451;
inline constexpr int kBackgroundCell = 24;
// The pattern cells: rows of six, the last of three.
inline constexpr int kPatternCells = 33;
// The patterns that come with the program.
inline constexpr int kDefaultPatterns = 3;
inline constexpr int kShiftMiddle = 99;

// A cell's rectangle: the gradient types 0-11, the patterns 0-32, the
// colour-pattern styles 0-10 (right and bottom exclusive).
RECT GradientCell(int type);
RECT PatternCell(int index);
RECT StyleCell(int style);
inline constexpr RECT kSwapArea { 290, 219, 314, 238 };
inline constexpr RECT kAddPatternArea { 260, 313, 284, 337 };
inline constexpr RECT kRemovePatternArea { 290, 313, 314, 337 };
inline constexpr RECT kBrowseImageArea { 320, 200, 343, 222 };
// The kind whose header band holds y in the picture of the open kind; -1
// for none.
int HitKindHeader(int openKind, int y);
// Where each control of a kind sits over the picture: id and rectangle.
struct CBackgroundPlace
{
    int m_nId;
    RECT m_rect;
};
std::span<const CBackgroundPlace> BackgroundControlPlaces();

// What the page reaches outside itself. Any may be empty.
struct CBackgroundPageServices
{
    // The number of patterns in the shared pattern list.
    std::function<int()> m_fnPatternCount;
    // A file with the dialog's filter; empty when cancelled.
    std::function<std::string(const std::string& filter)> m_fnBrowseFile;
    // A picture for the Custom Image kind; empty when cancelled.
    std::function<std::string()> m_fnBrowseImage;
    // Copies a picture into the pattern list; false (having said why) when
    // it could not.
    std::function<bool(const std::string& path)> m_fnAddPattern;
    // Takes a pattern out of the list.
    std::function<void(int index)> m_fnDeletePattern;
    // The page's picture is to be drawn again.
    std::function<void()> m_fnRepaint;
};

class CBackgroundPage : public CPropertyPage
{
public:
    CBackgroundPage(IControlSurface& surface, CPageContext& context, CBackgroundPageServices services = {});

    // A click (or double click) at a point of the picture.
    void ClickAt(int x, int y);
    // The record shown: the box's, or the page's own in the All Layout
    // scope (the values the boxes below the root share, 0 where they
    // differ).
    const CBackgroundStyle& Shown() const;
    // The patterns that have a cell: the list's size, at most 33.
    int PatternCellCount() const;
    const std::array<int32_t, 3>& ShiftPositions() const { return m_anShiftPos; }

protected:
    void OnInit() override;
    void BeforeLoad() override;
    void AfterLoad() override;
    void AfterDetach() override;
    bool HandleChange(int id) override;
    void AfterChange(int id) override;

private:
    CBackgroundStyle& Record();
    // A field of the accordion: stored in the record, and in the All Layout
    // scope written into every box below the root as well.
    void WriteAccordion(const CBindingRow& row, int32_t CBackgroundStyle::*field, int32_t value);
    // Cell n of count under the point: stored in the field; false for none.
    bool PickCell(int x, int y, int count, RECT (*cell)(int), const CBindingRow& row, int32_t CBackgroundStyle::*field);
    void MirrorColour(int id);
    void ShowKindControls();
    void EnableByRecord();
    void ResetColorShift();
    void ApplyColorShift();
    void MoveShift(size_t index, int32_t position);
    void SwapGradientColours();
    void AddPattern();
    void RemovePattern();
    int PatternCount() const;
    void Repaint() const;

    CBackgroundPageServices m_services;
    CBackgroundStyle m_allLayoutStyle;
    std::array<int32_t, 3> m_anShiftPos { kShiftMiddle, kShiftMiddle, kShiftMiddle };
    std::array<COLORREF, 3> m_aclrShiftBase {};
    // The box the shift was taken from; a detach forgets it, so the next
    // load starts a new shift even for a box at the same address.
    CLayoutBox* m_pShiftBox = nullptr;
    bool m_bShiftTaken = false;
};

// After the pattern at index left the shared list: every box of the
// project that used a later pattern uses the one before it, a box that used
// this one uses none. True when a box changed.
bool RenumberPatternsAfterDelete(CProject& project, int index);
