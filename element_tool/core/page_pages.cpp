// The site scope's pages: tables over the project's current page and the
// project, and their irregular parts (character set, document type, file
// name and folder, the background's enabling rules, the browse buttons).
#include "element_tool/core/page_pages.h"

#include "model/files/safe_file_name.h"
#include "model/project/project.h"
#include "model/tables/charset_table.h"
#include "model/tables/doc_type_table.h"

#include <algorithm>
#include <cctype>

namespace {

// Ties the controls of three property pages to fields of the current page and the project.
// Constant row tables name a control, its kind and its accessor, and the base class loads and
// stores those rows without further code here. The character set, file name, folder and document
// type have rows that stand outside the tables, so the base class neither loads nor finds them:
// AfterLoad fills these controls, and the change and commit hooks check or convert the value
// before passing the row to WriteText. The browse buttons go through the optional service
// callbacks, then set the edit and store the path themselves.
constexpr const char* kAligns[] = { "not-set", "Left", "Center", "Right" };
// m_nRepeat holds the position in this list, 3 for "repeat-both", so reordering the entries would
// change what stored pages mean. kAligns works the same way for m_nAlign.
constexpr const char* kRepeats[] = { "no-repeat", "repeat-x", "repeat-y", "repeat-both" };

constexpr const char* kIconFilter = "Icon File (*.ico)|*.ICO;|";

// The items matter to Choice rows: Init fills the control from them, and the load shows no
// selection for a stored index outside them.
CBindingRow Row(int id, RowKind kind, CBoxField field, std::span<const char* const> items = {})
{
    CBindingRow row { id, kind, field };
    row.m_items = items;
    return row;
}

// A lambda without captures converts to the plain function pointer that PageInt, PageText and
// PageColor take. The auto& return takes the member's own type, so a member that doesn't match the
// chosen maker fails to compile.
#define PAGE_FIELD(member) [](CProjectPage& p) -> auto& { return p.member; }
#define PROJECT_FIELD(member) [](CProject& p) -> std::string& { return p.member; }

const CBindingRow kPageRows[] = {
    Row(kPageLanguage, RowKind::TextEdit, PageText(PAGE_FIELD(m_strLanguage))),
    Row(kPageAlign, RowKind::Choice, PageInt(PAGE_FIELD(m_nAlign)), kAligns),
    Row(kPageSpaceLeft, RowKind::IntEdit, PageInt(PAGE_FIELD(m_rcSpace.left))),
    Row(kPageSpaceTop, RowKind::IntEdit, PageInt(PAGE_FIELD(m_rcSpace.top))),
    Row(kPageSpaceRight, RowKind::IntEdit, PageInt(PAGE_FIELD(m_rcSpace.right))),
    Row(kPageSpaceBottom, RowKind::IntEdit, PageInt(PAGE_FIELD(m_rcSpace.bottom))),
    Row(kPageTitle, RowKind::TextEdit, PageText(PAGE_FIELD(m_strTitle))),
    Row(kPageBackgroundKind, RowKind::Choice, PageInt(PAGE_FIELD(m_background.m_nKind)), kPageBackgroundKinds),
    Row(kPageColor1, RowKind::Color, PageColor(PAGE_FIELD(m_background.m_clrGradient1))),
    Row(kPageColor2, RowKind::Color, PageColor(PAGE_FIELD(m_background.m_clrGradient2))),
    Row(kPageImage, RowKind::TextEdit, PageText(PAGE_FIELD(m_background.m_strImage))),
    Row(kPageRepeat, RowKind::Choice, PageInt(PAGE_FIELD(m_background.m_nRepeat)), kRepeats),
};

// Written by the hooks: they check or convert what the controls show.
const CBindingRow kCharsetRow = Row(kPageCharset, RowKind::TextEdit, PageText(PAGE_FIELD(m_strCharset)));
const CBindingRow kFileNameRow = Row(kPageFileName, RowKind::TextEdit, PageText(PAGE_FIELD(m_strFileName)));
const CBindingRow kSubPathRow = Row(kPageSubPath, RowKind::TextEdit, PageText(PAGE_FIELD(m_strSubPath)));

// OnClick looks here before it calls HandleClick, so a help id doesn't reach the page's own click
// code. The ids are unique within a page only: 1225 is a help button on all three pages.
const CHelpButton kPageHelp[] = {
    { kPageTitleHelp, "helptitle.bmp" },
    { kPageSubPathHelp, "helpsubpath.bmp" },
    { kPageFileNameHelp, "helpfilename.bmp" },
};

// LongText rows are cut to kLongTextLimit code points when they are stored, unlike the TextEdit
// rows of the other tables.
const CBindingRow kPageCustomRows[] = {
    Row(kPageCustomStyles, RowKind::LongText, PageText(PAGE_FIELD(m_strCustomStyles))),
    Row(kPageCustomHeaders, RowKind::LongText, PageText(PAGE_FIELD(m_strCustomHeaders))),
    Row(kPageCustomMetaTags, RowKind::LongText, PageText(PAGE_FIELD(m_strCustomMetaTags))),
    Row(kPageCustomAfterBodyStart, RowKind::LongText, PageText(PAGE_FIELD(m_strCustomTagsAfterBodyStart))),
    Row(kPageCustomBeforeBodyEnd, RowKind::LongText, PageText(PAGE_FIELD(m_strCustomTagsBeforeBodyEnd))),
};

const CHelpButton kPageCustomHelp[] = {
    { kPageCustomStylesHelp, "helpstyle.bmp" },
    { kPageCustomHeadersHelp, "helpheader.bmp" },
    { kPageCustomMetaTagsHelp, "helpmetatag.bmp" },
    { kPageCustomAfterBodyStartHelp, "helpstartbody.bmp" },
    { kPageCustomBeforeBodyEndHelp, "helpendbody.bmp" },
};

const CBindingRow kSiteRows[] = {
    Row(kSiteKeywords, RowKind::TextEdit, ProjectText(PROJECT_FIELD(m_strSiteKeywords))),
    Row(kSiteIcon, RowKind::TextEdit, ProjectText(PROJECT_FIELD(m_strSiteIcon))),
    Row(kSiteOutputFolder, RowKind::TextEdit, ProjectText(PROJECT_FIELD(m_strOutputFolder))),
};

// The project stores the document type's name and not its list position, so this row is kept out
// of kSiteRows and converted in AfterLoad and HandleChange.
const CBindingRow kDocTypeRow = Row(kSiteDocType, RowKind::TextEdit, ProjectText(PROJECT_FIELD(m_strDocType)));

const CHelpButton kSiteHelp[] = {
    { kSiteDocTypeHelp, "helpdoctype.bmp" },
    { kSiteIconHelp, "helpsiteicon.bmp" },
    { kSiteKeywordsHelp, "helpsitekeywords.bmp" },
};

#undef PAGE_FIELD
#undef PROJECT_FIELD

// The enabling rules of the page background, by kind.
struct CBackgroundRule
{
    bool m_bColor1;
    bool m_bColor2;
    bool m_bImage;
    // Null hides the note below the background controls.
    const char* m_pszInformation;
};

constexpr const char* kImageNote = "Image background makes display wrong to some types of corner.";

// Indexed by the background kind, in the order of kPageBackgroundKinds. Entry 0 also serves when
// there is no page or the kind is out of range, so it must keep everything off.
constexpr CBackgroundRule kBackgroundRules[] = {
    { false, false, false, nullptr },
    { true, false, false, nullptr },
    { false, false, true, kImageNote },
    { true, false, true, kImageNote },
    { true, true, false, "Adjust the height value in the option in the layout control." },
    { true, true, false, nullptr },
};

bool EndsWith(const std::string& text, const char* tail)
{
    const std::string end(tail);
    // The size test comes first because the subtraction is unsigned: for "A" and ".HTM" it would
    // wrap round instead of giving -3.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

std::string WithPageExtension(const std::string& typed)
{
    std::string upper = typed;
    // The unsigned char parameter matters: toupper is undefined for negative values, which bytes
    // above 127 can be where char is signed.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    // The upper-case copy serves the test alone, so the typed case is kept: "Index.HTM" stays as
    // it is, "home" becomes "home.html" and "a.php" becomes "a.php.html".
    return EndsWith(upper, ".HTML") || EndsWith(upper, ".HTM") ? typed : typed + ".html";
}

CPagePage::CPagePage(IControlSurface& surface, CPageContext& context, CSitePageServices services)
    : CPropertyPage(surface, context, kPageRows, kPageHelp)
    , m_services(std::move(services))
{
}

// The list is filled in table order because HandleChange and AfterLoad use the selection as an
// index into g_charsetTable.
void CPagePage::OnInit()
{
    std::vector<std::string> names;
    for (const CCharsetEntry& entry : g_charsetTable) {
        names.push_back(entry.m_strDisplayName);
    }
    m_surface.SetItems(kPageCharset, names);
}

void CPagePage::AfterLoad()
{
    CProjectPage* page = CurrentPage();
    for (int id : { kPageCharset, kPageFileName, kPageSubPath, kPageBrowseImage, kPageAdjust }) {
        m_surface.Enable(id, page != nullptr);
    }
    // A stored character set that isn't in the table shows as the first entry. The field itself is
    // not changed until the user picks one.
    m_surface.SetSelection(kPageCharset, page ? std::max(FindCharsetIndex(page->m_strCharset), 0) : -1);
    m_surface.SetText(kPageFileName, page ? page->m_strFileName : std::string());
    m_surface.SetText(kPageSubPath, page ? page->m_strSubPath : std::string());
    // Has to follow the loading of the rows, since it reads the kind from the control and
    // overrides the enabling the rows have just set.
    EnableBackground();
    if (page) {
        // The language can be edited under an XHTML document type only. A current page implies a
        // project, so the pointer needs no test of its own.
        m_surface.Enable(kPageLanguage, IsXhtmlDocType(FindDocType(m_context.m_pProject->m_strDocType)));
    }
}

void CPagePage::EnableBackground()
{
    // Works from the control, so it serves both a load and a change by the user. For kind 3,
    // "Color+Image", the first colour and the three image controls are on, the second colour is
    // off and the note shows.
    const int kind = m_surface.GetSelection(kPageBackgroundKind);
    const bool known = CurrentPage() && kind >= 0 && size_t(kind) < std::size(kBackgroundRules);
    const CBackgroundRule rule = known ? kBackgroundRules[kind] : kBackgroundRules[0];
    m_surface.Enable(kPageColor1, rule.m_bColor1);
    m_surface.Enable(kPageColor2, rule.m_bColor2);
    for (int id : { kPageImage, kPageBrowseImage, kPageRepeat }) {
        m_surface.Enable(id, rule.m_bImage);
    }
    m_surface.SetText(kPageInformation, rule.m_pszInformation ? rule.m_pszInformation : "");
    m_surface.Show(kPageInformation, rule.m_pszInformation != nullptr);
}

void CPagePage::ShowStored(int id)
{
    // Any id but the file name's is taken as the folder's. With no current page RecordText gives
    // null and the edit is left alone.
    if (const std::string* stored = RecordText(id == kPageFileName ? kFileNameRow.m_field : kSubPathRow.m_field)) {
        m_surface.SetText(id, *stored);
    }
}

bool CPagePage::HandleChange(int id)
{
    // Returning true ends OnChange at once, so neither the row lookup nor AfterChange runs for
    // these three controls.
    switch (id) {
    case kPageCharset: {
        const int index = m_surface.GetSelection(kPageCharset);
        if (index >= 0 && size_t(index) < g_charsetTable.size()) {
            // The list shows display names, but the page stores the character set's own name.
            WriteText(kCharsetRow, g_charsetTable[size_t(index)].m_strCharsetName);
        }
        return true;
    }
    case kPageFileName:
        // Checked and completed on Enter or when the focus leaves, so the
        // text is never rewritten under the caret.
        MarkPending(kPageFileName);
        return true;
    case kPageSubPath:
        // A folder that could leave the output folder is never stored.
        if (IsSafeSubFolder(m_surface.GetText(kPageSubPath))) {
            // A folder is stored as it is typed, unlike the file name. WriteText returns true only
            // for a real change, and the callback is tested because calling an empty std::function
            // throws.
            if (WriteText(kSubPathRow, m_surface.GetText(kPageSubPath)) && m_services.m_fnPageRenamed) {
                m_services.m_fnPageRenamed();
            }
        } else {
            // The refused text stays on screen so that typing can go on; HandleCommit restores the
            // stored folder if it is still refused then.
            MarkPending(kPageSubPath);
        }
        return true;
    default:
        return false;
    }
}

void CPagePage::AfterChange(int id)
{
    if (id == kPageBackgroundKind) {
        EnableBackground();
    }
}

void CPagePage::HandleCommit(int id)
{
    // An accepted folder was already stored by HandleChange, so the commit only has to undo a
    // refused one.
    if (id == kPageSubPath) {
        if (!IsSafeSubFolder(m_surface.GetText(kPageSubPath))) {
            ShowStored(kPageSubPath);
        }
        return;
    }
    if (id != kPageFileName) {
        return;
    }
    const std::string typed = m_surface.GetText(kPageFileName);
    const std::string name = WithPageExtension(typed);
    // An empty name would leave ".html"; a name with a folder in it would
    // be written outside the page's folder.
    if (typed.find_first_not_of(" \t\r\n") == std::string::npos || !IsSafeFileName(name)) {
        ShowStored(kPageFileName);
        return;
    }
    // The edit is touched only when an extension was added: "news" turns into "news.html", while
    // "news.htm" is left as typed.
    if (name != typed) {
        m_surface.SetText(kPageFileName, name);
    }
    if (WriteText(kFileNameRow, name) && m_services.m_fnPageRenamed) {
        m_services.m_fnPageRenamed();
    }
}

void CPagePage::HandleClick(int id)
{
    // The page is tested before the dialog opens, so no picture is asked for that could not be
    // stored.
    if (id == kPageBrowseImage && m_services.m_fnBrowseImage && CurrentPage()) {
        const std::string path = m_services.m_fnBrowseImage();
        if (!path.empty()) {
            m_surface.SetText(kPageImage, path);
            // FindRow's result is used without a null test, so kPageImage must stay in kPageRows.
            // The same holds for the two rows used in CWebsitePage::HandleClick.
            WriteText(*FindRow(kPageImage), path);
        }
    } else if (id == kPageAdjust && m_services.m_fnAdjustColours) {
        m_services.m_fnAdjustColours();
    }
}

CPageCustomPage::CPageCustomPage(IControlSurface& surface, CPageContext& context)
    : CPropertyPage(surface, context, kPageCustomRows, kPageCustomHelp)
{
}

CWebsitePage::CWebsitePage(IControlSurface& surface, CPageContext& context, CSitePageServices services)
    : CPropertyPage(surface, context, kSiteRows, kSiteHelp)
    , m_services(std::move(services))
{
}

void CWebsitePage::OnInit()
{
    std::vector<std::string> names;
    for (const CDocTypeEntry& entry : g_docTypeTable) {
        names.push_back(entry.m_strName);
    }
    m_surface.SetItems(kSiteDocType, names);
}

void CWebsitePage::AfterLoad()
{
    const bool project = m_context.m_pProject != nullptr;
    // An unlisted document type shows as the first entry without being rewritten; with no project
    // nothing is selected.
    m_surface.SetSelection(kSiteDocType, project ? std::max(FindDocType(m_context.m_pProject->m_strDocType), 0) : -1);
    for (int id : { kSiteDocType, kSiteBrowseIcon, kSiteBrowseFolder, kSiteAdjust }) {
        m_surface.Enable(id, project);
    }
}

bool CWebsitePage::HandleChange(int id)
{
    // The keywords, icon and output folder go on to their rows in the base class.
    if (id != kSiteDocType) {
        return false;
    }
    const int index = m_surface.GetSelection(kSiteDocType);
    if (index >= 0 && size_t(index) < g_docTypeTable.size()) {
        WriteText(kDocTypeRow, GetDocTypeName(index));
    }
    return true;
}

void CWebsitePage::HandleClick(int id)
{
    if (!m_context.m_pProject) {
        return;
    }
    if (id == kSiteBrowseIcon && m_services.m_fnBrowseFile) {
        const std::string path = m_services.m_fnBrowseFile(kIconFilter);
        if (!path.empty()) {
            m_surface.SetText(kSiteIcon, path);
            WriteText(*FindRow(kSiteIcon), path);
        }
    } else if (id == kSiteBrowseFolder && m_services.m_fnBrowseFolder) {
        // The browser starts at the folder in the edit. If it gives the same folder back,
        // WriteText finds no change and the project isn't marked modified.
        const std::string folder = m_services.m_fnBrowseFolder(m_surface.GetText(kSiteOutputFolder));
        if (!folder.empty()) {
            m_surface.SetText(kSiteOutputFolder, folder);
            WriteText(*FindRow(kSiteOutputFolder), folder);
        }
    } else if (id == kSiteAdjust && m_services.m_fnAdjustColours) {
        m_services.m_fnAdjustColours();
    }
}
