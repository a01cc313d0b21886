// Times the registered library through COM. Figures are also given in units of one BSTR allocation and release,
// measured in the same run, so that they compare across machines.

#include "cases.h"
#include "host/site.h"

#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace folvane::bench {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr long kSmall = 2000;
constexpr long kLarge = 32000;
// The cost per object may rise by half from the small to the large content. Work linear in the
// number of objects gives about 1; quadratic work would give about 32000 / 2000 = 16.
constexpr double kMostGrowth = 1.5;

/// Runs `work` for about a second, at least five times, after one run that warms the caches.
template <class Work>
double MedianNanoseconds(Work work)
{
    work();
    std::vector<double> times;
    // The size test keeps slow work going past the second: runs of 400 ms still give five samples,
    // in about two seconds.
    for (const auto end = Clock::now() + 1s; times.size() < 5 || Clock::now() < end;) {
        const auto start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count());
    }
    std::ranges::sort(times);
    // An even number of samples gives the upper of the two middle ones: with six, the fourth.
    return times[times.size() / 2];
}

double UnitNanoseconds()
{
    // One pair is too short to time on its own, so each sample times 100,000 pairs and the median
    // is divided by that count.
    constexpr int kRounds = 100'000;
    return MedianNanoseconds([] {
               for (int round = 0; round < kRounds; ++round)
                   SysFreeString(SysAllocString(L"Hello world"));
           }) /
           kRounds;
}

/// One request. Returns the bytes of markup.
size_t Serve(const Case& benchCase, IUnknown* content)
{
    // The length is in bytes, two for each UTF-16 code unit, and a null BSTR counts as 0.
    return SysStringByteLen(Get(benchCase.makeRenderer(), &IReportRenderBase::Render, content).Get());
}

struct Result {
    const char* name;
    long objects;
    double nanosecondsPerObject;
    size_t bytesPerObject;
};

Result Measure(const Case& benchCase, long objects)
{
    // The content is made once, outside the timed work, whereas Serve makes a new renderer in each
    // run.
    const ComPtr<IUnknown> content = benchCase.makeContent(objects);
    size_t bytes = 0;
    const double time = MedianNanoseconds([&] { bytes = Serve(benchCase, content.Get()); });
    return {benchCase.name, objects, time / objects, bytes / objects};
}

PROCESS_MEMORY_COUNTERS Memory()
{
    PROCESS_MEMORY_COUNTERS memory{};
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof(memory));
    return memory;
}

/// The system keeps one peak for the whole process, so this comes before everything else.
void PrintPeakMemory(const Case& benchCase)
{
    // A first small request brings in what the process loads just once, so that it doesn't count
    // as growth of the large one.
    Serve(benchCase, benchCase.makeContent(kSmall).Get());
    const ComPtr<IUnknown> content = benchCase.makeContent(kLarge);
    // Read once the large content exists, so that the growth covers the rendering and not the
    // content. A growth of 30 MB for 10 MB of markup prints as 3.0 times.
    const double before = Memory().WorkingSetSize;
    const double bytes = Serve(benchCase, content.Get());
    const double growth = Memory().PeakWorkingSetSize - before;
    std::printf("Peak memory: %.1f MB for %.1f MB of markup, %.1f times (aim: at most 4)\n", growth / 1e6, bytes / 1e6,
                growth / bytes);
}

/// Playing the metafile, scaling it and writing the PNG file dominate; the markup is a few lines.
void PrintChartTime(const std::filesystem::path& folder)
{
    constexpr SIZE kPixels = {1000, 700};
    std::filesystem::create_directories(folder);
    const ComPtr<IUnknown> page = ChartPage(kPixels);
    const double time = MedianNanoseconds([&] {
        const auto renderer = PageRenderer();
        sample::Put(renderer, &IReportContentRenderer::put_ImageOutputDirectory, folder.native() + L"\\");
        Get(renderer, &IReportRenderBase::Render, page.Get());
    });
    // This deletes the folder with everything in it, so a caller must pass one that holds nothing
    // else.
    std::filesystem::remove_all(folder);
    std::printf("A %ld by %ld metafile chart: %.1f ms\n", kPixels.cx, kPixels.cy, time / 1e6);
}

double ObjectsPerSecond(const Case& benchCase, int threadCount)
{
    // Each thread gets its own content, built before the clock starts.
    std::vector<ComPtr<IUnknown>> contents;
    for (int index = 0; index < threadCount; ++index)
        contents.push_back(benchCase.makeContent(kSmall));

    std::atomic<long> requests = 0;
    const auto start = Clock::now();
    std::vector<std::thread> threads;
    for (const ComPtr<IUnknown>& content : contents) {
        threads.emplace_back([&] {
            CheckHResult(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
            // A request counts once it is complete, and one begun just before the two seconds are
            // up still runs to its end.
            for (; Clock::now() < start + 2s; ++requests)
                Serve(benchCase, content.Get());
            CoUninitialize();
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // The divisor is the real elapsed time because the last requests overrun: 500 requests in 2.5
    // s give 500 * 2000 / 2.5 = 400,000.
    return static_cast<double>(requests) * kSmall / std::chrono::duration<double>(Clock::now() - start).count();
}

// A limit of 0 leaves the verdict out, as for a case without a target. A value equal to the limit
// is met, and a miss is printed without stopping the run.
void PrintRow(const Result& result, double unit, const char* limitName, double value, double limit)
{
    std::printf("%-14s %8ld %10.0f %7.1f %13zu", result.name, result.objects, result.nanosecondsPerObject,
                result.nanosecondsPerObject / unit, result.bytesPerObject);
    if (limit > 0)
        std::printf("   %s %.2f, at most %g: %s", limitName, value, limit, value <= limit ? "met" : "MISSED");
    std::printf("\n");
}

void WriteJson(const std::filesystem::path& path, double unit, const std::vector<Result>& results)
{
    std::ofstream json;
    // Set before open, so that a file that can't be opened throws, as does a failed write.
    json.exceptions(std::ios::failbit | std::ios::badbit);
    json.open(path, std::ios::binary);
    json << "{\"unit_ns\": " << unit << ", \"cases\": [";
    for (const Result& result : results) {
        // Only the first result starts without a comma. Names are written unescaped, so they must
        // hold no quotes or backslashes.
        json << (&result == results.data() ? "\n" : ",\n") << "  {\"name\": \"" << result.name
             << "\", \"objects\": " << result.objects
             << ", \"ns_per_object\": " << std::lround(result.nanosecondsPerObject)
             << ", \"bytes_per_object\": " << result.bytesPerObject << '}';
    }
    json << "\n]}\n";
    json.close();
}

// The unit is measured before the cases because each row is divided by it. The JSON file is
// written before the chart and thread measurements, so a failure in those leaves it complete.
void Run(const std::filesystem::path& jsonPath)
{
    const Case& plainPage = Cases().front();
    PrintPeakMemory(plainPage);

    const double unit = UnitNanoseconds();
    std::printf("One unit, a SysAllocString and a SysFreeString: %.1f ns\n\n", unit);
    std::printf("%-14s %8s %10s %7s %13s\n", "case", "objects", "ns/object", "units", "bytes/object");
    std::vector<Result> results;
    for (const Case& benchCase : Cases()) {
        const Result small = Measure(benchCase, kSmall);
        PrintRow(small, unit, "units", small.nanosecondsPerObject / unit, benchCase.targetUnits);
        const Result large = Measure(benchCase, kLarge);
        PrintRow(large, unit, "growth", large.nanosecondsPerObject / small.nanosecondsPerObject, kMostGrowth);
        results.insert(results.end(), {small, large});
    }
    WriteJson(jsonPath, unit, results);

    std::printf("\n");
    PrintChartTime(jsonPath.parent_path() / L"bench-pictures");
    for (const int threads : {1, 8})
        std::printf("%s on %d thread(s): %.0f objects a second\n", plainPage.name, threads,
                    ObjectsPerSecond(plainPage, threads));
}

} // namespace

} // namespace folvane::bench

int wmain(int argumentCount, wchar_t** arguments)
{
    return folvane::sample::RunHost(argumentCount, arguments, folvane::bench::Run);
}
