// The .bmp writer: its four writes, the file's exact bytes, and files that
// readers we did not write decode to the pixels that were captured.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "image/DibImage.h"
#include "tests/support/Scratch.h"
#include "tests/support/SurfaceWindow.h"
#include "tests/support/Unavailable.h"

namespace {

using quelmar_test::ReadBytes;
using quelmar_test::ScratchFolder;
using quelmar_test::SurfaceWindow;
using quelmar_test::WindowObject;

// A file that keeps each write instead of sending it to the system.
class RecordingFile : public CFile {
public:
    void Write(const void* lpBuf, UINT nCount) override
    {
        const auto* bytes = static_cast<const unsigned char*>(lpBuf);
        writes.emplace_back(bytes, bytes + nCount);
    }
    std::vector<unsigned char> All() const
    {
        std::vector<unsigned char> all;
        for (const auto& w : writes)
            all.insert(all.end(), w.begin(), w.end());
        return all;
    }
    std::vector<std::vector<unsigned char>> writes;
};

std::vector<unsigned char> Le32(std::uint32_t v)
{
    return {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v >> 16),
            static_cast<unsigned char>(v >> 24)};
}

// The 54 header bytes for a 32-bit image of the given header values.
std::vector<unsigned char> Headers(std::uint32_t fileSize, std::uint32_t infoSize, std::int32_t width,
                                   std::int32_t height, std::uint16_t planes, std::uint16_t bits,
                                   std::uint32_t sizeImage)
{
    std::vector<unsigned char> h = {'B', 'M'};
    auto put = [&h](const std::vector<unsigned char>& b) { h.insert(h.end(), b.begin(), b.end()); };
    put(Le32(fileSize));
    put({0, 0, 0, 0});
    put(Le32(54));
    put(Le32(infoSize));
    put(Le32(static_cast<std::uint32_t>(width)));
    put(Le32(static_cast<std::uint32_t>(height)));
    put({static_cast<unsigned char>(planes), 0, static_cast<unsigned char>(bits), 0});
    put(Le32(0));
    put(Le32(sizeImage));
    put(std::vector<unsigned char>(16, 0));
    return h;
}

// A 2 × 2 image captured from a window: top row (1,2,3) (4,5,6), bottom row
// (7,8,9) (10,11,12) as red, green, blue.
void Capture2x2(CDibImage& image)
{
    SurfaceWindow window(2, 2);
    QImage shown(2, 2, QImage::Format_RGB32);
    shown.setPixel(0, 0, qRgb(1, 2, 3));
    shown.setPixel(1, 0, qRgb(4, 5, 6));
    shown.setPixel(0, 1, qRgb(7, 8, 9));
    shown.setPixel(1, 1, qRgb(10, 11, 12));
    window.hwnd.surface.Adopt(shown.mirrored());  // the surface runs bottom row first
    WindowObject wnd(&window.hwnd);
    CClientDC dc(&wnd);
    ASSERT_TRUE(image.Create(2, 2));
    image.Capture(&dc, {0, 0, 2, 2});
}

TEST(BitmapFile, ColorTableEntriesByBitCount)
{
    const std::pair<int, int> cases[] = {{0, 0}, {1, 2}, {4, 16}, {8, 256}, {16, 0}, {24, 0}, {32, 0}};
    for (const auto& [bits, entries] : cases)
        EXPECT_EQ(CDibImage::ColorTableEntries(bits), entries) << bits;
}

TEST(BitmapFile, A2x2ImageIsThe70ByteFileInFourWrites)
{
    CDibImage image;
    Capture2x2(image);
    RecordingFile file;
    image.WriteBitmapFile(&file);

    ASSERT_EQ(file.writes.size(), 4u);
    EXPECT_EQ(file.writes[0].size(), 14u);
    EXPECT_EQ(file.writes[1].size(), 40u);
    EXPECT_EQ(file.writes[2].size(), 0u);
    EXPECT_EQ(file.writes[3].size(), 16u);

    std::vector<unsigned char> expected = Headers(70, 40, 2, 2, 1, 32, 16);
    const std::vector<unsigned char> pixels = {9, 8, 7, 255, 12, 11, 10, 255, 3, 2, 1, 255, 6, 5, 4, 255};
    expected.insert(expected.end(), pixels.begin(), pixels.end());
    EXPECT_EQ(file.All(), expected);
}

TEST(BitmapFile, ImagesWithoutPixelsGiveThe54ByteHeaders)
{
    struct Case {
        const char* what;
        int width, height;  // for Create; both 0 and not created: the empty image
        bool create;
        std::vector<unsigned char> expected;
    };
    const Case cases[] = {
        {"empty", 0, 0, false, Headers(54, 0, 0, 0, 0, 0, 0)},
        {"zero width", 0, 7, true, Headers(54, 40, 0, 7, 1, 32, 0)},
        {"zero height", 9, 0, true, Headers(54, 40, 9, 0, 1, 32, 0)},
    };
    for (const Case& c : cases) {
        CDibImage image;
        if (c.create) {
            EXPECT_FALSE(image.Create(c.width, c.height)) << c.what;
        }
        RecordingFile file;
        image.WriteBitmapFile(&file);
        EXPECT_EQ(file.writes.size(), 4u) << c.what;
        EXPECT_EQ(file.All(), c.expected) << c.what;
    }
}

TEST(BitmapFile, AHeaderThatAnnouncesPixelsNoMemoryHoldsRaisesBeforeWriting)
{
    CDibImage image;
    ASSERT_FALSE(image.Create(65536, 8192));  // 2^31 bytes: no section
    image.m_bmi.bmiHeader.biSizeImage = 16;   // and a header that announces bytes
    RecordingFile file;
    try {
        image.WriteBitmapFile(&file);
        ADD_FAILURE() << "no exception";
    } catch (CFileException* e) {
        EXPECT_NE(e->m_cause, CFileException::none);
        e->Delete();
    }
    EXPECT_TRUE(file.writes.empty());
}

// A file that keeps how many bytes each write asks for, and reads none of them.
class CountingFile : public CFile {
public:
    void Write(const void*, UINT nCount) override { counts.push_back(nCount); }
    std::vector<UINT> counts;
};

TEST(BitmapFile, NoWriteAsksForMoreBytesThanThePixelMemoryHolds)
{
    struct Case {
        const char* what;
        int width, height;
        DWORD announced;  // a byte count put in the header after Create; 0 leaves Create's
        UINT held;        // the most pixel bytes an image of that size can hold
        bool written;     // the file is written whole
    };
    const Case cases[] = {
        {"a negative height", 10, -10, 0, 10 * 10 * 4, false},
        {"a byte count larger than the section", 2, 2, 1u << 20, 2 * 2 * 4, false},
        {"the byte count Create gives", 2, 2, 0, 2 * 2 * 4, true},
    };
    for (const Case& c : cases) {
        CDibImage image;
        image.Create(c.width, c.height);
        if (c.announced)
            image.m_bmi.bmiHeader.biSizeImage = c.announced;
        CountingFile file;
        bool raised = false;
        try {
            image.WriteBitmapFile(&file);
        } catch (CFileException* e) {
            raised = true;
            e->Delete();
        }
        if (file.counts.size() >= 4) {  // the fourth write is the pixel bits
            EXPECT_LE(file.counts[3], c.held) << c.what;
        }
        EXPECT_EQ(raised, !c.written) << c.what;
        EXPECT_EQ(file.counts.size(), c.written ? 4u : 0u) << c.what << ": a file is written whole or not at all";
    }
}

TEST(BitmapFile, AWrittenFileDecodesInQtsReaderToTheCapturedPixels)
{
    ScratchFolder folder;
    CDibImage image;
    Capture2x2(image);
    const std::string path = folder / "two.bmp";
    {
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
        image.WriteBitmapFile(&file);
        file.Close();
    }
    EXPECT_EQ(ReadBytes(path).size(), 70u);
    QImage decoded(QString::fromStdString(path), "BMP");
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.size(), QSize(2, 2));
    EXPECT_EQ(decoded.pixel(0, 0) & 0xFFFFFF, qRgb(1, 2, 3) & 0xFFFFFF);
    EXPECT_EQ(decoded.pixel(1, 0) & 0xFFFFFF, qRgb(4, 5, 6) & 0xFFFFFF);
    EXPECT_EQ(decoded.pixel(0, 1) & 0xFFFFFF, qRgb(7, 8, 9) & 0xFFFFFF);
    EXPECT_EQ(decoded.pixel(1, 1) & 0xFFFFFF, qRgb(10, 11, 12) & 0xFFFFFF);
}

TEST(BitmapFile, ImageMagickReadsTheFileWithoutComplaint)
{
    if (std::system("command -v convert >/dev/null 2>&1") != 0)
        SKIP_OR_FAIL_IN_CI("ImageMagick's convert is not installed");
    ScratchFolder folder;
    CDibImage image;
    Capture2x2(image);
    const std::string path = folder / "two.bmp";
    {
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
        image.WriteBitmapFile(&file);
        file.Close();
    }
    // The top-left pixel as text; convert fails on a file whose length and
    // header disagree.
    const std::string text = folder / "pixel.txt";
    const std::string command = "convert '" + path + "' -crop 1x1+0+0 -depth 8 txt:'" + text + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::vector<unsigned char> bytes = ReadBytes(text);
    const std::string out(bytes.begin(), bytes.end());
    EXPECT_NE(out.find("(1,2,3"), std::string::npos) << out;
}

}  // namespace
