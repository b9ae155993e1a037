// The pop-up menu script.
#include "generator/menu_script_writer.h"

#include "generator/render_node.h"
#include "model/box/layout_box.h"

#include <iterator>

namespace {

// Each line with the kinds of page it belongs to.
enum ScriptLine
{
    kBoth,
    // Kept when the page has a Combo Options box: signatures with the extra ifm parameter and the
    // lines that handle objf.
    kWithFrame,
    // Used only for the three signatures without ifm; each stands next to its kWithFrame twin, and
    // exactly one of the two is written.
    kWithoutFrame
};

struct CScriptLine
{
    ScriptLine m_use;
    // Carries its own line break, since Write joins the texts without adding anything.
    const char* m_pText;
};

// Table order is output order. The ifm parameter shifts those after it, so the calls in the page
// must match the variant written. setshw takes par as an element, while shwlay and hidlay look it
// up by id; a 0 for a colour or position leaves that style alone. A layer is set to display
// "block" before its offsets are copied to the frame, because a hidden element measures 0.
// checkKVROldIE returns the version for Internet Explorer below 8, such as 7, and otherwise -1.
const CScriptLine kScript[] = {
    { kBoth, "<script type=\"text/javascript\">\r\n" },
    { kBoth, "<!--\r\n" },
    { kBoth, "function checkKVROldIE()\r\n" },
    { kBoth, "{\r\n" },
    { kBoth, "  var rv = -1;\r\n" },
    { kBoth, "  if(navigator.appName.substring(0,9)==\"Microsoft\")\r\n" },
    { kBoth, "  {\r\n" },
    { kBoth, "    var ua = navigator.userAgent;\r\n" },
    { kBoth, "    var re  = new RegExp(\"MSIE ([0-9]{1,}[\\.0-9]{0,})\");\r\n" },
    { kBoth, "    if (re.exec(ua) != null)\r\n" },
    { kBoth, "    {\r\n" },
    { kBoth, "      rv = parseFloat( RegExp.$1 );\r\n" },
    { kBoth, "      if(rv >= 8.0) rv = -1;\r\n" },
    { kBoth, "    }\r\n" },
    { kBoth, "  }\r\n" },
    { kBoth, "  return rv;\r\n" },
    { kBoth, "}\r\n" },
    { kWithFrame, "function setshw(par, lay, ifm, lspc ,tspc, fclr) {\r\n" },
    { kWithoutFrame, "function setshw(par, lay, lspc ,tspc, fclr) {\r\n" },
    { kBoth, "  var obj = document.getElementById(setshw.arguments[1]);\r\n" },
    { kWithFrame, "  var objf = document.getElementById(setshw.arguments[2]);\r\n" },
    { kBoth, "  if(checkKVROldIE()!=-1)\r\n" },
    { kBoth, "  {\r\n" },
    { kBoth, "    obj.style.left = event.x - event.offsetX + document.body.scrollLeft + lspc;\r\n" },
    { kBoth, "    obj.style.top  = event.y - event.offsetY + document.body.scrollTop + tspc;\r\n" },
    { kBoth, "  }\r\n" },
    { kBoth, "  else\r\n" },
    { kBoth, "  {\r\n" },
    { kBoth, "    obj.style.left = par.offsetLeft + lspc + \"px\";\r\n" },
    { kBoth, "    obj.style.top  = par.offsetTop + tspc + \"px\";\r\n" },
    { kBoth, "  }\r\n" },
    { kBoth, "  obj.style.display = \"block\";\r\n" },
    { kBoth, "  if(fclr != 0) par.style.color = fclr;\r\n" },
    { kBoth, "  par.style.backgroundPosition =\"0 0\";\r\n" },
    { kWithFrame, "  objf.style.left   = obj.offsetLeft + \"px\";\r\n" },
    { kWithFrame, "  objf.style.top    = obj.offsetTop + \"px\";\r\n" },
    { kWithFrame, "  objf.style.width  = obj.offsetWidth + \"px\";\r\n" },
    { kWithFrame, "  objf.style.height = obj.offsetHeight + \"px\";\r\n" },
    { kBoth, "}\r\n" },
    { kWithFrame, "function shwlay(par, lay, ifm, fclr, bclr, bpos)\r\n" },
    { kWithoutFrame, "function shwlay(par, lay, fclr, bclr, bpos)\r\n" },
    { kBoth, "{\r\n" },
    { kBoth, "  var objp = document.getElementById(shwlay.arguments[0]);\r\n" },
    { kBoth, "  var objl = document.getElementById(shwlay.arguments[1]);\r\n" },
    { kWithFrame, "  var objf = document.getElementById(shwlay.arguments[2]);\r\n" },
    { kBoth, "  if(fclr != 0) objp.style.color = fclr;\r\n" },
    { kBoth, "  if(bclr != 0) objp.style.background = bclr;\r\n" },
    { kBoth, "  if(bpos != 0) objp.style.backgroundPosition = bpos;\r\n" },
    { kBoth, "  objl.style.display = \"block\";\r\n" },
    { kWithFrame, "  objf.style.left   = objl.offsetLeft + \"px\";\r\n" },
    { kWithFrame, "  objf.style.top    = objl.offsetTop + \"px\";\r\n" },
    { kWithFrame, "  objf.style.width  = objl.offsetWidth + \"px\";\r\n" },
    { kWithFrame, "  objf.style.height = objl.offsetHeight + \"px\";\r\n" },
    { kBoth, "}\r\n" },
    { kWithFrame, "function hidlay(par, lay, ifm, fclr, bclr, bpos)\r\n" },
    { kWithoutFrame, "function hidlay(par, lay, fclr, bclr, bpos)\r\n" },
    { kBoth, "{\r\n" },
    { kBoth, "  var objp = document.getElementById(hidlay.arguments[0]);\r\n" },
    { kBoth, "  var objl = document.getElementById(hidlay.arguments[1]);\r\n" },
    { kWithFrame, "  var objf = document.getElementById(hidlay.arguments[2]);\r\n" },
    { kBoth, "  if(fclr != 0) objp.style.color = fclr;\r\n" },
    { kBoth, "  if(bclr != 0) objp.style.background = bclr;\r\n" },
    { kBoth, "  if(bpos != 0) objp.style.backgroundPosition = bpos;\r\n" },
    { kBoth, "  objl.style.display = \"none\";\r\n" },
    { kWithFrame, "  objf.style.width = \"0\";\r\n" },
    { kWithFrame, "  objf.style.height = \"0\";\r\n" },
    { kBoth, "}\r\n" },
    { kBoth, "//-->\r\n" },
    { kBoth, "</script>\r\n" },
};

// Menu rows come in threes: text, link, and "O" when the row opens a sub-menu.
constexpr size_t kMenuRowFields = 3;

} // namespace

// Must run before Write, which relies on both flags. They are only ever set here, so scanning
// several subtrees adds up their findings.
void CMenuScriptWriter::Scan(const CRenderNode& node)
{
    const CLayoutBox& box = *node.m_pBox;
    if (box.m_nType == int32_t(ElementType::Menu)) {
        const auto& rows = box.m_element.m_vecRows;
        // Looks at the third field of each row: six fields check indexes 2 and 5. An incomplete
        // last row is ignored, so five fields check only index 2, and fewer than three check
        // nothing.
        for (size_t i = kMenuRowFields - 1; i < rows.size(); i += kMenuRowFields) {
            if (rows[i] == "O") {
                m_bHasSubMenus = true;
                // One sub-menu settles the flag. This leaves only the row loop; the children are
                // still scanned.
                break;
            }
        }
    } else if (box.m_nType == int32_t(ElementType::ComboOptions)) {
        m_bHasComboOptions = true;
    }
    // Goes on even when a flag is already set, because the other one may depend on a box further
    // down.
    for (const CRenderNode& child : node.m_vecChildren) {
        Scan(child);
    }
}

// Appends to m_strScript without clearing it, so a second call would add the script again.
void CMenuScriptWriter::Write()
{
    // A Combo Options box alone produces no script; it only selects the variant.
    if (!m_bHasSubMenus) {
        return;
    }
    // Names the kind to leave out rather than the one to keep, so a single comparison also lets
    // the kBoth lines through.
    const ScriptLine skipped = m_bHasComboOptions ? kWithoutFrame : kWithFrame;
    for (const CScriptLine& line : kScript) {
        // With a Combo Options box shwlay is written with six parameters, without one with five.
        if (line.m_use != skipped) {
            m_strScript += line.m_pText;
        }
    }
}
