// Encodes one 1024 x 1024 picture of 256 colours with our GIF and JPEG
// writers and with giflib and libjpeg-turbo, and reports the time per
// megapixel ("s_per_MP") and the page faults per picture of each, as a run
// of the generator encodes one picture after another into the same output
// buffer; at the end, the ratios of ours to the libraries' CPU times in
// this run.
// Goals: GIF at most 1 times giflib's time, JPEG at most 3 times
// libjpeg-turbo's.
#include "imaging/gif_image.h"
#include "imaging/gif_lzw_coder.h"
#include "imaging/jpeg_writer.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <gif_lib.h>
#include <jpeglib.h>
#include <map>
#include <random>
#include <set>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int kSide = 1024;

// A textured picture of exactly 256 colours: diagonal bands with noise.
const std::vector<uint8_t>& TestPicture()
{
    static const std::vector<uint8_t> rgb = [] {
        std::vector<uint8_t> pixels(size_t(kSide) * kSide * 3);
        std::mt19937 random(7);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const uint8_t v = uint8_t((x + y) / 8 + (random() % 24));
                uint8_t* p = &pixels[(size_t(y) * kSide + x) * 3];
                p[0] = v;
                p[1] = uint8_t(255 - v);
                p[2] = uint8_t(v * 7);
            }
        }
        return pixels;
    }();
    return rgb;
}

// The page faults of the process so far.
long PageFaults()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

void ReportPerMegapixel(benchmark::State& state, long faultsBefore)
{
    state.counters["s_per_MP"] = benchmark::Counter(double(kSide) * kSide / 1e6,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["faults"] = benchmark::Counter(double(PageFaults() - faultsBefore), benchmark::Counter::kAvgIterations);
}

void OurGif(benchmark::State& state)
{
    std::vector<uint8_t> out;
    const long faults = PageFaults();
    for (auto _ : state) {
        CGifImage image(TestPicture(), kSide, kSide);
        image.BuildPalette(nullptr, 0);
        image.ComputeColourBits();
        image.EncodeGif(out, 0, nullptr);
        benchmark::DoNotOptimize(out.data());
    }
    ReportPerMegapixel(state, faults);
}
BENCHMARK(OurGif)->Unit(benchmark::kMillisecond);

// The LZW coding alone, the part giflib does.
void OurGifLzwOnly(benchmark::State& state)
{
    CGifImage image(TestPicture(), kSide, kSide);
    image.BuildPalette(nullptr, 0);
    image.ComputeColourBits();
    std::vector<uint8_t> out;
    const long faults = PageFaults();
    for (auto _ : state) {
        out.clear();
        CGifLzwCoder().EncodeImage(image.GetColourBits(), out, image.GetIndices());
        benchmark::DoNotOptimize(out.data());
    }
    ReportPerMegapixel(state, faults);
}
BENCHMARK(OurGifLzwOnly)->Unit(benchmark::kMillisecond);

int AppendToVector(GifFileType* gif, const GifByteType* bytes, int count)
{
    auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
    out->insert(out->end(), bytes, bytes + count);
    return count;
}

// giflib codes the indices our palette gave (it makes no palette itself).
void GiflibGif(benchmark::State& state)
{
    CGifImage image(TestPicture(), kSide, kSide);
    image.BuildPalette(nullptr, 0);
    image.ComputeColourBits();
    std::vector<GifColorType> colours(256);
    for (size_t i = 0; i < image.GetPalette().GetColours().size(); ++i) {
        const COLORREF c = image.GetPalette().GetColours()[i];
        colours[i] = { GetRValue(c), GetGValue(c), GetBValue(c) };
    }
    std::vector<uint8_t> indices = image.GetIndices();
    std::vector<uint8_t> out;
    const long faults = PageFaults();
    for (auto _ : state) {
        out.clear();
        int error = 0;
        GifFileType* gif = EGifOpen(&out, AppendToVector, &error);
        ColorMapObject* map = GifMakeMapObject(256, colours.data());
        EGifPutScreenDesc(gif, kSide, kSide, 8, 0, map);
        EGifPutImageDesc(gif, 0, 0, kSide, kSide, false, nullptr);
        for (int y = 0; y < kSide; ++y) {
            EGifPutLine(gif, &indices[size_t(y) * kSide], kSide);
        }
        EGifCloseFile(gif, &error);
        GifFreeMapObject(map);
        benchmark::DoNotOptimize(out.data());
    }
    ReportPerMegapixel(state, faults);
}
BENCHMARK(GiflibGif)->Unit(benchmark::kMillisecond);

void OurJpeg(benchmark::State& state)
{
    CJpegWriter writer;
    std::vector<uint8_t> out;
    const long faults = PageFaults();
    for (auto _ : state) {
        writer.EncodeJpeg(out, TestPicture(), kSide, kSide, int(state.range(0)));
        benchmark::DoNotOptimize(out.data());
    }
    ReportPerMegapixel(state, faults);
}
BENCHMARK(OurJpeg)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// libjpeg-turbo with its accurate integer DCT, 4:4:4 and the standard tables:
// quality 90 and 97 quantise about as finely as our middle and finest pairs.
void LibjpegTurbo(benchmark::State& state)
{
    const long faults = PageFaults();
    for (auto _ : state) {
        jpeg_compress_struct cinfo;
        jpeg_error_mgr error;
        cinfo.err = jpeg_std_error(&error);
        jpeg_create_compress(&cinfo);
        unsigned char* buffer = nullptr;
        unsigned long size = 0;
        jpeg_mem_dest(&cinfo, &buffer, &size);
        cinfo.image_width = kSide;
        cinfo.image_height = kSide;
        cinfo.input_components = 3;
        cinfo.in_color_space = JCS_RGB;
        jpeg_set_defaults(&cinfo);
        jpeg_set_quality(&cinfo, int(state.range(0)), TRUE);
        for (int c = 0; c < 3; ++c) {
            cinfo.comp_info[c].h_samp_factor = 1;
            cinfo.comp_info[c].v_samp_factor = 1;
        }
        cinfo.dct_method = JDCT_ISLOW;
        jpeg_start_compress(&cinfo, TRUE);
        while (cinfo.next_scanline < cinfo.image_height) {
            JSAMPROW row = const_cast<uint8_t*>(&TestPicture()[size_t(cinfo.next_scanline) * kSide * 3]);
            jpeg_write_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_compress(&cinfo);
        jpeg_destroy_compress(&cinfo);
        benchmark::DoNotOptimize(size);
        std::free(buffer);
    }
    ReportPerMegapixel(state, faults);
}
BENCHMARK(LibjpegTurbo)->Arg(90)->Arg(97)->Unit(benchmark::kMillisecond);

// The console's lines, then the ratios of ours to the libraries' CPU times:
// a core shared with other work stretches the wall time of whichever runs
// while it is busy, not the CPU time. With repetitions, the median of each.
class CRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty()) {
                name += "/" + run.run_name.args;
            }
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // A single run's time, until its repetitions' median comes.
            if (median || (run.run_type == Run::RT_Iteration && !m_medians.count(name))) {
                m_times[name] = run.GetAdjustedCPUTime();
            }
            if (median) {
                m_medians.insert(name);
            }
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const std::pair<const char*, const char*> pairs[] = { { "OurGif", "GiflibGif" },
            { "OurGifLzwOnly", "GiflibGif" }, { "OurJpeg/1", "LibjpegTurbo/90" }, { "OurJpeg/2", "LibjpegTurbo/97" } };
        const char* goals[] = { "goal <= 1", "", "goal <= 3", "goal <= 3" };
        std::printf("CPU time, ours / theirs%s:\n", m_medians.empty() ? "" : " (medians of the repetitions)");
        for (size_t i = 0; i < std::size(pairs); ++i) {
            const auto ours = m_times.find(pairs[i].first);
            const auto theirs = m_times.find(pairs[i].second);
            if (ours != m_times.end() && theirs != m_times.end() && theirs->second > 0) {
                std::printf("%-16s / %-16s %6.2f  %s\n", pairs[i].first, pairs[i].second,
                    ours->second / theirs->second, goals[i]);
            }
        }
    }

private:
    std::map<std::string, double> m_times;
    std::set<std::string> m_medians;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
