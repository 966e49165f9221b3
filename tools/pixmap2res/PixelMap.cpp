/*
 * Turns legend text and pixel-map text into colour indices, and joins finished maps into one wider
 * map. The legend has to be read first, because ReadPixelMap translates each character through it
 * while reading. Both readers count skipped lines too, so the number in an error matches the line
 * in the file. Pixels go into one flat vector, row after row, which is the layout PixelMap::At
 * relies on.
 */
#include "PixelMap.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Palette.h"

namespace pixmap2res {
namespace {

// Lines starting with ';' are comments; blank lines are ignored.
bool IsContentLine(const std::string& line) { return !line.empty() && line[0] != ';'; }

// std::getline removes only the newline, so a carriage return left at the end would count as an
// extra pixel and make a blank line look like content.
std::string StripCarriageReturn(std::string line)
{
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

[[noreturn]] void Fail(const std::string& path, int lineNumber, const std::string& what)
{
    throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": " + what);
}

std::ifstream OpenOrFail(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error(path + ": cannot open");
    return in;
}

}  // namespace

bool PixelMap::HasTransparency() const { return std::find(pixels.begin(), pixels.end(), kTransparent) != pixels.end(); }

// Each legend line is "<char> <colour name>", e.g. ". silver" or "- transparent".
Legend ReadLegend(const std::string& path)
{
    std::ifstream in = OpenOrFail(path);
    Legend legend;
    std::string line;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        line = StripCarriageReturn(line);
        if (!IsContentLine(line))
            continue;
        // IsContentLine has ruled out an empty line, so substr(1) is valid even for a single
        // character. For ". silver" the key is '.' and the extracted name "silver"; anything after
        // the name is ignored.
        std::istringstream fields(line.substr(1));
        std::string name;
        fields >> name;
        if (line.size() < 3 || line[1] != ' ' || name.empty())
            Fail(path, lineNumber, "expected '<char> <colour name>'");
        if (legend.count(line[0]))
            Fail(path, lineNumber, std::string("character '") + line[0] + "' defined twice");
        if (name == "transparent") {
            legend[line[0]] = kTransparent;
        } else if (auto index = StandardColourIndex(name)) {
            legend[line[0]] = *index;
        } else {
            Fail(path, lineNumber, "unknown colour '" + name + "'");
        }
    }
    return legend;
}

PixelMap ReadPixelMap(const std::string& path, const Legend& legend)
{
    std::ifstream in = OpenOrFail(path);
    PixelMap map;
    std::string line;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        line = StripCarriageReturn(line);
        if (!IsContentLine(line))
            continue;
        // Height is still 0 only until the first content row, which fixes the width for the rest.
        if (map.height == 0)
            map.width = static_cast<int>(line.size());
        else if (static_cast<int>(line.size()) != map.width)
            Fail(path, lineNumber,
                 "row is " + std::to_string(line.size()) + " pixels wide, the first row " + std::to_string(map.width));
        for (char c : line) {
            auto found = legend.find(c);
            if (found == legend.end())
                Fail(path, lineNumber, std::string("character '") + c + "' is not in the legend");
            map.pixels.push_back(found->second);
        }
        ++map.height;
    }
    if (map.height == 0)
        throw std::runtime_error(path + ": no pixel rows");
    return map;
}

PixelMap JoinSideBySide(const std::vector<PixelMap>& maps)
{
    PixelMap joined;
    if (maps.empty())
        return joined;
    joined.height = maps.front().height;
    for (const PixelMap& map : maps) {
        if (map.height != joined.height)
            throw std::runtime_error("images placed side by side must have the same height");
        joined.width += map.width;
    }
    // Rows form the outer loop to keep the result row by row: maps 2 and 3 wide give rows of 5,
    // two pixels from the first, then three from the second.
    for (int y = 0; y < joined.height; ++y)
        for (const PixelMap& map : maps)
            for (int x = 0; x < map.width; ++x)
                joined.pixels.push_back(map.At(x, y));
    return joined;
}

}  // namespace pixmap2res
