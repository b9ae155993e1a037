// The Free Style page: the defaults of a hand-made HTML fragment (its
// spaces, the box's font, the look of its links) and the fragment itself,
// written in the hosted fragment editor. The fragment goes into the box when
// the editor reports a change (on losing the focus), when the page is
// hidden, and when the tool commits what waits (before it loads its pages,
// before a save and before the box tree changes); typing alone stores
// nothing.
#pragma once

#include "element_pages/core/element_page.h"

#include <array>
#include <string>

enum FreeStylePageId : int
{
    kFreeStyleEditor = 51,
    kFreeStyleGroup = 1430,
    kFreeStyleSpaceLeft = 1046,
    kFreeStyleSpaceTop = 1047,
    kFreeStyleSpaceRight = 1048,
    kFreeStyleSpaceBottom = 1049,
    kFreeStyleFamily = 1063,
    kFreeStyleColor = 1053,
    kFreeStyleSize = 1054,
    kFreeStyleWeight = 1278,
    kFreeStyleAlign = 1052,
    kFreeStyleLinkColor = 1370,
    kFreeStyleUnderline = 1156,
    kFreeStyleBold = 1093,
    kFreeStyleHover = 1129,
    kFreeStyleHoverColor = 1355,
};

// The font sizes the size list offers after "not-set", in pixels.
inline constexpr std::array<int32_t, 18> kFreeStyleSizes = { 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 22, 24,
    26, 28, 32, 36 };
// The editor's size where the box names none of the offered sizes.
inline constexpr int32_t kFreeStyleDefaultSize = 12;

// The editor's alignment (0 left, 1 centred, 2 right) for the box's text
// alignment: "right" and "center" as they are, any other left.
int FreeStyleEditorAlign(int32_t align);

// The hosted fragment editor as the page drives it.
class IFragmentEditor
{
public:
    virtual ~IFragmentEditor() = default;
    virtual void ClearContent() = 0;
    virtual void SetHtml(const std::string& html) = 0;
    virtual std::string GetHtml() const = 0;
    virtual void SetContentWidth(int32_t width) = 0;
    virtual void SetAlign(int align) = 0;
    virtual void SetDefaultFontSize(int32_t pixels) = 0;
    virtual void SetBackground(COLORREF colour) = 0;
    virtual void SetTextColour(COLORREF colour) = 0;
};

class CFreeStylePage : public CElementPage
{
public:
    CFreeStylePage(IControlSurface& surface, CPageContext& context, CElementPageServices services);

    // The editor the window made, or null when it could not be made (the
    // page then says so and works without one).
    void AttachEditor(IFragmentEditor* editor);
    // The editor's window is going: the page drives it no more.
    void ReleaseEditor() { m_pEditor = nullptr; }
    // The editor reports that its fragment may have changed.
    void OnContentChanged();
    // The page is shown or hidden.
    void OnShown(bool shown);

protected:
    void OnInit() override;
    void LoadSteps() override;
    void AfterLoad() override;
    void UpdateRules() override;
    bool ElementChange(int id) override;
    void AfterChange(int id) override;
    // The tool commits what waits.
    void HandleCommit(int id) override;

private:
    // The editor's fragment into the box, when the box is a Free Style box
    // and the user edited it.
    void StoreHtml();

    IFragmentEditor* m_pEditor = nullptr;
    // The fragment as the editor gave it back when it was shown or last
    // stored: the editor writes a fragment in its own form (<strong> for
    // <b>), which goes into the box only with an edit of the user's.
    std::string m_strUnedited;
};
