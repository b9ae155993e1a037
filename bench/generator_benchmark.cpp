// Generates a two-page site of 500 to 32,000 boxes (with a shared style
// sheet and with the styles in the pages) and reports how the time grows
// with the number of boxes; Google Benchmark fits the growth ("BigO").
// Then sites of 20 and 200 pages with 22 boxes with pictures each, most of
// them the same on several pages as on a real site, timed per picture, with
// the pictures the run wrote into the image folder beside those it kept
// (the goals: a 20-page site under 150 ms, the time per picture flat, and
// no picture written that is not kept); and the
// peak memory of a 32,000-box site with box backgrounds (the goal: under
// 200 MiB; run that one alone, --benchmark_filter=PeakMemory, as the peak
// is the process's).
#include "bench/picture_pages.h"
#include "generator/generation_settings.h"
#include "generator/site_generator.h"
#include "model/project/project.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <memory>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Rows of eight boxes with spaces, colours and fonts under a vertical root,
// every fourth row a group of its own, so names, wrappers and rules are of
// the kinds a real page has.
CLayoutBox MakePageTree(int boxes, const std::string& prefix)
{
    CLayoutBox root;
    root.m_strName = "sitemain";
    root.m_nWidth = 960;
    root.m_nHeight = 100;
    root.m_bVertical = true;
    int made = 1;
    for (int row = 0; made < boxes; ++row) {
        CLayoutBox line;
        line.m_strName = prefix + "row" + std::to_string(row);
        line.m_nWidth = 960;
        line.m_nHeight = 40;
        line.m_bVertical = false;
        ++made;
        for (int i = 0; i < 8 && made < boxes; ++i, ++made) {
            CLayoutBox box;
            box.m_strName = prefix + "b" + std::to_string(row) + "_" + std::to_string(i);
            box.m_nWidth = 110;
            box.m_nHeight = 36;
            box.m_rcSpace = RECT { 2, 2, 2, 0 };
            box.m_background.m_nKind = 1;
            box.m_background.m_clrColor = COLORREF(0x102030 + i);
            box.m_font.m_strFamily = "Verdana";
            box.m_font.m_fSize = 12;
            box.m_strCustomCss = "#<%NAME%> p {margin:0;}\r\n";
            line.m_vecChildren.push_back(box);
        }
        root.m_vecChildren.push_back(line);
    }
    root.LinkParents(nullptr);
    return root;
}

void GenerateSite(benchmark::State& state, bool styleSheet)
{
    const int boxes = int(state.range(0));
    char folderTemplate[] = "/tmp/tessellon-bench-XXXXXX";
    const std::string folder = mkdtemp(folderTemplate);
    CProject project;
    project.m_strOutputFolder = folder + "/out";
    project.m_bHaveCssFile = styleSheet;
    project.m_strCssFile = "style.css";
    project.m_nImageFolderMode = 0;
    project.m_bCleanOutputFolder = false;
    while (project.GetPageCount() < 2) {
        project.AddPage();
    }
    // Half the rules are the same on both pages and go to the style sheet.
    project.GetPage(0)->m_strFileName = "index.html";
    project.GetPage(0)->m_root = MakePageTree(boxes / 2, "");
    project.GetPage(1)->m_strFileName = "other.html";
    project.GetPage(1)->m_root = MakePageTree(boxes / 2, boxes % 4 ? "" : "p2");
    for (auto _ : state) {
        CSiteGenerator generator(&project, CGenerationSettings {}, nullptr);
        benchmark::DoNotOptimize(generator.Generate(false));
    }
    state.SetComplexityN(boxes);
    std::filesystem::remove_all(folder);
}

void BoxCounts(benchmark::internal::Benchmark* benchmark)
{
    for (int boxes = 500; boxes <= 32000; boxes *= 2) {
        benchmark->Arg(boxes);
    }
}

// A site in a fresh folder under /tmp: a style sheet, the pictures in an
// image folder, at least the given number of pages. The folder's path.
std::string SetUpSite(CProject& project, int pages)
{
    char folderTemplate[] = "/tmp/tessellon-bench-XXXXXX";
    const std::string folder = mkdtemp(folderTemplate);
    project.m_strOutputFolder = folder + "/out";
    project.m_bHaveCssFile = true;
    project.m_strCssFile = "style.css";
    project.m_nImageFolderMode = 1;
    project.m_strImageFolder = "pictures";
    // Nothing under /tmp is cleared: each run starts from an empty folder.
    project.m_bCleanOutputFolder = false;
    while (project.GetPageCount() < pages) {
        project.AddPage();
    }
    for (int i = 0; i < pages; ++i) {
        project.GetPage(i)->m_strFileName = "page" + std::to_string(i) + ".html";
    }
    return folder;
}

// The files a run writes into a folder (created or moved in, the writers'
// hidden temporaries left out), as the file system reports them.
class CWrittenFiles
{
public:
    explicit CWrittenFiles(const std::string& folder)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        inotify_add_watch(m_fd, folder.c_str(), IN_CREATE | IN_MOVED_TO);
    }
    ~CWrittenFiles() { close(m_fd); }
    CWrittenFiles(const CWrittenFiles&) = delete;
    CWrittenFiles& operator=(const CWrittenFiles&) = delete;

    int Count()
    {
        alignas(inotify_event) char buffer[64 * 1024];
        int written = 0;
        ssize_t length;
        while ((length = read(m_fd, buffer, sizeof buffer)) > 0) {
            for (char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                written += event->len > 0 && event->name[0] != '.';
                at += sizeof(inotify_event) + event->len;
            }
        }
        return written;
    }

private:
    int m_fd;
};

void GenerateSiteWithPictures(benchmark::State& state)
{
    const int pages = int(state.range(0));
    CProject project;
    const std::string folder = SetUpSite(project, pages);
    // The colours repeat every four pages, so three pictures in four equal
    // one written before.
    for (int i = 0; i < pages; ++i) {
        project.GetPage(i)->m_root = MakePicturePage((i % 4) * 20, (i % 4) * 20);
    }
    const int pictures = pages * 22;
    const std::string images = project.m_strOutputFolder + "/" + project.m_strImageFolder;
    int written = 0;
    int kept = 0;
    for (auto _ : state) {
        // Each run starts from an empty output folder.
        state.PauseTiming();
        std::filesystem::remove_all(project.m_strOutputFolder);
        std::filesystem::create_directories(images);
        auto watch = std::make_unique<CWrittenFiles>(images);
        state.ResumeTiming();
        CSiteGenerator generator(&project, CGenerationSettings {}, nullptr);
        benchmark::DoNotOptimize(generator.Generate(false));
        state.PauseTiming();
        written += watch->Count();
        kept += int(std::distance(std::filesystem::directory_iterator(images), {}));
        state.ResumeTiming();
    }
    state.counters["us_per_picture"] = benchmark::Counter(
        double(pictures) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["files_written"] = benchmark::Counter(double(written), benchmark::Counter::kAvgIterations);
    state.counters["files_kept"] = benchmark::Counter(double(kept), benchmark::Counter::kAvgIterations);
    state.SetLabel(std::to_string(pictures) + " boxes with pictures"
        + (pages == 20 ? ", goal < 150 ms" : ", goal: the same time per picture") + ", goal: written == kept");
    std::filesystem::remove_all(folder);
}
BENCHMARK(GenerateSiteWithPictures)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

// One run of a two-page site of 32,000 boxes with gradient backgrounds; the
// counter is the process's peak resident memory.
void PeakMemory(benchmark::State& state)
{
    CProject project;
    const std::string folder = SetUpSite(project, 2);
    for (int i = 0; i < 2; ++i) {
        project.GetPage(i)->m_root = MakePageTree(16000, i ? "p2" : "");
    }
    for (auto _ : state) {
        CSiteGenerator generator(&project, CGenerationSettings {}, nullptr);
        benchmark::DoNotOptimize(generator.Generate(false));
    }
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MiB"] = double(usage.ru_maxrss) / 1024.0;
    state.SetLabel("32,000 boxes, goal < 200 MiB peak");
    std::filesystem::remove_all(folder);
}
BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(GenerateSite, WithStyleSheet, true)
    ->Apply(BoxCounts)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(GenerateSite, StylesInThePages, false)
    ->Apply(BoxCounts)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
