// One walk over every element page's table: a load shows each slot, an
// edit changes exactly its slot and marks the project modified, no
// selection writes nothing (a colour picker stores 0), and a page given a
// box of another kind, or no box, writes nothing at all.
#include "element_pages/core/advert_page.h"
#include "element_pages/core/big_box_pages.h"
#include "element_pages/core/big_style_pages.h"
#include "element_pages/core/box_page.h"
#include "element_pages/core/comment_line_page.h"
#include "element_pages/core/custom_list_page.h"
#include "element_pages/core/image_link_page.h"
#include "element_pages/core/image_page.h"
#include "element_pages/core/logo_page.h"
#include "element_pages/core/menu_page.h"
#include "element_pages/core/position_pages.h"
#include "element_pages/core/rich_hover_page.h"
#include "element_pages/core/search_bar_page.h"
#include "tests/element_pages_core/element_pages_test_support.h"

#include <algorithm>
#include <cmath>

namespace elementtest {

namespace {

// Makes one entry of the page table. PageMaker<Page>() supplies the function that creates the
// page, so the walks below can hold pages of different classes as a plain CElementPage. The
// irregular list names the control ids whose edit may change more than the row's own slot; left
// out, it is empty and every row of the page gets the strict checks.
template <typename Page>
CElementPageCase PageCase(const char* name, ElementType kind, std::vector<int> irregular = {})
{
    return { name, kind, PageMaker<Page>(), std::move(irregular) };
}

} // namespace

// The table is a local static, built at the first call and then shared by the tests that walk it.
// A page is covered by those walks only if it has an entry here.
const std::vector<CElementPageCase>& AllElementPages()
{
    // The kind does not identify an entry: two pages edit a Big Mixed Box, and each has its own
    // irregular rows. Ids in braces are still edited in the walk, but for them only the row's own
    // slot is checked.
    static const std::vector<CElementPageCase> pages = {
        PageCase<CLogoPage>("Logo", ElementType::Logo),
        PageCase<CAdvertPage>("Advert", ElementType::Advert),
        PageCase<CSearchBarPage>("Search Bar", ElementType::SearchBar),
        PageCase<CCommentLinePage>("Comment Line", ElementType::CommentLine),
        PageCase<CImagePage>("Image", ElementType::Image),
        PageCase<CImageLinkPage>("Simple Image Link", ElementType::SimpleImageLink),
        PageCase<CFlashFramePage>("Flash Frame", ElementType::FlashFrame),
        PageCase<CJavaScriptPage>("Java Script", ElementType::JavaScript),
        PageCase<CBigBoxPage>("Big Box", ElementType::BigTextBox),
        PageCase<CBigMixedBoxPage>("Big Mixed Box", ElementType::BigMixedBox, { kMixedShape }),
        PageCase<CBigMixedBoxContentsPage>(
            "Big Mixed Box contents", ElementType::BigMixedBox, { kMixedWidth, kMixedHeight }),
        PageCase<CCustomListPage>("Custom List", ElementType::CustomList, { kListColor1, kListFrameWidth }),
        PageCase<CMenuPage>("Menu", ElementType::Menu),
        PageCase<CBigShadeBoxPage>("Big Text Box II", ElementType::BigTextBox2),
        PageCase<CBigListBoxPage>("Big List Box", ElementType::BigListBox),
        PageCase<CBigTwoPanelPage>("Big Two Panel", ElementType::BigTwoPanel),
        PageCase<CRichHoverPage>("Rich Hover", ElementType::RichHover),
        PageCase<CBoxPage>("Box", ElementType::SmallComment, { kBoxTheme, kBoxThemeColor1, kBoxThemeColor2 }),
    };
    return pages;
}

} // namespace elementtest

namespace {

using namespace elementtest;

// The four helpers work in pairs that must agree: Edit and Expect share the values a user enters,
// Store and ExpectShown the values put straight into the box. Their switches have no default
// branch, so a new row kind needs a case in each of them; without one, its rows would be walked
// with nothing done to them.
class ElementPageTable : public CElementPageFixture
{
protected:
    // The user's edit of a row, with a value unlike the loaded one.
    void Edit(CPropertyPage& page, const CBindingRow& row)
    {
        // These values differ from the ones Store puts in: 123 against -37, 7.5 against -2.5,
        // entry 0 against entry 1. An edit that does not reach the box therefore shows up in the
        // snapshot.
        switch (row.m_kind) {
        case RowKind::IntEdit:
            Type(m_surface, page, row.m_nId, "123");
            break;
        case RowKind::FloatEdit:
            Type(m_surface, page, row.m_nId, "7.5");
            break;
        case RowKind::TextEdit:
        case RowKind::LongText:
            // The last two bytes are one UTF-8 letter outside ASCII, so a conversion that loses
            // such letters on the way to the slot would be noticed.
            Type(m_surface, page, row.m_nId, "typed \xC3\xA9");
            break;
        case RowKind::Check:
            // The tick is turned over from what the control shows now, so the value it will store
            // depends on the state before the edit.
            Tick(m_surface, page, row.m_nId, !m_surface.IsChecked(row.m_nId));
            break;
        case RowKind::Choice:
            Choose(m_surface, page, row.m_nId, 0);
            break;
        case RowKind::Color:
            Pick(m_surface, page, row.m_nId, { CColorChoice::State::Colour, RGB(10, 220, 130) });
            break;
        }
    }

    // The value that edit stores, put into a copy of the box.
    static void Expect(CLayoutBox& box, const CBindingRow& row, bool wasChecked)
    {
        // The field's accessors take the box as an argument and give back a place that can be
        // assigned. The same row can therefore address its slot in a copy as well as in the box
        // the page edits.
        const CBoxField& field = row.m_field;
        switch (row.m_kind) {
        case RowKind::IntEdit:
            field.m_int(box) = 123;
            break;
        case RowKind::FloatEdit:
            field.m_float(box) = 7.5f;
            break;
        case RowKind::TextEdit:
        case RowKind::LongText:
            field.m_text(box) = "typed \xC3\xA9";
            break;
        case RowKind::Check:
            // The state has to be read before Edit runs. Read afterwards, the control would
            // already be turned over and this line would expect the old value again.
            field.m_flag(box) = !wasChecked;
            break;
        case RowKind::Choice:
            field.m_int(box) = 0;
            break;
        case RowKind::Color:
            field.m_color(box) = RGB(10, 220, 130);
            // Some colour fields come with a flag that says whether a colour is set, and picking a
            // colour has to raise it. The check comes first because other colour fields have no
            // flag to write to.
            if (field.m_flag) {
                field.m_flag(box) = true;
            }
            break;
        }
    }

    // A stored value of the row's kind that no default holds (negative,
    // fractional, non-grey), and what the control shows of it.
    static void Store(CLayoutBox& box, const CBindingRow& row)
    {
        // The value goes into the slot directly, past the page, so only a later load can bring it
        // to the control.
        const CBoxField& field = row.m_field;
        switch (row.m_kind) {
        case RowKind::IntEdit:
            field.m_int(box) = -37;
            break;
        case RowKind::FloatEdit:
            field.m_float(box) = -2.5f;
            break;
        case RowKind::TextEdit:
        case RowKind::LongText:
            field.m_text(box) = "stored \xE2\x82\xAC";
            break;
        case RowKind::Check:
            field.m_flag(box) = true;
            break;
        case RowKind::Choice:
            // Entry 1 exists only in a list of two or more items, so the walk does not call Store
            // for a list of one.
            field.m_int(box) = 1;
            break;
        case RowKind::Color:
            field.m_color(box) = RGB(200, 30, 90);
            // The flag goes up with the colour because ExpectShown looks for the Colour state as
            // well as the colour's value.
            if (field.m_flag) {
                field.m_flag(box) = true;
            }
            break;
        }
    }

    void ExpectShown(const CBindingRow& row)
    {
        switch (row.m_kind) {
        case RowKind::IntEdit:
            EXPECT_EQ(m_surface.GetText(row.m_nId), "-37");
            break;
        case RowKind::FloatEdit:
            // -2.5 has an exact binary form, so the text can be compared letter by letter with no
            // rounding to allow for.
            EXPECT_EQ(m_surface.GetText(row.m_nId), "-2.5");
            break;
        case RowKind::TextEdit:
        case RowKind::LongText:
            EXPECT_EQ(m_surface.GetText(row.m_nId), "stored \xE2\x82\xAC");
            break;
        case RowKind::Check:
            EXPECT_TRUE(m_surface.IsChecked(row.m_nId));
            break;
        case RowKind::Choice:
            // For a plain choice row the stored number is the position in the list: a slot holding
            // 1 selects entry 1.
            EXPECT_EQ(m_surface.GetSelection(row.m_nId), 1);
            break;
        case RowKind::Color:
            EXPECT_EQ(m_surface.GetColor(row.m_nId), (CColorChoice { CColorChoice::State::Colour, RGB(200, 30, 90) }));
            break;
        }
    }
};

// Each row goes through the same steps: load, store a value, load again, compare the control,
// edit, compare the box. The rows of a page share one box and one page object, so a row starts
// from whatever the rows before it left; that is why the snapshots and the expected copy are made
// anew for each row.
TEST_F(ElementPageTable, LoadShowsEverySlotAndAnEditWritesOnlyItsOwn)
{
    for (const CElementPageCase& c : AllElementPages()) {
        SCOPED_TRACE(c.m_pszName);
        // KindBox changes the type of the "header" box and nothing else about it.
        CLayoutBox& box = KindBox(c.m_kind);
        std::unique_ptr<CElementPage> page = c.m_fnMake(m_surface, m_context, Services());
        page->Init();
        for (const CBindingRow& row : page->Rows()) {
            SCOPED_TRACE(row.m_nId);
            // Irregular rows skip three checks: that the second load leaves the box alone, that
            // the control shows the stored value, and that the edit changes no other slot.
            const bool irregular = std::find(c.m_vecIrregular.begin(), c.m_vecIrregular.end(), row.m_nId)
                != c.m_vecIrregular.end();
            // A list of one item has no other value to choose.
            const bool single = row.m_kind == RowKind::Choice && row.m_items.size() == 1;
            // The load steps are done once; then a load writes nothing.
            page->Load(&box);
            if (!single) {
                Store(box, row);
            }
            // The snapshot is taken between the two loads, so a difference after the second one
            // can only come from that load.
            const std::string stored = Snapshot(box);
            page->Load(&box);
            if (!irregular) {
                EXPECT_EQ(Snapshot(box), stored);
                if (!single) {
                    ExpectShown(row);
                }
            }

            // The loads above may have reported a change, and the count further down must hold the
            // edit's reports alone.
            ResetCounts();
            // The order matters: the copy and the tick are taken while the box still holds the
            // loaded state. A copy made after Edit would contain the result it is meant to
            // predict.
            CLayoutBox expected = box;
            const bool wasChecked = m_surface.IsChecked(row.m_nId);
            Expect(expected, row, wasChecked);
            Edit(*page, row);
            if (irregular) {
                // The row's own slot holds the edit: setting it again
                // changes nothing.
                CLayoutBox again = box;
                Expect(again, row, wasChecked);
                // Whatever else the edit moved is in both boxes and drops out of the comparison,
                // so a difference here means the row's own slot did not take the value.
                EXPECT_EQ(Snapshot(again), Snapshot(box));
            } else {
                EXPECT_EQ(Snapshot(box), Snapshot(expected));
            }
            // Picking the only entry of a list brings no new value and must not mark the project
            // modified. Other rows must report at least one change; the exact number is left open.
            EXPECT_EQ(m_nModified > 0, !single);

            // No selection writes nothing; a colour picker stores 0.
            ResetCounts();
            const std::string edited = Snapshot(box);
            if (row.m_kind == RowKind::Choice) {
                // -1 is the list position that means no entry is selected.
                Choose(m_surface, *page, row.m_nId, -1);
                EXPECT_EQ(Snapshot(box), edited);
                EXPECT_EQ(m_nModified, 0);
            } else if (row.m_kind == RowKind::Color && !row.m_field.m_flag) {
                Pick(m_surface, *page, row.m_nId, {});
                // Without a flag the field has no place to record that no colour is set, so the
                // empty choice ends up as colour 0.
                EXPECT_EQ(row.m_field.m_color(box), 0u);
            }
        }
        // Radio groups are walked apart from the rows because several buttons share one slot.
        for (const CRadioGroup& group : page->Radios()) {
            for (size_t i = 0; i < group.m_nCount; ++i) {
                SCOPED_TRACE(group.m_anIds[i]);
                page->Load(&box);
                CLayoutBox expected = box;
                // A group over a flag stores true for the button at index 1 and false for the one
                // at index 0. Other groups store the number listed for the button, which need not
                // equal its index.
                if (group.m_field.m_flag) {
                    group.m_field.m_flag(expected) = i == 1;
                } else {
                    group.m_field.m_int(expected) = group.m_anValues[i];
                }
                Tick(m_surface, *page, group.m_anIds[i], true);
                EXPECT_EQ(Snapshot(box), Snapshot(expected));
                // Exactly one button may stay ticked: the one just chosen, with the rest of its
                // group cleared.
                for (size_t j = 0; j < group.m_nCount; ++j) {
                    EXPECT_EQ(m_surface.IsChecked(group.m_anIds[j]), i == j);
                }
            }
        }
    }
}

// Font rows store a name and not a list position, so they need their own checks for names the list
// does not offer.
TEST_F(ElementPageTable, FontListsShowAndStoreNames)
{
    for (const CElementPageCase& c : AllElementPages()) {
        SCOPED_TRACE(c.m_pszName);
        CLayoutBox& box = KindBox(c.m_kind);
        std::unique_ptr<CElementPage> page = c.m_fnMake(m_surface, m_context, Services());
        page->Init();
        for (const CFontRow& row : page->FontRows()) {
            SCOPED_TRACE(row.m_nId);
            // A name the list begins with is selected; another is added; an
            // empty one shows "not-set".
            row.m_field.m_text(box) = "cour";
            page->Load(&box);
            // With "not-set" at 0, the fixture's fonts put Arial at 1, Arial Black at 2 and
            // Courier New at 3. "cour" finds entry 3 by the beginning of the name, regardless of
            // case.
            EXPECT_EQ(m_surface.GetSelection(row.m_nId), 3);
            // Showing the fuller name of the matching entry must not write it back; the stored
            // name stays until the user picks one.
            EXPECT_EQ(row.m_field.m_text(box), "cour");
            row.m_field.m_text(box) = "Zapf Chancery";
            page->Load(&box);
            const std::vector<std::string>& items = m_surface.Items(row.m_nId);
            // This one is an assertion because the next line works out the position of the added
            // name from the size: the name goes in as the last entry.
            ASSERT_EQ(items.size(), OptionFontNames().size() + 1);
            EXPECT_EQ(m_surface.GetSelection(row.m_nId), int(items.size() - 1));
            row.m_field.m_text(box) = "";
            page->Load(&box);
            EXPECT_EQ(m_surface.GetSelection(row.m_nId), 0);

            Choose(m_surface, *page, row.m_nId, 1);
            EXPECT_EQ(row.m_field.m_text(box), OptionFontNames()[1]);
            ResetCounts();
            Choose(m_surface, *page, row.m_nId, 0);
            // Entry 0 stores an empty name, not its label "not-set", and counts as a single
            // change.
            EXPECT_EQ(row.m_field.m_text(box), "");
            EXPECT_EQ(m_nModified, 1);
        }
    }
}

// The page first gets its own box, so it has one to let go of. A page that kept the old pointer
// after a refused load would write the edits below into that box.
TEST_F(ElementPageTable, AnotherKindOrNoBoxWritesNothing)
{
    for (const CElementPageCase& c : AllElementPages()) {
        SCOPED_TRACE(c.m_pszName);
        CLayoutBox& own = KindBox(c.m_kind);
        std::unique_ptr<CElementPage> page = c.m_fnMake(m_surface, m_context, Services());
        page->Init();
        page->Load(&own);
        CLayoutBox& other = Box("footer");
        // The other box needs a kind this page does not edit. Tag serves for that, and Menu takes
        // its place for a page whose own kind is Tag.
        other.m_nType = c.m_kind == ElementType::Tag ? int32_t(ElementType::Menu) : int32_t(ElementType::Tag);
        // The cast gives both list items the type CLayoutBox*, which the braces need to form one
        // list.
        for (CLayoutBox* box : { &other, static_cast<CLayoutBox*>(nullptr) }) {
            // The snapshot starts at the root, so it covers the page's former box and the refused
            // one alike.
            const std::string before = Snapshot(Root());
            ResetCounts();
            page->Load(box);
            EXPECT_EQ(page->GetBox(), nullptr);
            for (const CBindingRow& row : page->Rows()) {
                // The controls still exist and answer after the refused load, so the edits run
                // through the page as usual and must stop there.
                Edit(*page, row);
            }
            for (const CRadioGroup& group : page->Radios()) {
                Tick(m_surface, *page, group.m_anIds[0], true);
            }
            for (const CFontRow& row : page->FontRows()) {
                Choose(m_surface, *page, row.m_nId, 1);
            }
            EXPECT_EQ(Snapshot(Root()), before);
            EXPECT_EQ(m_nModified, 0);
        }
    }
}

} // namespace
