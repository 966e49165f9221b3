// Writing the window image as a .bmp file against the floor of one raw
// write of the same bytes to the same folder. The ratio is the counter that
// matters; both sides run in this process on the same disk.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "image/DibImage.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
    Folder()
    {
        std::string pattern = (fs::temp_directory_path() / "quelmar-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            path = pattern;
    }
    ~Folder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

// Seconds of one raw write of `bytes` into a freshly created file, the
// creation and closing outside the measurement.
double RawWriteSeconds(const std::string& path, const std::vector<char>& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const auto start = std::chrono::steady_clock::now();
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put <= 0)
            break;
        done += static_cast<std::size_t>(put);
    }
    const auto end = std::chrono::steady_clock::now();
    ::close(fd);
    return std::chrono::duration<double>(end - start).count();
}

// Seconds of WriteBitmapFile onto a file just opened by the save command's
// mode, the opening and closing outside the measurement.
double WriterSeconds(const std::string& path, CDibImage& image)
{
    CFile file;
    file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    const auto start = std::chrono::steady_clock::now();
    image.WriteBitmapFile(&file);
    const auto end = std::chrono::steady_clock::now();
    file.Abort();  // what reaches the disk at Close is the same for both sides
    return std::chrono::duration<double>(end - start).count();
}

void BM_WriteBitmapFile(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    Folder folder;
    CDibImage image;
    if (!image.Create(width, height)) {
        state.SkipWithError("no DIB section");
        return;
    }
    std::memset(image.m_pBits, 0x5A, image.m_bmi.bmiHeader.biSizeImage);
    const std::vector<char> raw(54 + image.m_bmi.bmiHeader.biSizeImage, 0x5A);
    const std::string rawPath = (folder.path / "raw.bmp").string();
    const std::string writerPath = (folder.path / "writer.bmp").string();

    // The two sides take turns at going first, so that neither always
    // follows the other's freeing of a page-cache full of file.
    double writer = 0, floor = 0;
    bool writerFirst = true;
    for (auto _ : state) {
        double w = 0, f = 0;
        if (writerFirst) {
            w = WriterSeconds(writerPath, image);
            f = RawWriteSeconds(rawPath, raw);
        } else {
            f = RawWriteSeconds(rawPath, raw);
            w = WriterSeconds(writerPath, image);
        }
        writerFirst = !writerFirst;
        writer += w;
        floor += f;
        state.SetIterationTime(w);
    }
    state.counters["floor_ms"] = benchmark::Counter(1e3 * floor / state.iterations());
    state.counters["writer_ms"] = benchmark::Counter(1e3 * writer / state.iterations());
    state.counters["ratio"] = benchmark::Counter(floor > 0 ? writer / floor : 0);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(raw.size()));
}

BENCHMARK(BM_WriteBitmapFile)->Args({1920, 1080})->Args({3840, 2160})->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
