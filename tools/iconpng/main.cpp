// Writes the application icon for the desktop's icon theme.
//   iconpng GROUP-ID OUTPUT-DIR
//     each size of an icon group of the embedded resources, as
//     OUTPUT-DIR/<width>x<height>.png (the pixel maps made for 16 and 32);
//   iconpng --drawn OUTPUT-DIR SIZE...
//     the cubes drawn as shapes at each SIZE, as OUTPUT-DIR/<size>x<size>.png,
//     and as the scalable OUTPUT-DIR/scalable.svg.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CubeArt.h"
#include "platform/resource/CurrentResources.h"
#include "platform/resource/QtImages.h"
#include "platform/resource/ResourceLoaders.h"
#include "res/EmbeddedResources.h"

namespace {

// Produces icon files in one of two ways, chosen from the arguments. Drawn mode renders each
// requested size from shapes and writes the SVG last, once every size has succeeded; group mode
// decodes stored images and saves each at its own size. Both stop at the first failure with a
// message and exit code 1, leaving files already written in place, while wrong usage exits with 2.
bool WriteDrawnIcons(const std::string& directory, char** sizes, int count)
{
    for (int index = 0; index < count; ++index) {
        const int size = std::atoi(sizes[index]);
        // atoi gives 0 for text that does not start with a number, so such text is refused here
        // too.
        if (size < 1 || size > 1024) {
            std::fprintf(stderr, "iconpng: %s is not an icon size\n", sizes[index]);
            return false;
        }
        const std::string path = directory + "/" + std::to_string(size) + "x" + std::to_string(size) + ".png";
        if (!iconart::DrawCubes(size).save(QString::fromStdString(path), "PNG")) {
            std::fprintf(stderr, "iconpng: cannot write %s\n", path.c_str());
            return false;
        }
    }
    QFile svg(QString::fromStdString(directory + "/scalable.svg"));
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) || svg.write(iconart::CubesSvg()) < 0) {
        std::fprintf(stderr, "iconpng: cannot write %s/scalable.svg\n", directory.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // argc counts the program name, so 4 means at least one size follows the directory.
    const bool drawn = argc >= 4 && std::string(argv[1]) == "--drawn";
    if (argc != 3 && !drawn) {
        std::fputs("usage: iconpng GROUP-ID OUTPUT-DIR | iconpng --drawn OUTPUT-DIR SIZE...\n", stderr);
        return 2;
    }
    // Must come before QGuiApplication, which reads it. Offscreen needs no display, and the final
    // 0 keeps a value the caller has already set.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    if (drawn) {
        // With two sizes argc is 5, so the count passed is 2.
        return WriteDrawnIcons(argv[2], argv + 3, argc - 3) ? 0 : 1;
    }
    // Comes before the load below, which is given only a group number.
    platform::res::SetCurrentResources(QuelmarEmbeddedResources());
    const auto group = static_cast<std::uint16_t>(std::strtoul(argv[1], nullptr, 10));
    const auto images = platform::res::LoadIconImages(group);
    if (!images || images->empty()) {
        std::fprintf(stderr, "iconpng: icon group %u is missing or unreadable\n", group);
        return 1;
    }
    for (const platform::res::DecodedImage& image : *images) {
        const QImage picture = platform::res::ToQImage(image);
        // Named after the decoded picture's size, so a second image of equal size would replace
        // the first.
        const std::string path = std::string(argv[2]) + "/" + std::to_string(picture.width()) + "x" +
                                 std::to_string(picture.height()) + ".png";
        if (!picture.save(QString::fromStdString(path), "PNG")) {
            std::fprintf(stderr, "iconpng: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
