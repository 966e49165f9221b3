// One printed page to the PDF-file printer at 600 dpi, from a captured window
// picture of 1920 × 1080, against a floor measured in the same run: deflating
// the picture's bytes once and writing them to a file, which is the least any
// PDF that carries the picture losslessly must do. Reports the page's time
// over the floor's as "ratio", and the PDF's size against the picture's bytes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>

#include "platform/print/PrinterChoice.h"
#include "view/QuelmarView.h"

namespace {

// The view without a window: printing reads only its picture.
class PictureView : public CQuelmarView {
public:
    // A picture with detail in it, so that compression has work to do.
    void CapturePattern(int width, int height)
    {
        m_dib.Create(width, height);
        auto* pixels = static_cast<BYTE*>(m_dib.m_pBits);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                BYTE* pixel = pixels + (static_cast<std::size_t>(y) * width + x) * 4;
                pixel[0] = static_cast<BYTE>(x * 255 / width);
                pixel[1] = static_cast<BYTE>(y * 255 / height);
                pixel[2] = static_cast<BYTE>((x ^ y) & 0xFF);
                pixel[3] = 0;
            }
    }
    const CDibImage& Picture() const { return m_dib; }
};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

void PageToPdf(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    const QString floorFile = dir.filePath(QStringLiteral("floor.bin"));
    platform::print::PrinterChoice choice;
    choice.kind = platform::print::PrinterChoice::Kind::PdfFile;
    choice.outputFile = pdf.toStdString();
    choice.paper = QPageSize::A4;
    platform::print::ChosenPrinter() = choice;

    PictureView view;
    view.CapturePattern(width, height);
    const QByteArray pictureBytes(static_cast<const char*>(view.Picture().m_pBits),
                                  static_cast<qsizetype>(width) * height * 4);

    double pageSeconds = 0, floorSeconds = 0;
    for (auto _ : state) {
        const auto floorStart = Clock::now();
        {
            QFile file(floorFile);
            file.open(QIODevice::WriteOnly);
            file.write(qCompress(pictureBytes));
        }
        const auto pageStart = Clock::now();
        view.SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT, 0);
        const auto pageEnd = Clock::now();
        floorSeconds += Seconds(floorStart, pageStart);
        pageSeconds += Seconds(pageStart, pageEnd);
        state.SetIterationTime(Seconds(pageStart, pageEnd));
    }
    const double pdfBytes = static_cast<double>(QFileInfo(pdf).size());
    state.counters["ratio"] = floorSeconds > 0 ? pageSeconds / floorSeconds : 0;
    state.counters["pdf_bytes"] = pdfBytes;
    state.counters["picture_bytes"] = static_cast<double>(pictureBytes.size());
    state.counters["pdf_per_picture_byte"] = pdfBytes / pictureBytes.size();
}

BENCHMARK(PageToPdf)->Args({1920, 1080})->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The page goes to a file; no system printer is asked.
    setenv("CUPS_SERVER", "/nonexistent/quelmar-bench/cups.sock", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
