// One printed page to the PDF-file printer at 600 dpi, from a captured window
// picture, against a floor measured in the same run: Qt's own drawing of the
// same page on a QPrinter of the same settings (the four captions, and the
// same picture drawn into the three rectangles with QPainter::drawImage,
// losslessly as the page's are), which is what a plain Qt program pays for
// it. Reports the page's time over the floor's as "ratio" and per embedded
// pixel as "ratio_per_pixel", the images each PDF embeds, their sizes, and
// the memory each took at its peak beyond what the process held before it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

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

// The picture as a plain Qt program holds it: an upright opaque image.
QImage UprightPicture(const CDibImage& dib, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    const auto* rows = static_cast<const std::uint32_t*>(dib.m_pBits);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* in = rows + static_cast<std::size_t>(height - 1 - y) * width;
        auto* out = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            out[x] = in[x] | 0xFF000000u;
    }
    return image;
}

// The page of the printing branch, drawn by Qt alone: the same captions at
// the same places in the same font and colours, the same three rectangles.
void QtOwnPage(const QString& path, const QImage& picture)
{
    QPrinter printer(QPrinter::HighResolution);
    platform::print::ConfigurePdfFile(printer, path.toStdString());
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&printer);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8.0);
    painter.setFont(QFont(font, &printer));
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    const int ascent = painter.fontMetrics().ascent();
    const auto caption = [&](int x, int y, const char* text, QColor colour) {
        painter.setPen(colour);
        painter.drawText(QPoint(x, y + ascent), QString::fromLatin1(text));
    };
    caption(450, 10, "", QColor(250, 10, 10));
    caption(40, 80, "Large Size", QColor(128, 128, 255));
    painter.drawImage(QRect(40, 160, 2400, 1800), picture);
    caption(40, 1960, "Medium Size", QColor(128, 128, 255));
    painter.drawImage(QRect(500, 2040, 1600, 1200), picture);
    caption(40, 3260, "Orignal Size", QColor(128, 128, 255));
    painter.drawImage(QRect(1000, 3400, picture.width(), picture.height()), picture);
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// The kibibytes of a line of /proc/self/status ("VmRSS", "VmHWM").
long StatusKib(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.compare(0, prefix.size(), prefix) == 0)
            return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
    return 0;
}

// Runs `step` and gives the most memory it held at once beyond what the
// process held before it, in bytes: the peak resident size is reset first.
template <typename Step> double PeakBytesOf(Step step)
{
    {
        std::ofstream reset("/proc/self/clear_refs");
        reset << "5";
    }
    const long before = StatusKib("VmRSS");
    step();
    return static_cast<double>(StatusKib("VmHWM") - before) * 1024.0;
}

// The images a PDF embeds and their pixels, from each image object's
// dictionary ("/Subtype /Image", then its /Width and /Height).
struct Embedded {
    int images = -1;
    double pixels = 0;
};

Embedded EmbeddedImages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pdf = file.readAll();
    const auto numberAfter = [&pdf](const char* key, qsizetype from) {
        const qsizetype at = pdf.indexOf(key, from);
        return at < 0 ? 0L : std::strtol(pdf.constData() + at + std::strlen(key), nullptr, 10);
    };
    Embedded embedded{0, 0};
    for (qsizetype at = pdf.indexOf("/Subtype /Image"); at >= 0; at = pdf.indexOf("/Subtype /Image", at + 1)) {
        ++embedded.images;
        embedded.pixels += static_cast<double>(numberAfter("/Width ", at)) * numberAfter("/Height ", at);
    }
    return embedded;
}

void PageToPdf(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    const QString floorPdf = dir.filePath(QStringLiteral("floor.pdf"));
    platform::print::PrinterChoice choice;
    choice.kind = platform::print::PrinterChoice::Kind::PdfFile;
    choice.outputFile = pdf.toStdString();
    choice.paper = QPageSize::A4;
    platform::print::ChosenPrinter() = choice;

    PictureView view;
    view.CapturePattern(width, height);
    const QImage picture = UprightPicture(view.Picture(), width, height);

    double pageSeconds = 0, floorSeconds = 0, pagePeak = 0, floorPeak = 0;
    for (auto _ : state) {
        Clock::time_point floorStart, floorEnd, pageStart, pageEnd;
        floorPeak = std::max(floorPeak, PeakBytesOf([&] {
                                 floorStart = Clock::now();
                                 QtOwnPage(floorPdf, picture);
                                 floorEnd = Clock::now();
                             }));
        pagePeak = std::max(pagePeak, PeakBytesOf([&] {
                                pageStart = Clock::now();
                                view.SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT, 0);
                                pageEnd = Clock::now();
                            }));
        floorSeconds += Seconds(floorStart, floorEnd);
        pageSeconds += Seconds(pageStart, pageEnd);
        state.SetIterationTime(Seconds(pageStart, pageEnd));
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["ratio"] = floorSeconds > 0 ? pageSeconds / floorSeconds : 0;
    state.counters["page_ms"] = pageSeconds / iterations * 1e3;
    state.counters["floor_ms"] = floorSeconds / iterations * 1e3;
    state.counters["pdf_bytes"] = static_cast<double>(QFileInfo(pdf).size());
    state.counters["floor_pdf_bytes"] = static_cast<double>(QFileInfo(floorPdf).size());
    const Embedded page = EmbeddedImages(pdf);
    const Embedded floor = EmbeddedImages(floorPdf);
    state.counters["images"] = page.images;
    state.counters["floor_images"] = floor.images;
    // The page must embed shrunk copies that Qt's own drawing does not (the
    // picture shrunk by AND keeps its lines), and embeds every picture as
    // bands of rows: its time per embedded pixel over the floor's.
    state.counters["ratio_per_pixel"] = page.pixels > 0 && floor.pixels > 0 && floorSeconds > 0
                                            ? (pageSeconds / page.pixels) / (floorSeconds / floor.pixels)
                                            : 0;
    state.counters["peak_mb"] = pagePeak / (1 << 20);
    state.counters["floor_peak_mb"] = floorPeak / (1 << 20);
}

BENCHMARK(PageToPdf)->Args({1920, 1080})->Args({3840, 2160})->UseManualTime()->Unit(benchmark::kMillisecond);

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
