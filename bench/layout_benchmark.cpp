// One repaint of the Layout Tool's view: the geometry laid out again and the
// tree drawn with names and depths into a wx memory device context, in the
// view the tool shows at its first client size (900 x 640 with the tool row
// and the list at its usual width). Pages of 500 to 4,001 boxes; the
// goals are under 16 ms a repaint at 500 boxes and under 60 ms at 4,000, in
// a Release build. Also a repaint of a small update region, as a selection
// change makes. Needs a display (run it under xvfb-run).
#include "bench/row_page.h"
#include "layout_editor/core/layout_drawing.h"
#include "layout_editor/core/layout_tool_arrangement.h"
#include "layout_editor/wx_layout_canvas.h"
#include "model/box/element_type.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/init.h>

#include <string>

namespace {

RECT ToolView()
{
    constexpr int32_t kListWidth = 400;
    return ArrangeControls(RECT { 0, 0, 900, 640 }, kListWidth, true).m_rcLayoutView;
}

// Rows of 19 boxes under the page's root; the kinds follow the columns and
// every seventh column is locked.
CLayoutBox MakePage(int boxes)
{
    return MakeRowPage(
        boxes, [](int, int column) { return int32_t(1 + column % (kElementTypeCount - 1)); }, [](int column) { return column % 7 == 0; });
}

// range(0): boxes; range(1): 1 for a repaint of a 40-pixel square only.
void BM_RepaintLayoutView(benchmark::State& state)
{
    const int boxes = int(state.range(0));
    const bool partial = state.range(1) != 0;
    CLayoutBox page = MakePage(boxes);
    const RECT view = ToolView();
    CLayoutDrawStyle style;
    style.m_bShowName = true;
    style.m_bShowDepth = true;
    const CLayoutViewColours colours;
    CLayoutFonts fonts = CLayoutFonts::Default();
    wxBitmap bitmap(view.right, view.bottom);
    wxMemoryDC dc(bitmap);
    const RECT update = partial ? RECT { view.left + 100, view.top + 100, view.left + 140, view.top + 140 } : view;
    if (partial) {
        dc.SetClippingRegion(update.left, update.top, update.right - update.left, update.bottom - update.top);
    }
    // The Layout Tool hands the canvas the update region's bounds.
    std::unique_ptr<CBoxGeometry> geometry;
    for (auto _ : state) {
        geometry = BuildBoxGeometryTree(std::move(geometry), view, page);
        CWxLayoutCanvas canvas(dc, fonts);
        if (partial) {
            canvas.LimitToUpdate(update);
        }
        canvas.FillRect(view, 0x000000);
        DrawGeometrySubtree(
            *geometry, style, colours, { &page.m_vecChildren[3], nullptr }, canvas, false, 0, true);
    }
    state.SetLabel(std::string("view ") + std::to_string(view.right - view.left) + "x"
        + std::to_string(view.bottom - view.top) + (partial ? ", 40x40 update" : "")
        + (boxes <= 500 ? ", goal < 16 ms" : boxes >= 4000 ? ", goal < 60 ms" : ""));
}
BENCHMARK(BM_RepaintLayoutView)
    ->Args({ 500, 0 })
    ->Args({ 2001, 0 })
    ->Args({ 2201, 0 })
    ->Args({ 4001, 0 })
    ->Args({ 4001, 1 })
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv)) {
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
