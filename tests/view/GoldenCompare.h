// How far a painted picture may stray from its golden picture.
//
// The goldens are llvmpipe's pictures, and llvmpipe gives them back pixel for
// pixel whatever its vector width or thread count. Mesa's other rasteriser,
// softpipe, draws the filled rod and cone alike but steps the wire sphere's
// lines differently: about 2% of the pixels differ, by up to 153 of 255, all
// on the sphere and where its lines cross the rod. So a pixel matches when
// the other picture holds a pixel of its colour (each channel within
// kChannelSlack) at its place or one of the eight around it, checked both
// ways so that a missing line or a stray colour does not match; up to
// kUnmatchedPerThousand of the pixels may find no partner (softpipe leaves
// 20 to 54 of the 73 to 98 allowed here). A shape of another colour, a light
// from elsewhere or a changed frustum leaves 180 and more (GoldenPictureTest's
// wrong pictures); smaller changes of the scene's numbers are the business of
// SceneStateTest, which compares them exactly.
//
// The neighbourhood alone would let the whole picture move by a pixel: every
// pixel then finds its partner next door. So the pixels that differ at all
// are bounded as well, by kDifferingPerThousand: softpipe's pictures differ
// in 1.9% to 2.1% of their pixels, a picture moved by one pixel in 5.6% to
// 8.3%.
#pragma once

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <string>

namespace quelmar_test {

inline constexpr int kChannelSlack = 4;
inline constexpr int kUnmatchedPerThousand = 4;
inline constexpr int kDifferingPerThousand = 35;

struct GoldenDifference {
    bool sameSize = false;
    int unmatched = 0;  // pixels, in either picture, with no partner of their colour
    int identical = 0;  // pixels equal in both pictures
    int allowed = 0;
    int differingAllowed = 0;
    int pixels = 0;

    bool Passes() const { return sameSize && unmatched <= allowed && pixels - identical <= differingAllowed; }
    std::string Describe() const
    {
        if (!sameSize)
            return "the sizes differ";
        return std::to_string(unmatched) + " unmatched pixels, " + std::to_string(allowed) + " allowed; " +
               std::to_string(pixels - identical) + " of " + std::to_string(pixels) + " pixels differ at all, " +
               std::to_string(differingAllowed) + " allowed";
    }
};

inline int ChannelDistance(QRgb p, QRgb q)
{
    return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
}

// Pixels of a with no pixel of their colour in b at or next to their place.
inline int Unmatched(const QImage& a, const QImage& b)
{
    int unmatched = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            bool matched = false;
            for (int dy = -1; dy <= 1 && !matched; ++dy) {
                for (int dx = -1; dx <= 1 && !matched; ++dx) {
                    const int u = x + dx, v = y + dy;
                    if (u >= 0 && v >= 0 && u < b.width() && v < b.height())
                        matched = ChannelDistance(p, b.pixel(u, v)) <= kChannelSlack;
                }
            }
            if (!matched)
                ++unmatched;
        }
    }
    return unmatched;
}

inline GoldenDifference CompareWithGolden(const QImage& painted, const QImage& golden)
{
    GoldenDifference d;
    const QImage a = painted.convertToFormat(QImage::Format_RGB32);
    const QImage b = golden.convertToFormat(QImage::Format_RGB32);
    d.sameSize = a.size() == b.size();
    if (!d.sameSize)
        return d;
    d.pixels = a.width() * a.height();
    d.allowed = d.pixels * kUnmatchedPerThousand / 1000;
    d.differingAllowed = d.pixels * kDifferingPerThousand / 1000;
    d.unmatched = Unmatched(a, b) + Unmatched(b, a);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            d.identical += (a.pixel(x, y) & 0xFFFFFF) == (b.pixel(x, y) & 0xFFFFFF) ? 1 : 0;
    return d;
}

}  // namespace quelmar_test
