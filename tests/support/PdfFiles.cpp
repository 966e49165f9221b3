/*
 * Reads PDF files back by running Poppler's command-line tools and parsing what they print or
 * write. Text queries go through Run and pick lines or columns out of its output; rasterising has
 * a tool write a picture into a scratch folder and copies its pixels into a Raster. A tool that
 * fails becomes an empty optional, string or list, so an empty image list can mean either a failed
 * run or a file that draws no images. The calls block without turning an event loop.
 */
#include "tests/support/PdfFiles.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <cstdlib>
#include <cstring>

#include "tests/support/Scratch.h"

namespace print_test {

namespace {

// Two minutes for one run of a tool, not for a whole test.
constexpr int kToolMilliseconds = 120000;

// Gives standard output only after a normal exit with status 0. A program that cannot start also
// ends in the failure branch, as waitForFinished is then false.
std::optional<QByteArray> Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(kToolMilliseconds) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        // Has an effect only when the tool is still running after the time limit; the wait that
        // follows keeps the QProcess from being destroyed with a live child.
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

// The first line that starts with the key wins, and the padding after it is trimmed: "Pages:
// 3" with the key "Pages:" gives "3".
std::optional<QString> InfoLine(const std::string& pdf, const QString& key)
{
    const auto output = Run(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf)});
    if (!output)
        return std::nullopt;
    for (const QByteArray& line : output->split('\n')) {
        if (line.startsWith(key.toUtf8()))
            return QString::fromUtf8(line.mid(key.size())).trimmed();
    }
    return std::nullopt;
}

}  // namespace

std::optional<Raster> RasterisePage(const std::string& pdf, int dpi, int width, int height)
{
    return RasteriseArea(pdf, Renderer::Splash, dpi, 0, 0, width, height);
}

std::optional<Raster> RasteriseArea(const std::string& pdf, Renderer renderer, int dpi, int x, int y, int width,
                                    int height)
{
    // Must live until the picture is loaded, since the tool's output lies in it.
    const quelmar_test::ScratchFolder folder;
    const QString base = QString::fromStdString(folder / "page");
    const bool splash = renderer == Renderer::Splash;
    // pdftoppm writes PPM unless told otherwise, while pdftocairo has to be given a format. With
    // -singlefile no page number is added to the name, so the result is exactly the base name plus
    // its extension.
    QStringList arguments;
    if (!splash)
        arguments << QStringLiteral("-png");
    arguments << QStringLiteral("-r") << QString::number(dpi) << QStringLiteral("-f") << QStringLiteral("1")
              << QStringLiteral("-singlefile") << QStringLiteral("-x") << QString::number(x) << QStringLiteral("-y")
              << QString::number(y) << QStringLiteral("-W") << QString::number(width) << QStringLiteral("-H")
              << QString::number(height) << QString::fromStdString(pdf) << base;
    if (!Run(splash ? QStringLiteral("pdftoppm") : QStringLiteral("pdftocairo"), arguments))
        return std::nullopt;
    const QImage image = QImage(base + (splash ? QStringLiteral(".ppm") : QStringLiteral(".png")))
                             .convertToFormat(QImage::Format_RGB888);
    // Also catches a tool that reported success but left no readable picture.
    if (image.isNull())
        return std::nullopt;
    Raster raster;
    // The size comes from the picture rather than the request, so the buffer and Raster::At agree
    // with what was really drawn.
    raster.width = image.width();
    raster.height = image.height();
    raster.rgb.resize(static_cast<std::size_t>(raster.width) * raster.height * 3);
    // Rows are copied one by one because QImage pads each to a multiple of four bytes: a row 5
    // pixels wide has 15 bytes of colour in a 16-byte line, and Raster::At expects no gaps.
    for (int row = 0; row < raster.height; ++row)
        std::memcpy(&raster.rgb[static_cast<std::size_t>(row) * raster.width * 3], image.constScanLine(row),
                    static_cast<std::size_t>(raster.width) * 3);
    return raster;
}

std::optional<int> PageCount(const std::string& pdf)
{
    const auto line = InfoLine(pdf, QStringLiteral("Pages:"));
    if (!line)
        return std::nullopt;
    return line->toInt();
}

std::string PageSizeLine(const std::string& pdf)
{
    return InfoLine(pdf, QStringLiteral("Page size:")).value_or(QString()).toStdString();
}

std::vector<std::string> ImagesDrawn(const std::string& pdf)
{
    std::vector<std::string> encodings;
    const auto output = Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), QString::fromStdString(pdf)});
    if (!output)
        return encodings;
    // Two heading lines, then one line per image drawn; the encoding is
    // column 9, the object column 11.
    const QList<QByteArray> lines = output->split('\n');
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QList<QByteArray> columns = lines[i].simplified().split(' ');
        // Skips the empty piece after the last newline and any line too short to hold the object
        // column.
        if (columns.size() > 10)
            encodings.push_back(columns[8].toStdString() + " " + columns[10].toStdString());
    }
    return encodings;
}

std::vector<ImagePlacement> ImagePlacements(const std::string& pdf)
{
    std::vector<ImagePlacement> placements;
    const auto output = Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), QString::fromStdString(pdf)});
    if (!output)
        return placements;
    // Two heading lines, then one line per image drawn; the width is column
    // 4, the height column 5, the pixels per inch across column 13.
    const QList<QByteArray> lines = output->split('\n');
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QList<QByteArray> columns = lines[i].simplified().split(' ');
        // The values follow ImagePlacement's field order, which is width, pixels per inch, height,
        // and not the order of the columns.
        if (columns.size() > 12)
            placements.push_back({columns[3].toInt(), columns[12].toInt(), columns[4].toInt()});
    }
    return placements;
}

// The limit is inclusive: with a tolerance of 8, channel values 200 and 208 are near, 200 and 209
// are not.
bool Near(COLORREF a, COLORREF b, int tolerance)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

}  // namespace print_test
