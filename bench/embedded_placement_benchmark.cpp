// Placing the embedded files of an imported layout or theme: n tiny records
// of different content, all named "a", into a folder that already holds n
// files of the same size. Reports the time per record ("s_per_record"),
// which stays flat as n grows when placing is linear; the benchmark also
// fits the complexity over the sizes (expect "O(N)").
#include "model/formats/embedded_files.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Eight bytes of distinct content per number.
std::vector<uint8_t> Content(int64_t number, char tag)
{
    std::vector<uint8_t> bytes(8, uint8_t(tag));
    for (int i = 0; i < 6; ++i) {
        bytes[size_t(i)] = uint8_t(number >> (8 * i));
    }
    return bytes;
}

std::string MakeScratchFolder()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/tessellon-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::abort();
    }
    return pattern;
}

void PlaceRecords(benchmark::State& state)
{
    const int64_t count = state.range(0);
    const std::string scratch = MakeScratchFolder();
    for (auto _ : state) {
        state.PauseTiming();
        const std::string folder = scratch + "/themes";
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Files the folder held before: the same size, other bytes.
        for (int64_t i = 0; i < count; ++i) {
            const std::vector<uint8_t> bytes = Content(i, 'o');
            std::ofstream(folder + "/old" + std::to_string(i) + ".gif", std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        }
        CEmbeddedFileList files(static_cast<size_t>(count));
        for (int64_t i = 0; i < count; ++i) {
            files[size_t(i)].m_strPath = "<HOME>\\pic" + std::to_string(i) + ".gif";
            files[size_t(i)].m_strName = "a";
            files[size_t(i)].m_vecBytes = Content(i, 'n');
        }
        state.ResumeTiming();
        if (!PlaceEmbeddedFiles(files, folder)) {
            state.SkipWithError("the folder could not be used");
            break;
        }
    }
    fs::remove_all(scratch);
    state.SetComplexityN(count);
    state.counters["s_per_record"] = benchmark::Counter(
        double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel("same-size records, goal: s_per_record flat");
}
BENCHMARK(PlaceRecords)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(32000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace

BENCHMARK_MAIN();
