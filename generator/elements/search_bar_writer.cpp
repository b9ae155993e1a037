// The search bar: a small form that sends the visitor's words to an outside
// site-search service.
#include "generator/elements/element_code_generator.h"

#include "generator/generation_settings.h"
#include "model/box/element_defaults.h"
#include "model/box/element_files.h"
#include "model/box/layout_box.h"
#include "model/box/slots/search_bar_slots.h"
#include "model/files/program_folders.h"
#include "model/text/css_text.h"
#include "model/text/html_escape.h"

#include <limits>

namespace {

// The search bar stores its size units one lower than the other kinds.
std::string FontSize(int32_t storedUnit, float size)
{
    // A stored 0 becomes unit 1. The largest integer is passed on unchanged, because adding one to
    // it would overflow.
    const int32_t unit = storedUnit < std::numeric_limits<int32_t>::max() ? storedUnit + 1 : storedUnit;
    return MakeCssFontSize(size, unit);
}

} // namespace

void CElementCodeGenerator::WriteSearchBarStyle()
{
    const CElementData& data = Data();
    const std::string name = Selector() + " .search";
    // One number holds two choices: the side of the page the form floats to, by comparison with
    // kRightBoxFirst, and whether the box or the button comes first.
    const int32_t order = data[SearchBarSlots::Order];
    const bool boxFirst = SearchBarSlots::BoxBeforeButton(order);
    // The rectangles are plain stores of four numbers. Here left and top place the form, while
    // right and bottom are the label's margins.
    const RECT& bar = data[SearchBarSlots::FormSpace];
    // Right and bottom are the width and height of the text box; left and top are its margins.
    const RECT& textBox = data[SearchBarSlots::InputBox];
    const RECT& button = data[SearchBarSlots::ButtonSpace];
    // The same bar.left is the distance from the left edge or from the right one, depending on the
    // side the form floats to.
    m_strStyle += name + " { position:relative;"
        + (order < SearchBarSlots::kRightBoxFirst ? " float:left; left:" : " float:right; right:")
        + FormatCssPixels(bar.left) + "; top:" + FormatCssPixels(bar.top) + "; z-index:101;}\r\n";
    m_strStyle += name + " p { float:left; margin:0}\r\n";
    m_strStyle += name + " input { float:left; "
        + FontSize(data[SearchBarSlots::BoxFontUnit], data[SearchBarSlots::BoxFontSize]) + "}\r\n";
    m_strStyle += name + " .sbox { width:" + FormatCssPixels(textBox.right)
        + "; height:" + FormatCssPixels(textBox.bottom) + (boxFirst ? "; margin-left:" : "; margin-right:")
        + FormatCssPixels(textBox.left) + "; margin-top:" + FormatCssPixels(textBox.top)
        + "; color:" + FormatCssColor(data[SearchBarSlots::BoxTextColor]) + "; border:solid 1px "
        + FormatCssColor(data[SearchBarSlots::BoxBorderColor])
        + "; background:" + FormatCssColor(data[SearchBarSlots::BoxBackColor]) + ";}\r\n";
    // The button's side margin is the gap to the text box in both orders: on its left when it
    // follows the box, on its right when it precedes it. The box's own margin therefore falls on
    // the side away from the button.
    m_strStyle += name + " .sbtn { " + (boxFirst ? "margin-left:" : "margin-right:")
        + FormatCssPixels(button.left) + "; margin-top:" + FormatCssPixels(button.top) + "; border:0;}\r\n";
    // The markup writes the label under the same condition; the two must be changed together.
    if (data[SearchBarSlots::HasLabel] && !data[SearchBarSlots::Label].empty()) {
        m_strStyle += name + " label { float:left; "
            + FontSize(data[SearchBarSlots::LabelFontUnit], data[SearchBarSlots::LabelFontSize])
            + " margin-right:" + FormatCssPixels(bar.right) + "; margin-top:" + FormatCssPixels(bar.bottom)
            + ";}\r\n";
    }
}

void CElementCodeGenerator::WriteSearchBarMarkup()
{
    const CElementData& data = Data();
    const std::string closing = m_bXhtml ? " />\r\n" : ">\r\n";
    const std::string textBox
        = "<input type=\"text\" name=\"q\" maxlength=\"255\" value=\"\" class=\"sbox\"" + closing;
    // This stays empty when a picture button has no picture, and the loop that joins the inputs
    // then passes over it.
    std::string button;
    const int32_t kind = data[SearchBarSlots::ButtonKind];
    if (kind == SearchBarSlots::kTextButton) {
        button = "<input type=\"submit\" name=\"sa\" value=\""
            + EscapeHtmlAttribute(data[SearchBarSlots::Caption]) + "\" class=\"sbtn\"" + closing;
    } else {
        std::string reference;
        if (!SearchBarShowsUserPicture(data)) {
            // The stock pictures in the Icons folder's "search".
            reference = CopyStockPicture(GetIconsFolder() + "/search", SearchBarStockButtonFile(data));
        } else {
            reference = CopyUserPicture(data[SearchBarSlots::ButtonImage]);
        }
        // Without its picture the button is left out; Enter still sends the form.
        if (!reference.empty()) {
            button = "<input type=\"image\" src=\"" + reference + "\" name=\"submit\" alt=\"\" class=\"sbtn\""
                + closing;
        }
    }
    const bool boxFirst = SearchBarSlots::BoxBeforeButton(data[SearchBarSlots::Order]);
    // These are references, not copies, so the button has to be complete before this point.
    const std::string& first = boxFirst ? textBox : button;
    const std::string& second = boxFirst ? button : textBox;
    std::string inner;
    if (data[SearchBarSlots::HasLabel] && !data[SearchBarSlots::Label].empty()) {
        inner += "\r\n" + Indent(1) + "<label>" + data[SearchBarSlots::Label] + "</label>";
    }
    inner += "\r\n";
    for (const std::string* input : { &first, &second }) {
        if (!input->empty()) {
            inner += Indent(1) + *input;
        }
    }
    // The strict document types allow no inline controls directly in a form, hence the paragraph
    // round them. The style sets that paragraph's margin to 0 so that it adds no space.
    m_strMarkup += Indent(1) + "<form class=\"search\" method=\"get\" action=\""
        + EscapeHtmlAttribute(Settings().m_strSiteSearchAddress) + "\"><p>" + inner + Indent(1)
        + "</p></form>\r\n";
}
