// Reading printed PDF files back: their page count and size (pdfinfo), and
// their first page as pixels (pdftoppm).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Types.h"

namespace print_test {

struct Raster {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    COLORREF At(int x, int y) const
    {
        const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        return RGB(p[0], p[1], p[2]);
    }
};

// The first page at `dpi`, its top-left width × height pixels only.
std::optional<Raster> RasterisePage(const std::string& pdf, int dpi, int width, int height);

// Poppler's two ways of drawing a page: its own rasteriser (pdftoppm) and
// cairo's (pdftocairo), which smooths the edges of what it draws.
enum class Renderer { Splash, Cairo };

// The first page at `dpi` as `renderer` draws it, the width × height pixels
// from (x, y) only.
std::optional<Raster> RasteriseArea(const std::string& pdf, Renderer renderer, int dpi, int x, int y, int width,
                                    int height);

// pdfinfo's "Pages:" and "Page size:" lines; nothing when it cannot read the file.
std::optional<int> PageCount(const std::string& pdf);
std::string PageSizeLine(const std::string& pdf);

// Each image the file draws, as pdfimages lists them: its encoding ("image"
// for deflated pixels, "jpeg" for lossy ones) and the object that holds it,
// as "encoding object".
std::vector<std::string> ImagesDrawn(const std::string& pdf);

// Each image the file draws: its width and height in pixels and how many of
// them it puts in an inch across, as pdfimages lists them.
struct ImagePlacement {
    int width = 0;
    int pixelsPerInch = 0;
    int height = 0;
};
std::vector<ImagePlacement> ImagePlacements(const std::string& pdf);

// Whether two colours differ by at most `tolerance` in each channel.
bool Near(COLORREF a, COLORREF b, int tolerance = 8);

}  // namespace print_test
