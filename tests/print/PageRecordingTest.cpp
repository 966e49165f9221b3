// The page's exact sequence of drawing calls, read back from a recording DC:
// colours, caption texts and places, the three rectangles in printer pixels
// and where their conversion to logical units puts them, and the text colour
// put back at the end.
#include <gtest/gtest.h>

#include "platform/print/PageDc.h"
#include "platform/print/RecordingDc.h"
#include "tests/support/PageView.h"

namespace print_test {
namespace {

using platform::print::DibDrawn;
using platform::print::LogicalUnits;
using platform::print::PageDc;
using platform::print::PointsConverted;
using platform::print::RecordedCall;
using platform::print::RecordingDc;
using platform::print::TextColorSet;
using platform::print::TextWritten;

// A COLORREF keeps red in its lowest byte, so 0x000A0AFA is RGB(250, 10, 10) and the caption
// colour below, 0x00FF8080, is RGB(128, 128, 255).
constexpr COLORREF kTitleColour = 0x000A0AFA;
constexpr COLORREF kCaptionColour = 0x00FF8080;

// SizedWithoutPixels has a width and height but nothing to draw: the draw call is still expected
// with the full size, only without pixels and with no lines drawn.
enum class Picture { Captured, Empty, SizedWithoutPixels };

struct PageCase {
    const char* name;
    Picture picture;
    int width;
    int height;
    // Set on the DC before the page is drawn. It has to come back as the previous colour of the
    // first change and again as the colour left at the end.
    COLORREF colourBefore;
    // The DC's logical units. A printer's are its pixels; other units show
    // that each picture is drawn where the conversion put it.
    LogicalUnits units = {};
};

// The widths and heights matter beyond preparing the view: they set the source rectangle of each
// picture and the size of the third destination.
const PageCase kPageCases[] = {
    {"captured_4_by_3", Picture::Captured, 160, 120, RGB(0, 0, 0)},
    {"captured_wide", Picture::Captured, 300, 100, RGB(12, 34, 56)},
    {"nothing_captured", Picture::Empty, 0, 0, RGB(0, 0, 0)},
    {"sized_without_pixels", Picture::SizedWithoutPixels, 640, 480, RGB(255, 255, 255)},
    {"captured_in_units_of_two_pixels_moved", Picture::Captured, 160, 120, RGB(0, 0, 0), {2, {7, -3}}},
};

// A rectangle of device pixels in the case's logical units.
RECT Logical(const PageCase& c, RECT r)
{
    // Whole-number division as the expected conversion: with 2 pixels to a unit and origin (7,
    // -3), the rectangle (40, 160, 2440, 1960) becomes (27, 77, 1227, 977).
    const int d = c.units.devicePerLogical;
    const POINT o = c.units.logicalOrigin;
    return {r.left / d + o.x, r.top / d + o.y, r.right / d + o.x, r.bottom / d + o.y};
}

// Picture::Empty matches neither branch and leaves the view as it was constructed, which is why
// that case gives 0 by 0.
void Prepare(PageView& view, const PageCase& c)
{
    if (c.picture == Picture::Captured)
        view.CaptureQuarters(c.width, c.height);
    else if (c.picture == Picture::SizedWithoutPixels)
        view.SizeWithoutPixels(c.width, c.height);
}

// Builds the whole expected sequence, order included. Text places stay as written whatever the
// units are; only picture rectangles go through Logical.
std::vector<RecordedCall> ExpectedCalls(const PageCase& c)
{
    const bool pixels = c.picture == Picture::Captured;
    // The expected result of the draw call is the number of scan lines drawn: the picture's full
    // height, or 0 without pixels.
    const int lines = pixels ? c.height : 0;
    // Each picture takes two calls in this order: its two corners converted from device to logical
    // units, then the draw at the converted rectangle.
    auto image = [&](RECT r) -> std::vector<RecordedCall> {
        const RECT l = Logical(c, r);
        return {PointsConverted{{{r.left, r.top}, {r.right, r.bottom}}, {{l.left, l.top}, {l.right, l.bottom}}},
                DibDrawn{l, {0, 0, c.width, c.height}, c.width, c.height, pixels, lines}};
    };
    // The title is an empty string yet still counts as a call. Each colour change names the colour
    // it replaced, so the three changes form a chain from colourBefore back to it.
    std::vector<RecordedCall> calls = {
        TextColorSet{kTitleColour, c.colourBefore},
        TextWritten{450, 10, "", kTitleColour},
        TextColorSet{kCaptionColour, kTitleColour},
        TextWritten{40, 80, "Large Size", kCaptionColour},
    };
    auto append = [&](std::vector<RecordedCall> more) { calls.insert(calls.end(), more.begin(), more.end()); };
    append(image({40, 160, 2440, 1960}));
    // No colour change comes before this caption or the next: both rely on the caption colour set
    // ahead of the first.
    calls.emplace_back(TextWritten{40, 1960, "Medium Size", kCaptionColour});
    append(image({500, 2040, 2100, 3240}));
    calls.emplace_back(TextWritten{40, 3260, "Orignal Size", kCaptionColour});
    // The third picture takes one device pixel per picture pixel: 160 by 120 ends at (1160, 3520),
    // and an empty picture gives a rectangle without area.
    append(image({1000, 3400, 1000 + c.width, 3400 + c.height}));
    calls.emplace_back(TextColorSet{c.colourBefore, kCaptionColour});
    return calls;
}

// "(x, y)", appended piece by piece: GCC 12 at -O3 takes a literal put
// before a temporary string for an overlapping copy (-Wrestrict).
std::string Pair(long x, long y)
{
    std::string text = "(";
    text += std::to_string(x) + ", " + std::to_string(y) + ")";
    return text;
}

// Calls are compared through these texts, so a field left out here is not checked. std::visit
// needs an overload for each kind of call, so a new kind won't compile until it has one.
std::string Describe(const RecordedCall& call)
{
    struct {
        std::string operator()(const TextColorSet& s) const
        {
            return "SetTextColor(" + std::to_string(s.color) + ") was " + std::to_string(s.previous);
        }
        std::string operator()(const TextWritten& t) const
        {
            return "TextOut(" + std::to_string(t.x) + ", " + std::to_string(t.y) + ", \"" + t.text + "\") in " +
                   std::to_string(t.color);
        }
        std::string operator()(const PointsConverted& p) const
        {
            std::string text = "DPtoLP(";
            for (const POINT& point : p.before)
                text += Pair(point.x, point.y);
            text += ") ->";
            for (const POINT& point : p.after) {
                text += ' ';
                text += Pair(point.x, point.y);
            }
            return text;
        }
        std::string operator()(const DibDrawn& d) const
        {
            auto rect = [](const RECT& r) {
                std::string text = "(";
                text += std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
                        std::to_string(r.bottom) + ")";
                return text;
            };
            return "StretchDIBits" + rect(d.destination) + " from " + rect(d.source) + " of " +
                   std::to_string(d.dibWidth) + "x" + std::to_string(d.dibHeight) +
                   (d.hadPixels ? " with pixels" : " without pixels") + " = " + std::to_string(d.result);
        }
    } describe;
    return std::visit(describe, call);
}

std::vector<std::string> Described(const std::vector<RecordedCall>& calls)
{
    std::vector<std::string> lines;
    for (const RecordedCall& call : calls)
        lines.push_back(Describe(call));
    return lines;
}

class PageSequence : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageSequence, IsTheLayoutStepByStep)
{
    const PageCase& c = GetParam();
    PageView view;
    Prepare(view, c);
    auto recording = std::make_unique<RecordingDc>(c.units);
    // Taken before the move below, which empties the pointer. The recording is read through this
    // reference while the page holds it.
    RecordingDc& record = *recording;
    PageDc page(std::move(recording));
    ::SetTextColor(page.Dc().m_hDC, c.colourBefore);
    // Anything recorded up to here belongs to the preparation, such as setting the starting
    // colour, and is cut off the sequence compared below.
    const std::size_t before = record.Calls().size();

    view.OnDraw(&page.Dc());

    const std::vector<RecordedCall> calls(record.Calls().begin() + static_cast<std::ptrdiff_t>(before),
                                          record.Calls().end());
    EXPECT_EQ(Described(calls), Described(ExpectedCalls(c)));
    // Asks the DC itself, beyond the recorded call, that the starting colour is in force again.
    EXPECT_EQ(page.Dc().GetTextColor(), c.colourBefore);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pictures, PageSequence, ::testing::ValuesIn(kPageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// In print preview the output goes to the preview and the attributes come
// from the printer: the conversions are asked of the attribute DC, the
// drawing goes to the output DC where the attribute DC put it, and both
// learn each text colour.
TEST(PreviewArrangement, ConvertsThroughTheAttributeDcAndDrawsOnTheOutputDc)
{
    PageView view;
    view.CaptureQuarters(160, 120);
    auto output = std::make_unique<RecordingDc>();
    // Only the attribute DC gets units of its own. With the same units on both, a conversion asked
    // of the wrong DC would give the same rectangles.
    auto attributes = std::make_unique<RecordingDc>(LogicalUnits{3, {5, 11}});
    RecordingDc& drawn = *output;
    RecordingDc& asked = *attributes;
    PageDc page(std::move(output), std::move(attributes));

    view.OnDraw(&page.Dc());

    // The second argument serves only for its type; the values in it are never looked at.
    auto count = [](const RecordingDc& dc, auto kind) {
        return std::count_if(dc.Calls().begin(), dc.Calls().end(),
                             [&](const RecordedCall& call) { return std::holds_alternative<decltype(kind)>(call); });
    };
    EXPECT_EQ(count(asked, PointsConverted{}), 3);
    EXPECT_EQ(count(drawn, PointsConverted{}), 0);
    EXPECT_EQ(count(drawn, DibDrawn{}), 3);
    EXPECT_EQ(count(asked, DibDrawn{}), 0);
    // The empty title and three captions.
    EXPECT_EQ(count(drawn, TextWritten{}), 4);
    EXPECT_EQ(count(asked, TextWritten{}), 0);
    // Title colour, caption colour and the restored one, each set on both DCs.
    EXPECT_EQ(count(drawn, TextColorSet{}), 3);
    EXPECT_EQ(count(asked, TextColorSet{}), 3);

    std::vector<std::string> converted;
    std::vector<std::string> drawnAt;
    auto corners = [](LONG l, LONG t, LONG r, LONG b) {
        return std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(r) + "," + std::to_string(b);
    };
    // A converted pair holds the top-left and bottom-right corners, written in the same order as a
    // destination rectangle so that the two lists can be compared as text.
    for (const RecordedCall& call : asked.Calls())
        if (const auto* p = std::get_if<PointsConverted>(&call); p && p->after.size() == 2)
            converted.push_back(corners(p->after[0].x, p->after[0].y, p->after[1].x, p->after[1].y));
    for (const RecordedCall& call : drawn.Calls())
        if (const auto* d = std::get_if<DibDrawn>(&call))
            drawnAt.push_back(corners(d->destination.left, d->destination.top, d->destination.right,
                                      d->destination.bottom));
    EXPECT_EQ(drawnAt, converted);
    // Ties the lists to known numbers, as equal lists could still both be wrong: (40, 160, 2440,
    // 1960) in units of 3 moved by (5, 11) is (18, 64, 818, 664).
    EXPECT_EQ(converted.front(), corners(40 / 3 + 5, 160 / 3 + 11, 2440 / 3 + 5, 1960 / 3 + 11));
}

}  // namespace
}  // namespace print_test
