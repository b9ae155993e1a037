// Every element kind is within reach of the template list: each has a
// built-in template, and the Layout Tool's insert command puts it on a page
// whose site shows the kind's own markup, reads cleanly in html5lib and
// finds every picture it names.
#include "layout_editor/core/layout_tool_controller.h"
#include "layout_editor/core/layout_tool_ids.h"
#include "model/formats/layout_template_library.h"

#include "tests/layout_editor/core/layout_tool_fakes.h"
#include "tests/layout_editor/templates/shipped_site_check.h"

#include <iterator>

namespace {

using namespace shippedtest;

// What a page holds inside the box of each kind, as html5lib reads it; an
// empty bar is its box alone.
struct CKindMarkup
{
    // Used twice: to pick the templates to insert, and to find the box that the insertion made.
    ElementType m_kind;
    // Null means there is no inner element to look for, and the last check is skipped.
    const char* m_pszElement;
};

// The row count is checked at compile time, but a count cannot tell a repeated kind from a missing
// one, so a new kind needs a row of its own.
const CKindMarkup kKinds[] = {
    { ElementType::Logo, "img" },
    { ElementType::Menu, "li" },
    { ElementType::Advert, "img" },
    { ElementType::QuickLink, "div.qlk" },
    { ElementType::SearchBar, "form.search" },
    { ElementType::Tag, "div.tagi" },
    { ElementType::CommentLine, "div.comment" },
    { ElementType::EmptyBar, nullptr },
    { ElementType::SmallBold, "div.bod" },
    { ElementType::SmallShade, "div.bod" },
    { ElementType::SmallImage, "div.bod" },
    { ElementType::SmallComment, "div.bod" },
    { ElementType::SmallImageLink, "div.bod" },
    { ElementType::SmallImageComment, "div.bod" },
    { ElementType::BigTextBox, "div.cnts" },
    { ElementType::BigMixedBox, "div.imag" },
    { ElementType::BigTextBox2, "table" },
    { ElementType::ComboOptions, "select" },
    { ElementType::SimpleImageLink, "div.alink" },
    { ElementType::BigListBox, "div.lst" },
    { ElementType::BigTwoPanel, "div.leftw" },
    { ElementType::CustomList, "div.lst" },
    { ElementType::FlashFrame, "div.fsh" },
    { ElementType::RichHover, "a" },
    { ElementType::JavaScript, "script" },
    { ElementType::ColorfulText, "p" },
    { ElementType::FreeStyle, "div.fstyl" },
    { ElementType::IconList, "img" },
    { ElementType::Image, "img" },
};

// The element templates of a kind in the loaded list: templates of one box.
std::vector<int> TemplatesOfKind(const CLayoutTemplateLibrary& library, ElementType kind)
{
    std::vector<int> found;
    // Built-in templates come first in the list, so stopping at their count leaves out the user's
    // own.
    for (int i = 0; i < library.m_nBuiltInCount; ++i) {
        const CLayoutBox& entry = library.m_vecTemplates[size_t(i)];
        // A separator is a box with a type too, so it is ruled out before the type is compared. A
        // template with children is an arrangement of several boxes, not an element template.
        if (!CLayoutTemplateLibrary::IsSeparator(entry) && entry.m_vecChildren.empty()
            && entry.m_nType == int32_t(kind)) {
            found.push_back(i);
        }
    }
    return found;
}

// Searches depth first, a box before its children, and returns the first match or null. The
// pointer leads into the tree it was given and lasts only as long as that tree stays unchanged.
const CLayoutBox* FindBoxOfKind(const CLayoutBox& box, ElementType kind)
{
    if (box.m_nType == int32_t(kind)) {
        return &box;
    }
    for (const CLayoutBox& child : box.m_vecChildren) {
        if (const CLayoutBox* found = FindBoxOfKind(child, kind)) {
            return found;
        }
    }
    return nullptr;
}

// One inserted template: its page and the name of the box it became.
struct CInserted
{
    // The strings are copies because the project they come from ends with its turn of the loop,
    // while the pages are read after the last turn.
    std::string m_strTemplate;
    ElementType m_kind;
    const char* m_pszElement;
    std::string m_strPage;
    std::string m_strBox;
    std::vector<std::string> m_vecNames;
};

// Works in two passes: the first inserts each template into its own project and generates the
// site, the second reads all the pages with one call and compares them with what was noted.
TEST(ElementTemplates, EveryKindGoesOntoAPageThroughTheLayoutToolAndShowsInItsSite)
{
    // The one kind without a row is the group, which holds other boxes and is no element.
    static_assert(std::size(kKinds) == kElementTypeCount - 1, "one row per element kind");
    CShippedDataFolder folder;
    // The user folder lies in the scratch folder, which is declared first and so outlives the
    // library.
    CLayoutTemplateLibrary library(nullptr, { kShipped + "/Layouts", folder.Path("user"), kShipped });
    ASSERT_TRUE(library.Load());
    layouttest::CTemplateSelection selection;
    layouttest::CFakeClock clock;

    std::vector<CInserted> inserted;
    for (const CKindMarkup& row : kKinds) {
        const std::vector<int> templates = TemplatesOfKind(library, row.m_kind);
        // A kind without a template is reported, and the loop goes on to the remaining kinds.
        EXPECT_FALSE(templates.empty()) << "no template of kind " << int(row.m_kind);
        for (int index : templates) {
            const std::string title = library.m_vecTemplates[size_t(index)].m_strTitle;
            SCOPED_TRACE(title);
            CProject project;
            // The template's index names the folder, so two templates of one kind do not overwrite
            // each other's site.
            const std::string site = folder.Path("sites/" + std::to_string(index));
            MakeOnePageProject(project, site);
            CLayoutToolServices services;
            services.m_pProject = &project;
            services.m_pTemplates = &library;
            services.m_pSelection = &selection;
            services.m_pClock = &clock;
            // The controller holds a pointer to this turn's project, so each turn makes a new one;
            // the library, selection and clock are shared.
            CLayoutToolController tool(services, CLayoutToolSettings {});
            // The insert command takes its template from the selection, so the index must be set
            // before the command runs.
            selection.m_nIndex = index;
            ASSERT_TRUE(tool.ExecuteCommand(layout_tool_id::kInsertBottom));

            const CLayoutBox& root = project.GetPage(0)->m_root;
            const CLayoutBox* box = FindBoxOfKind(root, row.m_kind);
            ASSERT_NE(box, nullptr) << "the insertion made no box of the kind";
            EXPECT_EQ(GenerateSite(project), "") << "pictures missing";
            // The box's name is taken from the page, not from the template, because the generated
            // markup is made from the page.
            CInserted entry { title, row.m_kind, row.m_pszElement, site + "/index.html", box->m_strName, {} };
            CollectNamesInOrder(root, entry.m_vecNames);
            inserted.push_back(entry);
        }
    }

    std::vector<std::string> pages;
    for (const CInserted& entry : inserted) {
        pages.push_back(entry.m_strPage);
    }
    const std::vector<CPageReading> readings = ReadPages(pages);
    // Readings are matched to insertions by position, so the pages must be passed on in the order
    // of the insertions.
    for (size_t i = 0; i < inserted.size(); ++i) {
        const CInserted& entry = inserted[i];
        SCOPED_TRACE(entry.m_strTemplate);
        EXPECT_EQ(readings[i].m_vecErrors, std::vector<std::string> {});
        // Comparing whole lists catches a missing, extra or misplaced box anywhere on the page,
        // not just the inserted one.
        EXPECT_EQ(readings[i].m_vecIds, entry.m_vecNames);
        if (entry.m_pszElement) {
            EXPECT_TRUE(readings[i].Holds(entry.m_strBox, entry.m_pszElement))
                << "no " << entry.m_pszElement << " in the box " << entry.m_strBox;
        }
    }
}

} // namespace
