/*
 * Recolours a project's pages by hue, saturation and intensity while keeping a way back. A load
 * copies the current page twice: the work copy is the base for each shift of that page, so
 * successive slider moves replace each other instead of adding up, and the saved copy is what
 * PutSavedStateBack restores. The commands call ReloadIfPageChanged before they rewrite the live
 * page; applying or resetting then renews the saved copy. As a holder on CCurrentBox the core also
 * withdraws a preview when it is told of a coming read or change. Loads and commands need the
 * project to have a current page.
 */
#include "themes/core/global_colour_core.h"

#include "model/box/colour_shift.h"
#include "model/files/question_prompter.h"
#include "model/project/current_box.h"
#include "model/project/project.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr char kApplySiteQuestion[] = "Do you want to apply to all pages?\r\n(Reset does not work for all pages. "
                                      "please save before doing this.)\r\nContinue apply changes?";

// Same order as kColourPresetHues and spelled as std::to_string writes them, because
// GetLatchedPreset compares these with the text SetSlider leaves.
const char* const kPresetHueTexts[] = { "0", "-120", "-60", "60", "120", "180" };

// Marks the core's own change of the page while it lasts.
class COwnChange
{
public:
    explicit COwnChange(bool& flag)
        : m_flag(flag)
    {
        m_flag = true;
    }
    // Sets false rather than the earlier value, so two of these must not be nested on one flag.
    ~COwnChange() { m_flag = false; }
    COwnChange(const COwnChange&) = delete;
    COwnChange& operator=(const COwnChange&) = delete;

private:
    bool& m_flag;
};

} // namespace

// Works in place: a second call shifts colours that are already shifted, so a caller that must not
// add up copies the base back first.
void ShiftTreeColours(CLayoutBox& root, int32_t hue, int32_t saturation, int32_t intensity)
{
    ShiftBoxColours(root, hue, saturation, intensity);
    for (CLayoutBox& child : root.m_vecChildren) {
        ShiftTreeColours(child, hue, saturation, intensity);
    }
}

CGlobalColourCore::CGlobalColourCore(CProject& project, CCurrentBox* pCurrentBox)
    : m_project(project), m_pCurrentBox(pCurrentBox)
{
    // White pictures of full size, so that the getters and MakePreview have valid pixels before
    // the first load.
    for (std::vector<COLORREF>& preset : m_apPreset) {
        preset.assign(size_t(kColourPresetWidth) * kColourPresetHeight, 0xFFFFFF);
    }
    m_grab.assign(size_t(kColourGrabWidth) * kColourGrabHeight, 0xFFFFFF);
}

CGlobalColourCore::~CGlobalColourCore()
{
    // Takes the core off the holder list before it goes away; putting a preview back is the work
    // of RevertUnapplied, not of this.
    ForgetLoadedPage();
}

std::vector<COLORREF> GrabFromPicture(
    int32_t width, int32_t height, const std::vector<COLORREF>& pixels, double scale)
{
    std::vector<COLORREF> grab(size_t(kColourGrabWidth) * kColourGrabHeight, 0xFFFFFF);
    // Written as a negation so that a scale that is not a number is refused too.
    if (width <= 0 || height <= 0 || pixels.size() != size_t(width) * size_t(height) || !(scale > 0)) {
        return grab;
    }
    for (int32_t x = 0; x < kColourGrabWidth; ++x) {
        // The + 1 starts at logical pixel (1, 1). With scale 2 and width 500, x = 248 reads
        // picture column 498 and x = 249 ends the loop, leaving the remaining columns white.
        const auto px = int64_t((x + 1) * scale);
        if (px >= width) {
            break;
        }
        for (int32_t y = 0; y < kColourGrabHeight; ++y) {
            const auto py = int64_t((y + 1) * scale);
            if (py >= height) {
                break;
            }
            // The source is indexed row by row and the result column by column.
            grab[size_t(x) * kColourGrabHeight + size_t(y)] = pixels[size_t(py) * size_t(width) + size_t(px)];
        }
    }
    return grab;
}

void CGlobalColourCore::LoadFromCurrentPage(const std::vector<COLORREF>& grab)
{
    // A load over a preview of the same page (the Color button pressed
    // again) never takes the preview as the page's own colours.
    if (IsLoadedForCurrentPage()) {
        PutSavedStateBack();
    }
    CProjectPage& page = *m_project.m_pCurrentPage;
    m_pLoadedPage = &page;
    if (m_pCurrentBox) {
        // Told after every window that holds a box, so that those commit
        // their edits before the core puts a page back.
        m_pCurrentBox->RemoveHolder(*this);
        m_pCurrentBox->AddHolder(*this);
    }
    m_workStyle = page.m_background;
    m_workRoot = page.m_root;
    // Each copy of a tree in this class is followed by this call, so that the parent links belong
    // to the copy and its root has no parent.
    m_workRoot.LinkParents(nullptr);
    KeepPageAsSaved();
    // A fresh base has had nothing applied to it, so a Reset straight after a load reports no
    // change.
    m_bApplied = false;
    SetGrab(grab);
}

void CGlobalColourCore::SetGrab(const std::vector<COLORREF>& grab)
{
    if (grab.size() == size_t(kColourGrabWidth) * kColourGrabHeight) {
        m_grab = grab;
    } else {
        m_grab.assign(size_t(kColourGrabWidth) * kColourGrabHeight, 0xFFFFFF);
    }
    for (size_t n = 0; n < m_apPreset.size(); ++n) {
        for (int32_t x = 0; x < kColourPresetWidth; ++x) {
            for (int32_t y = 0; y < kColourPresetHeight; ++y) {
                // The presets show the top left 120 x 80 of the grab, and the two strides differ:
                // pixel (2, 5) is index 205 in the grab and 165 in the preset.
                const COLORREF pixel = m_grab[size_t(x) * kColourGrabHeight + size_t(y)];
                m_apPreset[n][size_t(x) * kColourPresetHeight + size_t(y)]
                    = ShiftColourHsi(pixel, kColourPresetHues[n], 0, 0);
            }
        }
    }
}

bool CGlobalColourCore::LoadedPageExists() const
{
    // Compares addresses without reading through m_pLoadedPage, which may point to a page that is
    // gone.
    return std::any_of(m_project.m_listPages.begin(), m_project.m_listPages.end(),
        [this](const CProjectPage& page) { return &page == m_pLoadedPage; });
}

bool CGlobalColourCore::IsLoadedForCurrentPage() const
{
    return m_pLoadedPage != nullptr && m_pLoadedPage == m_project.m_pCurrentPage && LoadedPageExists();
}

void CGlobalColourCore::ForgetLoadedPage()
{
    m_pLoadedPage = nullptr;
    m_bPreviewShown = false;
    if (m_pCurrentBox) {
        m_pCurrentBox->RemoveHolder(*this);
    }
}

// Unlike CommitPendingEdits this leaves the slider values alone and does not call the handler; the
// next command loads the page that is then current and uses those values.
void CGlobalColourCore::BeforeTreeChange()
{
    if (m_bChanging || !m_pLoadedPage) {
        return;
    }
    // The page still exists, with every box: the preview goes while it can.
    PutSavedStateBack();
    ForgetLoadedPage();
}

void CGlobalColourCore::CommitPendingEdits()
{
    // With no preview shown nothing happens, so the values stay as they are after ApplyPage.
    // Otherwise the page remains loaded and its base is still good for the next Preview.
    if (m_bChanging || !PutSavedStateBack()) {
        return;
    }
    ZeroValues();
    if (m_fnTakenBack) {
        m_fnTakenBack();
    }
}

void CGlobalColourCore::ZeroValues()
{
    for (EValue value : { kHue, kSaturation, kIntensity }) {
        SetSlider(value, 0);
    }
}

// Must run after the page has been rewritten, since it copies what the page shows. The work copy
// is left alone: hue 60 applied and then hue 90 previewed gives the base turned by 90, not 150.
void CGlobalColourCore::KeepPageAsSaved()
{
    const CProjectPage& page = *m_project.m_pCurrentPage;
    m_savedStyle = page.m_background;
    m_savedRoot = page.m_root;
    m_savedRoot.LinkParents(nullptr);
    m_bPreviewShown = false;
}

void CGlobalColourCore::ReloadIfPageChanged()
{
    if (!IsLoadedForCurrentPage()) {
        // A copy, because the load takes its argument by reference and SetGrab writes to m_grab.
        const std::vector<COLORREF> grab = m_grab;
        LoadFromCurrentPage(grab);
    }
}

int32_t CGlobalColourCore::SliderMinimum(EValue value)
{
    return value == kHue ? -180 : -128;
}

int32_t CGlobalColourCore::SliderMaximum(EValue value)
{
    return value == kHue ? 180 : 128;
}

void CGlobalColourCore::SetEditText(EValue value, const std::string& text)
{
    // The text is kept even when it is no valid number, so half-typed input such as "-" survives.
    // Typing "200" as hue moves the slider to 2, then 20, and leaves it at 20 because 200 is above
    // 180.
    m_astrEdit[value] = text;
    int32_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error == std::errc() && stop == end && number >= SliderMinimum(value) && number <= SliderMaximum(value)) {
        m_anSlider[value] = number;
    }
}

void CGlobalColourCore::SetSlider(EValue value, int32_t position)
{
    m_anSlider[value] = std::clamp(position, SliderMinimum(value), SliderMaximum(value));
    m_astrEdit[value] = std::to_string(m_anSlider[value]);
}

// Goes by the texts, not the sliders: "060" puts the slider at 60 but latches no preset, while
// three zeros latch preset 0.
int32_t CGlobalColourCore::GetLatchedPreset() const
{
    if (m_astrEdit[kSaturation] != "0" || m_astrEdit[kIntensity] != "0") {
        return -1;
    }
    for (int32_t n = 0; n < 6; ++n) {
        if (m_astrEdit[kHue] == kPresetHueTexts[n]) {
            return n;
        }
    }
    return -1;
}

void CGlobalColourCore::ApplyShiftToPage()
{
    // Declared before the change and so destroyed after it: whatever the change tells this core at
    // its start or end finds m_bChanging set and is ignored.
    const COwnChange own(m_bChanging);
    CCurrentBox::CChange change(m_pCurrentBox);
    CProjectPage& page = *m_project.m_pCurrentPage;
    // Starting from the base each time removes the previous shift, so the work copy must belong to
    // the current page; callers reload first for that reason.
    page.m_background = m_workStyle;
    page.m_root = m_workRoot;
    page.m_root.LinkParents(nullptr);
    ShiftBackgroundColours(page.m_background, m_anSlider[kHue], m_anSlider[kSaturation], m_anSlider[kIntensity]);
    ShiftTreeColours(page.m_root, m_anSlider[kHue], m_anSlider[kSaturation], m_anSlider[kIntensity]);
}

void CGlobalColourCore::Preview()
{
    ReloadIfPageChanged();
    ApplyShiftToPage();
    // Set last, because a reload inside this command clears it.
    m_bPreviewShown = true;
}

bool CGlobalColourCore::Reset()
{
    ReloadIfPageChanged();
    ZeroValues();
    ApplyShiftToPage();
    // The base is what leaving keeps now.
    KeepPageAsSaved();
    // Read before it is cleared, so a second Reset in a row returns false. A reload above also
    // clears it, as the new page has had nothing applied.
    const bool changed = m_bApplied;
    m_bApplied = false;
    return changed;
}

void CGlobalColourCore::ApplyPreset(int32_t preset)
{
    if (preset < 0 || preset >= 6) {
        return;
    }
    ReloadIfPageChanged();
    // Going through SetSlider also writes the text, which is what makes GetLatchedPreset find this
    // preset.
    SetSlider(kHue, kColourPresetHues[size_t(preset)]);
    SetSlider(kSaturation, 0);
    SetSlider(kIntensity, 0);
    ApplyShiftToPage();
    m_bPreviewShown = true;
}

bool CGlobalColourCore::ApplyPage()
{
    ReloadIfPageChanged();
    ApplyShiftToPage();
    KeepPageAsSaved();
    m_bApplied = true;
    return true;
}

bool CGlobalColourCore::ApplySite(IQuestionPrompter& prompter)
{
    // Asked before anything is touched, so any answer but Yes leaves the page and a shown preview
    // as they were.
    if (prompter.Ask(kApplySiteQuestion, PromptIcon::Question, PromptButtons::YesNo) != PromptAnswer::Yes) {
        return false;
    }
    ReloadIfPageChanged();
    {
        const COwnChange own(m_bChanging);
        CCurrentBox::CChange change(m_pCurrentBox);
        CProjectPage& current = *m_project.m_pCurrentPage;
        // The loop below includes the current page, so it first goes back to the base; a preview
        // at hue 60 would otherwise be turned by 60 again. The other pages have no base kept here
        // and are shifted from what they hold now, so applying twice shifts them twice.
        current.m_background = m_workStyle;
        current.m_root = m_workRoot;
        current.m_root.LinkParents(nullptr);
        for (CProjectPage& page : m_project.m_listPages) {
            ShiftBackgroundColours(page.m_background, m_anSlider[kHue], m_anSlider[kSaturation], m_anSlider[kIntensity]);
            ShiftTreeColours(page.m_root, m_anSlider[kHue], m_anSlider[kSaturation], m_anSlider[kIntensity]);
        }
    }
    KeepPageAsSaved();
    m_bApplied = true;
    return true;
}

bool CGlobalColourCore::PutSavedStateBack()
{
    // A page that is gone never receives the copies.
    if (!m_bPreviewShown || !LoadedPageExists()) {
        return false;
    }
    // Cleared before the page is written, so a further call finds nothing to put back.
    m_bPreviewShown = false;
    CProjectPage& page = *m_pLoadedPage;
    const bool current = m_pLoadedPage == m_project.m_pCurrentPage;
    const COwnChange own(m_bChanging);
    // A null pointer here means no change is told, as a page that is not current does not concern
    // the holders of the current box.
    CCurrentBox::CChange change(current ? m_pCurrentBox : nullptr);
    page.m_background = m_savedStyle;
    page.m_root = m_savedRoot;
    page.m_root.LinkParents(nullptr);
    return true;
}

bool CGlobalColourCore::RevertUnapplied()
{
    ZeroValues();
    // Has to come before ForgetLoadedPage, which clears both the page pointer and the preview flag
    // this depends on. An applied state stays, since it is the saved one.
    const bool reverted = PutSavedStateBack();
    ForgetLoadedPage();
    return reverted;
}

// Shifts the kept grab rather than the page, and with the slider values, so an edit text out of
// range has no effect on the picture.
std::vector<COLORREF> CGlobalColourCore::MakePreview() const
{
    std::vector<COLORREF> preview(m_grab.size());
    std::transform(m_grab.begin(), m_grab.end(), preview.begin(), [this](COLORREF pixel) {
        return ShiftColourHsi(pixel, m_anSlider[kHue], m_anSlider[kSaturation], m_anSlider[kIntensity]);
    });
    return preview;
}
