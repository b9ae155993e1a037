// Rewrites the Page View's preview file of a 200-box page, as the Refresh
// button and every Layout Tool command with "Auto" ticked do; the goal is
// well under 50 ms per rewrite in a Release tree. Then a page with 22
// pictures rewritten 1, 100 and 1,000 times by one writer, as the Page View
// does all day: the counter is the time of the last rewrites, which must
// stay under 20 ms however many came before.
#include "generator/generation_settings.h"
#include "generator/preview_page_writer.h"
#include "model/project/project.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

// Rows of eight coloured boxes with spaces and fonts under a vertical root.
CLayoutBox MakePageTree(int boxes)
{
    CLayoutBox root;
    root.m_strName = "sitemain";
    root.m_nWidth = 960;
    root.m_nHeight = 100;
    root.m_bVertical = true;
    int made = 1;
    for (int row = 0; made < boxes; ++row) {
        CLayoutBox line;
        line.m_strName = "row" + std::to_string(row);
        line.m_nWidth = 960;
        line.m_nHeight = 40;
        line.m_bVertical = false;
        ++made;
        for (int i = 0; i < 8 && made < boxes; ++i, ++made) {
            CLayoutBox box;
            box.m_strName = "b" + std::to_string(row) + "_" + std::to_string(i);
            box.m_nWidth = 110;
            box.m_nHeight = 36;
            box.m_rcSpace = RECT { 2, 2, 2, 0 };
            box.m_background.m_nKind = 1;
            box.m_background.m_clrColor = COLORREF(0x102030 + i);
            box.m_font.m_strFamily = "Verdana";
            box.m_font.m_fSize = 12;
            line.m_vecChildren.push_back(box);
        }
        root.m_vecChildren.push_back(line);
    }
    root.LinkParents(nullptr);
    return root;
}

void RewritePreview(benchmark::State& state)
{
    CProject project;
    project.m_pCurrentPage->m_root = MakePageTree(int(state.range(0)));
    CPreviewPageWriter writer(&project, CGenerationSettings {});
    for (auto _ : state) {
        if (!writer.WritePreviewPage())
            state.SkipWithError(writer.m_strError.c_str());
    }
}

BENCHMARK(RewritePreview)->Arg(200)->Unit(benchmark::kMillisecond);

// 11 gradient boxes and 11 decorated boxes.
CLayoutBox MakePicturePage()
{
    CLayoutBox root;
    root.m_strName = "sitemain";
    root.m_nWidth = 760;
    root.m_nHeight = 140;
    root.m_bVertical = true;
    for (int row = 0; row < 2; ++row) {
        CLayoutBox line;
        line.m_strName = "row" + std::to_string(row);
        line.m_nWidth = 760;
        line.m_nHeight = 64;
        line.m_bVertical = false;
        for (int i = 0; i < 11; ++i) {
            CLayoutBox box;
            box.m_strName = "p" + std::to_string(row) + "_" + std::to_string(i);
            box.m_nWidth = 60;
            box.m_nHeight = 64;
            box.m_rcSpace = RECT { 3, 0, 3, 0 };
            if (row == 0) {
                box.m_background.m_nKind = 2;
                box.m_background.m_nGradientType = i;
                box.m_background.m_clrGradient1 = RGB(240, 30, 20 + i);
                box.m_background.m_clrGradient2 = RGB(10, 200 - i, 230);
                box.m_background.m_clrGradient3 = RGB(120, 250, 5);
            } else {
                box.m_background.m_nKind = 4;
                box.m_background.m_nDecoration = i;
                box.m_background.m_clrDecorationBack = RGB(250, 230, 40 + i);
                box.m_background.m_clrDecoration1 = RGB(20, 60, 200);
            }
            line.m_vecChildren.push_back(box);
        }
        root.m_vecChildren.push_back(line);
    }
    root.LinkParents(nullptr);
    return root;
}

// range(0) rewrites by one writer per benchmark iteration; the counter is
// the mean of the last ten (or all, when fewer).
void RewritePreviewWithPictures(benchmark::State& state)
{
    const int rewrites = int(state.range(0));
    CProject project;
    project.m_pCurrentPage->m_root = MakePicturePage();
    double lastSeconds = 0;
    int lastCount = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        CPreviewPageWriter writer(&project, CGenerationSettings {});
        if (rewrites <= 10) {
            lastSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            ++lastCount;
        }
        for (int i = 1; i < rewrites; ++i) {
            start = std::chrono::steady_clock::now();
            if (!writer.WritePreviewPage()) {
                state.SkipWithError(writer.m_strError.c_str());
                return;
            }
            if (i >= rewrites - 10) {
                lastSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                ++lastCount;
            }
        }
    }
    if (lastCount > 0) {
        state.counters["ms_last_rewrites"] = lastSeconds * 1000 / lastCount;
    }
    state.SetLabel(std::to_string(rewrites) + " rewrites (the first by the constructor), goal < 20 ms each");
}
BENCHMARK(RewritePreviewWithPictures)
    ->Arg(1)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
