#include "tests/support/PdfFiles.h"

#include <QFile>
#include <QProcess>
#include <cctype>
#include <cstdlib>

#include "tests/support/Scratch.h"

namespace print_test {

namespace {

constexpr int kToolMilliseconds = 120000;

std::optional<QByteArray> Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(kToolMilliseconds) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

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
    const quelmar_test::ScratchFolder folder;
    const QString base = QString::fromStdString(folder / "page");
    if (!Run(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QStringLiteral("1"),
              QStringLiteral("-singlefile"), QStringLiteral("-x"), QStringLiteral("0"), QStringLiteral("-y"),
              QStringLiteral("0"), QStringLiteral("-W"), QString::number(width), QStringLiteral("-H"),
              QString::number(height), QString::fromStdString(pdf), base}))
        return std::nullopt;
    QFile file(base + QStringLiteral(".ppm"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = file.readAll();
    // Binary PPM: "P6", width, height, maximum value, one whitespace, pixels.
    int fields[3] = {};
    qsizetype at = 2;
    for (int& field : fields) {
        while (at < data.size() && std::isspace(static_cast<unsigned char>(data[at])))
            ++at;
        const qsizetype start = at;
        while (at < data.size() && std::isdigit(static_cast<unsigned char>(data[at])))
            ++at;
        field = data.mid(start, at - start).toInt();
    }
    ++at;
    Raster raster;
    raster.width = fields[0];
    raster.height = fields[1];
    const qsizetype bytes = static_cast<qsizetype>(raster.width) * raster.height * 3;
    if (!data.startsWith("P6") || fields[2] != 255 || data.size() - at < bytes)
        return std::nullopt;
    raster.rgb.assign(data.begin() + at, data.begin() + at + bytes);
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
        if (columns.size() > 12)
            placements.push_back({columns[3].toInt(), columns[12].toInt(), columns[4].toInt()});
    }
    return placements;
}

bool Near(COLORREF a, COLORREF b, int tolerance)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

}  // namespace print_test
