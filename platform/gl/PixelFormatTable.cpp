/*
 * Builds the four built-in formats at compile time and scores them against a request. Lookup and
 * choice both read the table through one shared span, so a scoped replacement changes both at
 * once. A format number is its array position plus one, which leaves 0 free to mean no format.
 */
#include "platform/gl/PixelFormatTable.h"

#include <array>
#include <limits>

namespace platform::gl {
namespace {

constexpr DWORD kWindowFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER | PFD_SWAP_COPY;

// The front buffer is a 32-bit surface of 0x00RRGGBB pixels.
constexpr PIXELFORMATDESCRIPTOR TrueColour(BYTE depthBits)
{
    PIXELFORMATDESCRIPTOR pfd{};
    pfd.nSize = sizeof(PIXELFORMATDESCRIPTOR);
    pfd.nVersion = 1;
    pfd.dwFlags = kWindowFlags;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 32;
    pfd.cRedBits = 8;
    pfd.cRedShift = 16;
    pfd.cGreenBits = 8;
    pfd.cGreenShift = 8;
    pfd.cBlueBits = 8;
    pfd.cBlueShift = 0;
    pfd.cDepthBits = depthBits;
    pfd.iLayerType = PFD_MAIN_PLANE;
    return pfd;
}

// An 8-bit display: 3 bits red, 3 green, 2 blue, shown through a palette.
constexpr PIXELFORMATDESCRIPTOR Palettized(BYTE depthBits)
{
    // Red sits in the low bits here, unlike true colour: red 7, green 0, blue 3 is 7 + (3 << 6) =
    // 0xC7.
    PIXELFORMATDESCRIPTOR pfd = TrueColour(depthBits);
    pfd.dwFlags |= PFD_NEED_PALETTE;
    pfd.cColorBits = 8;
    pfd.cRedBits = 3;
    pfd.cRedShift = 0;
    pfd.cGreenBits = 3;
    pfd.cGreenShift = 3;
    pfd.cBlueBits = 2;
    pfd.cBlueShift = 6;
    return pfd;
}

// The order fixes the format numbers and decides ties, so moving an entry changes what existing
// numbers mean.
constexpr std::array<PixelFormatEntry, 4> kFormats = {{
    {TrueColour(kBackBufferDepthBits), 32},
    {TrueColour(0), 32},
    {Palettized(kBackBufferDepthBits), 8},
    {Palettized(0), 8},
}};

std::span<const PixelFormatEntry>& FormatsInForce()
{
    static std::span<const PixelFormatEntry> formats = kFormats;
    return formats;
}

// How far a format is from a request: a missing capability the request
// names costs more than an unwanted one it did not.
int Distance(const PIXELFORMATDESCRIPTOR& request, const PIXELFORMATDESCRIPTOR& format)
{
    constexpr DWORD kRequired = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL;
    int distance = 0;
    // Lacking one or both of the required flags costs the same single 1000.
    if ((request.dwFlags & kRequired) & ~format.dwFlags)
        distance += 1000;
    if (request.iPixelType != format.iPixelType)
        distance += 1000;
    if (!(request.dwFlags & PFD_DOUBLEBUFFER_DONTCARE) &&
        (request.dwFlags & PFD_DOUBLEBUFFER) != (format.dwFlags & PFD_DOUBLEBUFFER))
        distance += 100;
    if (!(request.dwFlags & PFD_DEPTH_DONTCARE)) {
        // Only the presence of depth counts, not its size: a request for 16 bits scores 0 against
        // a 24-bit format.
        if (request.cDepthBits > 0 && format.cDepthBits == 0)
            distance += 100;
        else if (request.cDepthBits == 0 && format.cDepthBits > 0)
            distance += 10;
    }
    return distance;
}

}  // namespace

std::span<const PixelFormatEntry> PixelFormats() { return FormatsInForce(); }

const PixelFormatEntry* PixelFormatAt(int format)
{
    const auto formats = PixelFormats();
    if (format < 1 || format > static_cast<int>(formats.size()))
        return nullptr;
    return &formats[static_cast<std::size_t>(format - 1)];
}

int ClosestPixelFormat(const PIXELFORMATDESCRIPTOR& request, int displayDepth)
{
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    const auto formats = PixelFormats();
    for (std::size_t i = 0; i < formats.size(); ++i) {
        if (formats[i].displayDepth != displayDepth)
            continue;
        const int distance = Distance(request, formats[i].descriptor);
        // The strict comparison keeps the lowest number on a tie. On a 32-bit display, an
        // otherwise matching request without depth scores 10 for format 1 and 0 for format 2, so 2
        // is returned.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i) + 1;
        }
    }
    return best;
}

ScopedPixelFormatTable::ScopedPixelFormatTable(std::vector<PixelFormatEntry> formats)
    : formats_(std::move(formats)), previous_(FormatsInForce())
{
    // The span points into formats_, so that vector must stay unchanged while this table is in
    // force.
    FormatsInForce() = formats_;
}

// Restores what was in force at construction, so nested tables must end in reverse order.
ScopedPixelFormatTable::~ScopedPixelFormatTable() { FormatsInForce() = previous_; }

}  // namespace platform::gl
