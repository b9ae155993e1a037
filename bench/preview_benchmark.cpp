// Rewrites the Page View's preview file of a 200-box page, as the Refresh
// button and every Layout Tool command with "Auto" ticked do; the goal is
// well under 50 ms per rewrite in a Release tree.
#include "generator/generation_settings.h"
#include "generator/preview_page_writer.h"
#include "model/project/project.h"

#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK_MAIN();
