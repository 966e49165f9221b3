#include "platform/print/PainterDc.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/gdi/DibPixels.h"
#include "platform/gdi/Stretch.h"
#include "platform/print/ImageBands.h"

namespace platform::print {

namespace {

// The printer's default font: the desktop's sans face, small enough that a
// line of it fits the 80-pixel gaps of a page laid out in 600-dpi pixels.
constexpr double kDefaultFontPoints = 8.0;

QFont DefaultPrinterFont(QPaintDevice* device)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(kDefaultFontPoints);
    return device ? QFont(font, device) : font;
}

QColor ToQColor(COLORREF color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

constexpr std::uint32_t kOpaque = 0xFF000000u;

// The pixels of an opaque 32-bit image, for the system's stretching.
gdi::PixelRows RowsOf(const QImage& image)
{
    // Read only: the stretch never writes its source.
    gdi::PixelRows rows;
    rows.top = const_cast<std::uint8_t*>(image.constBits());
    rows.stride = image.bytesPerLine();
    rows.width = image.width();
    rows.height = image.height();
    rows.fourthByte = kOpaque;
    return rows;
}

}  // namespace

COLORREF GreyOf(COLORREF color)
{
    const int luminance = (GetRValue(color) * 299 + GetGValue(color) * 587 + GetBValue(color) * 114 + 500) / 1000;
    const BYTE grey = static_cast<BYTE>(luminance);
    return RGB(grey, grey, grey);
}

int DefaultFontPixelHeight(int dotsPerInch)
{
    QFont font = DefaultPrinterFont(nullptr);
    font.setPixelSize(static_cast<int>(std::lround(kDefaultFontPoints * dotsPerInch / 72.0)));
    return QFontMetrics(font).height();
}

PainterDc::PainterDc(Kind kind, QPainter& painter, Colours colours, double shownScale)
    : HDC__(kind), painter_(painter), colours_(colours), shownScale_(shownScale > 0 ? shownScale : 1.0),
      outputColor_(textColor)
{
}

PainterDc::~PainterDc() = default;

COLORREF PainterDc::SetTextColor(COLORREF color)
{
    outputColor_ = colours_ == Colours::Grey ? GreyOf(color) : color;
    return HDC__::SetTextColor(color);
}

BOOL PainterDc::TextOut(int x, int y, LPCTSTR text, int count)
{
    if (!text || count < 0)
        return FALSE;
    const QString string = QString::fromUtf8(text, count);
    painter_.save();
    painter_.setFont(DefaultPrinterFont(painter_.device()));
    const QFontMetrics metrics = painter_.fontMetrics();
    const QRect box(x, y, metrics.horizontalAdvance(string), metrics.height());
    // GDI's default background: opaque white behind the text's cell.
    if (!box.isEmpty())
        painter_.fillRect(box, Qt::white);
    painter_.setPen(ToQColor(outputColor_));
    painter_.drawText(QPoint(x, y + metrics.ascent()), string);
    painter_.restore();
    return TRUE;
}

bool PainterDc::HandsImagesToPdf() const
{
    const QPaintEngine* engine = painter_.paintEngine();
    return engine && engine->type() == QPaintEngine::Pdf;
}

const QImage& PainterDc::ImageOf(const void* bits, const BITMAPINFO* info)
{
    if (bits == imageBits_ && std::memcmp(&info->bmiHeader, &imageHeader_, sizeof imageHeader_) == 0)
        return image_;
    const gdi::PixelRows rows = gdi::DibRows(info, bits);
    imageBits_ = bits;
    imageHeader_ = info->bmiHeader;
    if (colours_ == Colours::AsGiven && HandsImagesToPdf()) {
        // A PDF takes an opaque image's colours and never reads its fourth
        // byte: the DIB's own memory goes to it as it stands, rows in memory
        // order, and is turned upright where it is drawn. The page holds no
        // copy of the picture, and the printer embeds it once however often
        // it is drawn. It goes as bands, each a view of the DIB's rows that
        // lives as long as the picture is drawn, so that the printer encodes
        // a band at a time and embeds each band once.
        imageInMemoryOrder_ = info->bmiHeader.biHeight > 0;
        const qsizetype stride = static_cast<qsizetype>(rows.width) * 4;
        const auto* memory = static_cast<const uchar*>(bits);
        image_ = QImage(memory, rows.width, rows.height, stride, QImage::Format_RGB32);
        bands_ = BandsOf(rows.width, rows.height);
        bandImages_.clear();
        for (const ImageBand& band : bands_)
            bandImages_.emplace_back(memory + band.first * stride, rows.width, band.rows, stride, QImage::Format_RGB32);
        return image_;
    }
    imageInMemoryOrder_ = false;
    bands_.clear();
    bandImages_.clear();
    QImage image(rows.width, rows.height, QImage::Format_RGB32);
    for (int y = 0; y < rows.height; ++y)
        gdi::CopyRow(reinterpret_cast<std::uint32_t*>(image.scanLine(y)), rows.Row(y), rows.width, rows.fourthByte,
                     kOpaque);
    if (colours_ == Colours::Grey) {
        // The same grey as the text's, pixel by pixel.
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const COLORREF grey = GreyOf(RGB(qRed(row[x]), qGreen(row[x]), qBlue(row[x])));
                row[x] = qRgb(GetRValue(grey), GetGValue(grey), GetBValue(grey));
            }
        }
    }
    image_ = image;
    return image_;
}

QSize PainterDc::ShownSize(const QRect& rectangle) const
{
    const QRectF onDevice = painter_.deviceTransform().mapRect(QRectF(rectangle));
    return QSize(std::max(1, qRound(onDevice.width() * shownScale_)),
                 std::max(1, qRound(onDevice.height() * shownScale_)));
}

int PainterDc::StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                             int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop)
{
    if (rop != SRCCOPY || usage != DIB_RGB_COLORS || !bits || !info || !gdi::IsSupportedDibHeader(info->bmiHeader) ||
        destWidth == 0 || destHeight == 0 || srcWidth == 0 || srcHeight == 0)
        return 0;
    const QImage& image = ImageOf(bits, info);
    // The picture's own rows, top row first, whichever way the image holds them.
    const gdi::PixelRows pictureRows = imageInMemoryOrder_ ? gdi::DibRows(info, bits) : RowsOf(image);
    // A bottom-up DIB counts its source rows from the bottom of the picture.
    const int sourceTop = info->bmiHeader.biHeight > 0 ? image.height() - ySrc - srcHeight : ySrc;
    const QRect source = QRect(xSrc, sourceTop, srcWidth, srcHeight).normalized();
    const QRect target(std::min(xDest, xDest + destWidth), std::min(yDest, yDest + destHeight), std::abs(destWidth),
                       std::abs(destHeight));
    // A negative extent on one side only mirrors the picture along that axis.
    const bool mirrorX = (destWidth < 0) != (srcWidth < 0);
    const bool mirrorY = (destHeight < 0) != (srcHeight < 0);

    // Where the picture ends up with fewer pixels than it has, it is shrunk
    // to those pixels here, combining the ones that fall together by AND; the
    // painter would only pick some of them and drop the rest (a wire picture
    // falls apart into dots).
    const QSize shown = ShownSize(target);
    const Shrink shrink{source,
                        QSize(std::min(shown.width(), source.width()), std::min(shown.height(), source.height())),
                        mirrorX, mirrorY};
    const bool shrunk = shrink.kept != source.size() || mirrorX || mirrorY;
    painter_.save();
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The pixels go to the printer as they are, not as a lossy JPEG.
    painter_.setRenderHint(QPainter::LosslessImageRendering, true);
    if (shrunk && HandsImagesToPdf()) {
        // Made and encoded a band at a time: the whole shrunk copy and its
        // encoding are never held at once.
        for (const ImageBand& band : BandsOf(shrink.kept.width(), shrink.kept.height()))
            painter_.drawImage(BandPlace(target, shrink.kept.height(), band), ShrunkBand(pictureRows, shrink, band));
    } else if (shrunk) {
        painter_.drawImage(target, ShrunkBand(pictureRows, shrink, {0, shrink.kept.height()}));
    } else if (!bandImages_.empty() && source == image.rect()) {
        // The rows in memory order: bottom row first where the DIB runs so,
        // drawn upside down into the target turned over.
        if (imageInMemoryOrder_) {
            painter_.translate(0, 2 * target.y() + target.height());
            painter_.scale(1, -1);
        }
        for (std::size_t i = 0; i < bands_.size(); ++i)
            painter_.drawImage(BandPlace(target, image.height(), bands_[i]), bandImages_[i]);
    } else if (imageInMemoryOrder_) {
        painter_.translate(0, 2 * target.y() + target.height());
        painter_.scale(1, -1);
        const QRect fromBottom(source.x(), image.height() - source.y() - source.height(), source.width(),
                               source.height());
        painter_.drawImage(target, image, fromBottom);
    } else {
        painter_.drawImage(target, image, source);
    }
    painter_.restore();
    return std::abs(srcHeight);
}

}  // namespace platform::print
