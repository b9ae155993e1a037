// Spaces, equal sizes, pasting parts of a copied style, locks, rotation and
// the working height of the page.
#include "layout_editor/core/layout_tool_controller.h"

#include "layout_editor/core/layout_tool_ids.h"
#include "layout_editor/core/layout_tool_services.h"
#include "model/project/project.h"
#include "model/text/control_values.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace id = layout_tool_id;

namespace {

// AskWorkSpace shows this when the number falls outside its range check, so the bounds in the text
// and in that check have to change together.
const char kSpaceValueMessage[] = "Set the space value betwean 1 and 3000.";

// The sum is formed in 64 bits, so a size near the int32_t limit cannot overflow before
// SaturateSize narrows it again. Negative amounts shrink the value.
void Add(int32_t& value, int64_t amount)
{
    value = SaturateSize(int64_t(value) + amount);
}

} // namespace

// Walks the tree parent first and records each box's size and space along with its own name, its
// parent's and its previous sibling's. For a root "a" with children "b" and "c" the name triples
// are (a, "", ""), (b, a, "") and (c, a, b), which lets RemoveSpaces tell whether boxes were moved
// or reordered. Without a page tree the picture is empty.
std::vector<CSpacesPictureRecord> CLayoutToolController::TakeSpacesPicture() const
{
    std::vector<CSpacesPictureRecord> picture;
    // A std::function because the lambda calls itself, which a plain auto lambda cannot do by
    // name.
    std::function<void(const CLayoutBox&, const std::string&, const std::string&)> walk
        = [&](const CLayoutBox& box, const std::string& parent, const std::string& previous) {
              picture.push_back(
                  { box.m_nWidth, box.m_nHeight, box.m_rcSpace, box.m_strName, parent, previous });
              // Starts empty for each parent, so a first child is recorded without a previous
              // sibling.
              std::string before;
              for (const CLayoutBox& child : box.m_vecChildren) {
                  walk(child, box.m_strName, before);
                  before = child.m_strName;
              }
          };
    if (const CLayoutBox* root = Root()) {
        walk(*root, std::string(), std::string());
    }
    return picture;
}

// Remembers the tree as it is, together with the page width, and then lets the project put the
// spaces in. RemoveSpaces uses that picture to give back the exact sizes.
void CLayoutToolController::AddSpaces()
{
    ChangeTree({ "Before added spaces" }, [&](CLayoutBox&) {
        CProjectPage& page = *Page();
        m_nSpacesPictureWidth = page.m_nWidth;
        // Must run before AddSpacesToCurrentLayout, or the picture would hold the already changed
        // sizes.
        m_vecSpacesPicture = TakeSpacesPicture();
        page.m_bLayoutOption = true;
        m_services.m_pProject->AddSpacesToCurrentLayout();
        return true;
    });
}

// The project takes the spaces out first. If the tree still has the shape and page width it had at
// AddSpaces, the sizes and spaces recorded then are put back over the result; otherwise the
// project's result stands.
void CLayoutToolController::RemoveSpaces()
{
    ChangeTree({ "Before removed spaces" }, [&](CLayoutBox& root) {
        CProjectPage* page = Page();
        page->m_bLayoutOption = false;
        m_services.m_pProject->RemoveSpacesFromCurrentLayout();
        root.LinkParents(nullptr);

        // Sizes are left out of the key on purpose: they are what the restore is meant to change,
        // so only the names and the position among siblings decide whether the picture fits.
        auto key = [](const CSpacesPictureRecord& r) {
            return std::tie(r.m_strName, r.m_strParent, r.m_strPrevious);
        };
        auto byNames
            = [&](const CSpacesPictureRecord& a, const CSpacesPictureRecord& b) { return key(a) < key(b); };
        std::vector<CSpacesPictureRecord> now = TakeSpacesPicture();
        // A copy is sorted, so the stored picture keeps its walking order.
        std::vector<CSpacesPictureRecord> then = m_vecSpacesPicture;
        // The cheap tests come first. Equal counts also make it valid for the loop below to index
        // both lists with one counter.
        bool fits = page->m_nWidth == m_nSpacesPictureWidth && now.size() == then.size();
        if (fits) {
            // Both lists are sorted by the same key, so equal sets of records line up index by
            // index and one differing pair proves that the tree has changed.
            std::sort(now.begin(), now.end(), byNames);
            std::sort(then.begin(), then.end(), byNames);
            for (size_t i = 0; i < now.size() && fits; ++i) {
                fits = key(now[i]) == key(then[i]);
            }
        }
        if (fits) {
            for (const CSpacesPictureRecord& record : m_vecSpacesPicture) {
                m_mapSpacesPicture[record.m_strName] = record;
            }
            // Looks up each box by name and goes down into its children. A box without a record
            // ends the walk for its branch.
            std::function<void(CLayoutBox&)> give = [&](CLayoutBox& box) {
                const auto found = m_mapSpacesPicture.find(box.m_strName);
                if (found == m_mapSpacesPicture.end()) {
                    return;
                }
                box.m_nWidth = found->second.m_nWidth;
                box.m_nHeight = found->second.m_nHeight;
                box.m_rcSpace = found->second.m_rcSpace;
                for (CLayoutBox& child : box.m_vecChildren) {
                    give(child);
                }
            };
            give(root);
        }
        return true;
    });
}

// Hands the selected box's margins back to the box itself. With width 80 and 10 on the left and
// right it becomes 100 wide, so the place it takes in its parent stays the same.
void CLayoutToolController::EraseSpaces()
{
    CLayoutBox* box = SelectedForCommand(true);
    if (!box) {
        return;
    }
    ChangeTree({ "Before removed spaces" }, [&](CLayoutBox&) {
        // The root has no parent to keep a distance from, so its size and space stay as they are.
        if (box->m_pParent) {
            RECT& space = box->m_rcSpace;
            // The sizes must take up the margins before the space is cleared below.
            Add(box->m_nWidth, int64_t(space.left) + space.right);
            Add(box->m_nHeight, int64_t(space.top) + space.bottom);
            space = RECT {};
        }
        return true;
    });
}

// Moves 10 pixels from the box's width or height into the margin on one side, so the outer size is
// unchanged. A width of 100 with a left space of 0 becomes 90 and 10.
void CLayoutToolController::AddSideSpace(int command)
{
    CLayoutBox* box = SelectedForCommand(true);
    if (!box) {
        return;
    }
    const bool across = command == id::kSpaceLeft || command == id::kSpaceRight;
    // The limit applies only to the direction being cut. A box of 16 may still be cut to 6, while
    // one of 15 is refused.
    if (across ? box->m_nWidth <= 15 : box->m_nHeight <= 15) {
        Tell(across ? "The layout width must larger than 15." : "The layout height must larger than 15.");
        return;
    }
    static const struct
    {
        int id;
        const char* label;
    } kSides[] = {
        { id::kSpaceLeft, "Before added space to left" },
        { id::kSpaceRight, "Before added space to right" },
        { id::kSpaceTop, "Before added space to top" },
        { id::kSpaceBottom, "Before added space to bottom" },
    };
    const char* label = "";
    for (const auto& side : kSides) {
        if (side.id == command) {
            label = side.label;
        }
    }
    ChangeTree({ label }, [&](CLayoutBox&) {
        if (box->m_pParent) {
            RECT& space = box->m_rcSpace;
            // A reference to the one margin picked by the command; a command that is not left,
            // right or top falls to the bottom side.
            int32_t& margin = command == id::kSpaceLeft ? space.left
                : command == id::kSpaceRight            ? space.right
                : command == id::kSpaceTop              ? space.top
                                                        : space.bottom;
            Add(across ? box->m_nWidth : box->m_nHeight, -10);
            Add(margin, 10);
        }
        return true;
    });
}

// Like AddSideSpace, but with four amounts from the dialog. All checks come before ChangeTree, so
// refused input changes nothing.
void CLayoutToolController::AddCustomSpace()
{
    CLayoutBox* box = SelectedForCommand(true);
    if (!box || !m_services.m_pPrompter) {
        return;
    }
    const std::optional<RECT> values = m_services.m_pPrompter->AskCustomSpace();
    if (!values) {
        return;
    }
    const RECT& v = *values;
    // The dialog takes digits only; a negative value would grow the box.
    if (v.left < 0 || v.top < 0 || v.right < 0 || v.bottom < 0) {
        return;
    }
    // At least one pixel of width has to remain: with width 100, spaces of 60 and 39 pass, 60 and
    // 40 do not. The 64-bit arithmetic keeps huge entries from wrapping around and passing the
    // test.
    if (int64_t(box->m_nWidth) - v.left - v.right < 1) {
        Tell("The layout width must larger than the space.");
        return;
    }
    if (int64_t(box->m_nHeight) - v.top - v.bottom < 1) {
        Tell("The layout height must larger than the space.");
        return;
    }
    // Negative values are already ruled out, so a sum of zero means that all four are zero and
    // there is nothing to change.
    if (int64_t(v.left) + v.top + v.right + v.bottom == 0) {
        return;
    }
    ChangeTree({ "Before added custom space" }, [&](CLayoutBox&) {
        if (box->m_pParent) {
            RECT& space = box->m_rcSpace;
            // The first value is widened before it is negated, so the whole amount is computed in
            // 64 bits.
            Add(box->m_nWidth, -int64_t(v.left) - v.right);
            Add(box->m_nHeight, -int64_t(v.top) - v.bottom);
            Add(space.left, v.left);
            Add(space.top, v.top);
            Add(space.right, v.right);
            Add(space.bottom, v.bottom);
        }
        return true;
    });
}

void CLayoutToolController::EqualSize(bool widths)
{
    CLayoutBox* box = SelectedForCommand(true);
    if (!box) {
        return;
    }
    ChangeTree({ MakeActionLabel(widths ? "Before set equal width to" : "Before set equal height to", box) },
        [&](CLayoutBox&) {
            if (widths) {
                box->EqualizeSiblingWidths();
            } else {
                box->EqualizeSiblingHeights();
            }
            return true;
        });
}

// Copies the font, the background, the border or the last two together from m_styleBox to the
// selected box. None of these touch its size or space, hence m_bGeometry is off.
void CLayoutToolController::PastePart(int command)
{
    CLayoutBox* box = SelectedForCommand(false);
    if (!box) {
        return;
    }
    const char* label = command == id::kPasteFont ? "Before pasted common font to"
        : command == id::kPasteBackground         ? "Before pasted background to"
        : command == id::kPasteBorder             ? "Before pasted border to"
                                                  : "Before pasted background & border to";
    ChangeTree({ .m_strLabel = MakeActionLabel(label, box), .m_bGeometry = false, .m_bView = false },
        [&](CLayoutBox&) {
            // With the style box itself selected, source and target are the same and there is
            // nothing to copy.
            if (box != &m_styleBox) {
                switch (command) {
                case id::kPasteFont:
                    box->m_font = m_styleBox.m_font;
                    break;
                case id::kPasteBackground:
                    box->m_background = m_styleBox.m_background;
                    break;
                case id::kPasteBorder:
                    box->m_border = m_styleBox.m_border;
                    break;
                default:
                    box->m_border = m_styleBox.m_border;
                    box->m_background = m_styleBox.m_background;
                    break;
                }
            }
            return true;
        });
}

// Flips the lock of the selected box. The change is made without geometry, so the geometry tree's
// own copy of the flag is updated here by hand.
void CLayoutToolController::LockUnlock()
{
    CLayoutBox* box = SelectedForCommand(true);
    if (!box) {
        return;
    }
    ChangeTree({ .m_bGeometry = false, .m_bPreview = false }, [&](CLayoutBox&) {
        box->m_bLocked = !box->m_bLocked;
        // Without a geometry tree, or a node for this box in it, only the box's own flag changes.
        if (CBoxGeometry* node = m_pGeometry ? FindBoxGeometryOfBox(*m_pGeometry, box) : nullptr) {
            node->m_bLocked = box->m_bLocked;
        }
        return true;
    });
}

void CLayoutToolController::Rotate()
{
    if (!Page() || !m_services.m_pPrompter) {
        return;
    }
    const std::optional<int> choice = m_services.m_pPrompter->AskRotation();
    // The choice indexes kLabels below, so anything outside 0 to 3 is dropped here together with a
    // cancelled dialog.
    if (!choice || *choice < LayoutRotation::kFlipVertical || *choice > LayoutRotation::kRotateRight) {
        return;
    }
    // In the order of the LayoutRotation values, which serve as the index.
    static const char* const kLabels[] = { "Before vertically rotate", "Before horizontally rotate",
        "Before rotate left 90 degree", "Before rotate right 90 degree" };
    ChangeTree(
        { .m_strLabel = kLabels[*choice], .m_bView = false, .m_bWindow = true }, [&](CLayoutBox& root) {
            // The drag and the remembered boxes are dropped before the tree is rearranged, since
            // boxes live by value in their parents' vectors and a pointer to one may not survive
            // the move.
            EndDrag();
            ForgetBoxes();
            switch (*choice) {
            case LayoutRotation::kFlipVertical:
                root.FlipVertical();
                break;
            case LayoutRotation::kFlipHorizontal:
                root.FlipHorizontal();
                break;
            case LayoutRotation::kRotateLeft:
                root.RotateLeft();
                break;
            default:
                root.RotateRight();
                break;
            }
            // The parent pointers are set again for the new arrangement; the root gets none.
            root.LinkParents(nullptr);
            // A quarter turn swaps the sides: the page takes the new size.
            if (*choice == LayoutRotation::kRotateLeft || *choice == LayoutRotation::kRotateRight) {
                const CBoxExtent extent = root.GetChildrenExtent();
                // Width that the root gives up is added to its height. A root 1000 wide whose
                // children reach 600 becomes 600 wide and 400 higher. If the children reach
                // further than the root, it widens and the height is not cut.
                const int64_t lost = int64_t(root.m_nWidth) - extent.m_nWidth;
                root.m_nWidth = extent.m_nWidth;
                if (lost > 0) {
                    Add(root.m_nHeight, lost);
                }
                CProjectPage& page = *Page();
                page.m_nWidth = root.m_nWidth;
                page.m_nHeight = root.m_nHeight;
            }
            return true;
        });
}

// Only the root box grows; the page's own height is left alone.
void CLayoutToolController::AddWorkSpace(int32_t pixels)
{
    ChangeTree({ .m_bPreview = false }, [&](CLayoutBox& root) {
        Add(root.m_nHeight, pixels);
        return true;
    });
}

void CLayoutToolController::RemoveWorkSpace(int32_t pixels)
{
    ChangeTree({ .m_bPreview = false }, [&](CLayoutBox& root) {
        CProjectPage* page = Page();
        const int32_t content = root.GetChildrenExtent().m_nHeight;
        // The largest of three values wins: the reduced height, the reach of the children and 100.
        // Taking 300 from 900 with content down to 700 gives 700; taking 100 from 120 with content
        // of 50 gives 100.
        root.m_nHeight = SaturateSize(std::max<int64_t>({ int64_t(root.m_nHeight) - pixels, content, 100 }));
        // The page is lowered with the root when it would otherwise be taller than it, but is not
        // raised here.
        if (root.m_nHeight < page->m_nHeight) {
            page->m_nHeight = root.m_nHeight;
        }
        return true;
    });
}

// Asks for a pixel count, with 100 as the initial text, and passes it on as work space to add or
// remove. Cancelling does nothing.
void CLayoutToolController::AskWorkSpace(bool add)
{
    if (!m_services.m_pPrompter) {
        return;
    }
    const std::optional<std::string> text = m_services.m_pPrompter->AskText(std::string(), "100");
    if (!text) {
        return;
    }
    const int32_t value = ParseControlInt(*text);
    if (value < 1 || value > 3000) {
        Tell(kSpaceValueMessage);
        return;
    }
    if (add) {
        AddWorkSpace(value);
    } else {
        RemoveWorkSpace(value);
    }
}
