// The Color window without its window: the page's colours as loaded (the
// base of every shift) and as last applied, the three values with their
// edit texts and sliders, the latched preset, every way of applying the
// shift, and the recoloured previews of the Page View's picture.
#pragma once

#include "model/box/background_style.h"
#include "model/box/layout_box.h"
#include "model/project/current_box.h"
#include "model/types.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CProject;
class CProjectPage;
class IQuestionPrompter;

// The grab and the previews: column by column, pixel (x, y) at x * height + y.
inline constexpr int32_t kColourGrabWidth = 400;
inline constexpr int32_t kColourGrabHeight = 100;

// The grab from a picture of the preview's visible area (row by row, scale
// picture pixels per logical pixel): the 400 x 100 logical pixels from
// (1, 1), column by column; white where the picture ends (a narrow view).
std::vector<COLORREF> GrabFromPicture(
    int32_t width, int32_t height, const std::vector<COLORREF>& pixels, double scale);
inline constexpr int32_t kColourPresetWidth = 120;
inline constexpr int32_t kColourPresetHeight = 80;

// The six presets' hue turns, in button order (buttons 4 to 9).
inline constexpr std::array<int32_t, 6> kColourPresetHues { 0, -120, -60, 60, 120, 180 };

// Shifts every colour of the box and its whole subtree, parent first.
void ShiftTreeColours(CLayoutBox& root, int32_t hue, int32_t saturation, int32_t intensity);

// A preview is never the user's work: the core keeps the page's applied
// state (taken at the load and at every Apply or Reset) and knows whether
// the page shows something else, whatever the edit boxes read. Before the
// project is read (CCurrentBox::CommitPendingEdits: saved, copied,
// generated, left for another panel) the page gets its applied state back.
//
// The loaded page is known by its address only while no one else changes
// the tree or the current page: at such a change (a page switched, deleted
// or read anew, a design applied) the page first gets its unapplied
// preview back and is then forgotten, so that a page made later at the
// same address is never taken for it. The next command loads afresh.
class CGlobalColourCore : private ICurrentBoxHolder
{
public:
    enum EValue
    {
        kHue = 0,
        kSaturation = 1,
        kIntensity = 2,
    };

    // pCurrentBox may be null (no change is then told).
    CGlobalColourCore(CProject& project, CCurrentBox* pCurrentBox);
    ~CGlobalColourCore() override;
    CGlobalColourCore(const CGlobalColourCore&) = delete;
    CGlobalColourCore& operator=(const CGlobalColourCore&) = delete;

    // Takes the current page's background and tree as the base and the
    // saved state (a preview of the page shown now goes back first), and
    // the Page View's picture (kColourGrabWidth x
    // kColourGrabHeight, column by column; any other size is taken as white).
    void LoadFromCurrentPage(const std::vector<COLORREF>& grab);
    // A picture of the Page View that arrived after the load (same form):
    // the previews follow it; the page copies stay.
    void SetGrab(const std::vector<COLORREF>& grab);
    // Whether the copies belong to the current page of the project.
    bool IsLoadedForCurrentPage() const;

    // The edit texts and the sliders.
    const std::string& GetEditText(EValue value) const { return m_astrEdit[value]; }
    int32_t GetSlider(EValue value) const { return m_anSlider[value]; }
    // A typed text: the slider follows when the text is a whole number in
    // its range.
    void SetEditText(EValue value, const std::string& text);
    // A moved slider (held to its range): the edit shows its position.
    void SetSlider(EValue value, int32_t position);
    static int32_t SliderMinimum(EValue value);
    static int32_t SliderMaximum(EValue value);
    // The preset button latched (0 to 5), or -1.
    int32_t GetLatchedPreset() const;

    // The commands. Each first reloads the copies when the page changed
    // under the window (a picture is then not taken again). A preview only
    // shows: leaving the panel takes it back. Those that change what
    // leaving keeps return true: the project is then modified.
    void Preview(); // the page shows the base shifted by the values
    void ApplyPreset(int32_t preset); // hue of the preset, then as Preview
    // Values 0, the page shows the base, and leaving keeps it: a change
    // when something was applied since the load.
    bool Reset();
    bool ApplyPage(); // as Preview, and leaving keeps it
    // Asks first; the current page from the base, every page shifted.
    bool ApplySite(IQuestionPrompter& prompter);
    // Leaving the panel: the values go back to 0 and a preview shown goes
    // back to the saved state in the page it was loaded from (only while
    // that page is still known). The page is forgotten either way; true
    // when the page got its saved state back.
    bool RevertUnapplied();
    // Whether the page shows a preview rather than its saved state.
    bool IsPreviewShown() const { return m_bPreviewShown; }
    // Told when the page got its saved state back before the project was
    // read, the values then being 0.
    void SetTakenBackHandler(std::function<void()> handler) { m_fnTakenBack = std::move(handler); }

    // The picture recoloured with the sliders' values.
    std::vector<COLORREF> MakePreview() const;
    // The preset's picture (kColourPresetWidth x kColourPresetHeight).
    const std::vector<COLORREF>& GetPresetPicture(int32_t preset) const { return m_apPreset[size_t(preset)]; }
    const std::vector<COLORREF>& GetGrab() const { return m_grab; }

private:
    // ICurrentBoxHolder: the project is about to be read; another window
    // changes the tree or the page.
    void CommitPendingEdits() override;
    void BeforeTreeChange() override;
    void AfterTreeChange() override {}

    void ReloadIfPageChanged();
    void ApplyShiftToPage();
    bool LoadedPageExists() const;
    // Takes the saved state as the page shows it now.
    void KeepPageAsSaved();
    // Puts the saved state into the loaded page when it shows a preview;
    // false when it shows none or the page is gone.
    bool PutSavedStateBack();
    void ZeroValues();
    void ForgetLoadedPage();

    CProject& m_project;
    CCurrentBox* m_pCurrentBox;
    CProjectPage* m_pLoadedPage = nullptr;
    // The core's own changes of the page, which it is told of too.
    bool m_bChanging = false;
    CBackgroundStyle m_workStyle;
    CLayoutBox m_workRoot;
    CBackgroundStyle m_savedStyle;
    CLayoutBox m_savedRoot;
    // The saved state is an applied one, no longer the base.
    bool m_bApplied = false;
    // The page shows the base shifted by a Preview or a preset.
    bool m_bPreviewShown = false;
    std::function<void()> m_fnTakenBack;
    std::array<std::string, 3> m_astrEdit { "0", "0", "0" };
    std::array<int32_t, 3> m_anSlider { 0, 0, 0 };
    std::vector<COLORREF> m_grab;
    std::array<std::vector<COLORREF>, 6> m_apPreset;
};
