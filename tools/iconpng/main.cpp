// Writes each size of an icon group of the embedded resources as a PNG, for
// the desktop's icon theme: iconpng GROUP-ID OUTPUT-DIR writes
// OUTPUT-DIR/<width>x<height>.png.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/resource/CurrentResources.h"
#include "platform/resource/QtImages.h"
#include "platform/resource/ResourceLoaders.h"
#include "res/EmbeddedResources.h"

// Returns 2 for wrong usage and 1 when the group cannot be loaded or a file cannot be written.
// Images written before a failure stay on disk.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: iconpng GROUP-ID OUTPUT-DIR\n", stderr);
        return 2;
    }
    // Must come before the QGuiApplication, which picks its platform plugin when constructed. The
    // final 0 keeps a value the caller has already set; otherwise no display is needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    platform::res::SetCurrentResources(QuelmarEmbeddedResources());
    const auto group = static_cast<std::uint16_t>(std::strtoul(argv[1], nullptr, 10));
    const auto images = platform::res::LoadIconImages(group);
    if (!images || images->empty()) {
        std::fprintf(stderr, "iconpng: icon group %u is missing or unreadable\n", group);
        return 1;
    }
    for (const platform::res::DecodedImage& image : *images) {
        // The file name comes from the decoded picture's size, so a 32 by 32 image becomes
        // 32x32.png.
        const QImage picture = platform::res::ToQImage(image);
        const std::string path = std::string(argv[2]) + "/" + std::to_string(picture.width()) + "x" +
                                 std::to_string(picture.height()) + ".png";
        // Saving does not create folders, so the output folder must already exist.
        if (!picture.save(QString::fromStdString(path), "PNG")) {
            std::fprintf(stderr, "iconpng: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
