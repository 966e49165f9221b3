// pixmap2res: turns the text pixel maps under res/art into the bitmap and icon
// files the resource script compiles.
//
//   pixmap2res bmp LEGEND OUT.bmp MAP...   maps placed side by side, left to right
//   pixmap2res ico LEGEND OUT.ico MAP...   one icon image per map
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include "DibWriter.h"
#include "PixelMap.h"

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: pixmap2res {bmp|ico} LEGEND OUTPUT MAP...\n");
    return 2;
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error(path + ": cannot write");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 5)
        return Usage();
    const std::string kind = argv[1];
    if (kind != "bmp" && kind != "ico")
        return Usage();
    try {
        const pixmap2res::Legend legend = pixmap2res::ReadLegend(argv[2]);
        std::vector<pixmap2res::PixelMap> maps;
        for (int i = 4; i < argc; ++i)
            maps.push_back(pixmap2res::ReadPixelMap(argv[i], legend));
        WriteFile(argv[3],
                  kind == "bmp" ? pixmap2res::BmpFile(pixmap2res::JoinSideBySide(maps)) : pixmap2res::IcoFile(maps));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pixmap2res: %s\n", error.what());
        return 1;
    }
    return 0;
}
