// One repaint of the Layout Tool's view for a page of 500 boxes: the geometry
// laid out again and the tree drawn with names and depths into a wx memory
// device context. Needs a display (run it under xvfb-run); the goal is less
// than 16 ms a repaint in a Release build.
#include "layout_editor/core/layout_drawing.h"
#include "layout_editor/wx_layout_canvas.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/init.h>

#include <string>

namespace {

constexpr RECT kView { 0, 0, 1000, 800 };

// 25 rows of 19 boxes: 500 boxes under the page's root.
CLayoutBox MakePage()
{
    CLayoutBox root;
    root.m_strName = "sitemain";
    root.m_nWidth = 950;
    root.m_nHeight = 2500;
    int next = 1;
    for (int row = 0; row < 25; ++row) {
        CLayoutBox group;
        group.m_strName = "row" + std::to_string(row + 1);
        group.m_bVertical = false;
        group.m_nWidth = 950;
        group.m_nHeight = 100;
        for (int column = 0; column < 19; ++column) {
            CLayoutBox box;
            box.m_nType = 1 + (column % 29);
            box.m_strName = "box" + std::to_string(next++);
            box.m_nWidth = 50;
            box.m_nHeight = 100;
            box.m_bLocked = column % 7 == 0;
            group.m_vecChildren.push_back(box);
        }
        root.m_vecChildren.push_back(group);
    }
    root.LinkParents(nullptr);
    return root;
}

void BM_RepaintLayoutView(benchmark::State& state)
{
    CLayoutBox page = MakePage();
    // 0: boxes only; 1: with names and depths (the default style); 2: sizes too.
    CLayoutDrawStyle style;
    style.m_bShowName = state.range(0) >= 1;
    style.m_bShowDepth = state.range(0) >= 1;
    style.m_bShowSize = state.range(0) >= 2;
    const CLayoutViewColours colours;
    CLayoutFonts fonts = CLayoutFonts::Default();
    wxBitmap bitmap(kView.right, kView.bottom);
    wxMemoryDC dc(bitmap);
    std::unique_ptr<CBoxGeometry> geometry;
    for (auto _ : state) {
        geometry = BuildBoxGeometryTree(std::move(geometry), kView, page);
        CWxLayoutCanvas canvas(dc, fonts);
        canvas.FillRect(kView, 0x000000);
        DrawGeometrySubtree(
            *geometry, style, colours, { &page.m_vecChildren[3], nullptr }, canvas, false, 0, true);
    }
    state.SetLabel("ms per repaint goal < 16");
}
BENCHMARK(BM_RepaintLayoutView)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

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
