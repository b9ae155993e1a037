// Rewrites the Page View's preview file of a 200-box page, as the Refresh
// button and every Layout Tool command with "Auto" ticked do; the goal is
// well under 50 ms per rewrite in a Release tree. Then a page with 22
// pictures rewritten 1, 100 and 1,000 times by one writer, as the Page View
// does all day: the counter is the time of the last rewrites, which must
// stay under 20 ms however many came before.
#include "bench/picture_pages.h"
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

// range(0) rewrites by one writer per benchmark iteration; the counter is
// the mean of the last ten (or all, when fewer).
void RewritePreviewWithPictures(benchmark::State& state)
{
    const int rewrites = int(state.range(0));
    CProject project;
    project.m_pCurrentPage->m_root = MakePicturePage(20, 40);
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
