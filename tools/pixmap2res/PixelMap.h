// A text pixel map: one character per pixel, translated through a legend that
// names a standard colour (or "transparent") for every character used.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pixmap2res {

// A pixel is a colour index 0..15, or kTransparent.
inline constexpr int kTransparent = -1;

using Legend = std::map<char, int>;

struct PixelMap {
    int width = 0;
    int height = 0;
    std::vector<int> pixels;  // row by row, top row first

    int At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    bool HasTransparency() const;
};

// Both readers throw std::runtime_error naming the file and line at fault.
Legend ReadLegend(const std::string& path);
PixelMap ReadPixelMap(const std::string& path, const Legend& legend);

// Places maps of equal height side by side, left to right.
PixelMap JoinSideBySide(const std::vector<PixelMap>& maps);

}  // namespace pixmap2res
