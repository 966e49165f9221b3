#include "CubeArt.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <array>
#include <vector>

namespace iconart {
namespace {

// The map's grid: 32 units across. A black pixel at column 6 is an outline
// covering [6, 7], so outlines run through pixel centres (6.5).
constexpr double kGrid = 32.0;
constexpr double kOutline = 1.0;
// Each cube's front is 11 units square between its outline centres, and its
// back lies 5 units right and 5 up, as the map draws the receding edges.
constexpr double kEdge = 11.0;
constexpr QPointF kDepth{5.0, -5.0};

struct Face {
    QPolygonF outline;
    QColor fill;
};

struct Cube {
    QPointF frontTopLeft;  // outline centre of the front face's top-left corner
    QColor top, front, side;
};

// Back to front: the two lower cubes, then the one resting on them, which
// hides the lower cubes' tops and part of the green one's top behind its side.
const std::array<Cube, 3> kCubes{{
    {{1.5, 19.5}, QColor(0x00, 0xff, 0xff), QColor(0x00, 0x00, 0xff), QColor(0x00, 0x00, 0x80)},
    {{12.5, 19.5}, QColor(0x00, 0xff, 0x00), QColor(0x00, 0x80, 0x00), QColor(0x00, 0x80, 0x80)},
    {{6.5, 7.5}, QColor(0xff, 0xff, 0x00), QColor(0xff, 0x00, 0x00), QColor(0x80, 0x00, 0x00)},
}};

std::vector<Face> Faces()
{
    std::vector<Face> faces;
    for (const Cube& cube : kCubes) {
        const QPointF a = cube.frontTopLeft;
        const QPointF b = a + QPointF(kEdge, 0);
        const QPointF c = a + QPointF(kEdge, kEdge);
        const QPointF d = a + QPointF(0, kEdge);
        faces.push_back({QPolygonF({a, b, b + kDepth, a + kDepth}), cube.top});
        faces.push_back({QPolygonF({b, b + kDepth, c + kDepth, c}), cube.side});
        faces.push_back({QPolygonF({a, b, c, d}), cube.front});
    }
    return faces;
}

QByteArray SvgPoints(const QPolygonF& polygon)
{
    QByteArray points;
    for (const QPointF& point : polygon) {
        if (!points.isEmpty()) {
            points += ' ';
        }
        points += QByteArray::number(point.x()) + ',' + QByteArray::number(point.y());
    }
    return points;
}

}  // namespace

QImage DrawCubes(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kGrid, size / kGrid);
    QPen outline(Qt::black, kOutline);
    outline.setJoinStyle(Qt::RoundJoin);
    painter.setPen(outline);
    for (const Face& face : Faces()) {
        painter.setBrush(face.fill);
        painter.drawPolygon(face.outline);
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray CubesSvg()
{
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">\n"
                     "  <g stroke=\"#000000\" stroke-width=\"" +
                     QByteArray::number(kOutline) + "\" stroke-linejoin=\"round\">\n";
    for (const Face& face : Faces()) {
        svg += "    <polygon fill=\"" + face.fill.name().toLatin1() + "\" points=\"" + SvgPoints(face.outline) +
               "\"/>\n";
    }
    svg += "  </g>\n</svg>\n";
    return svg;
}

}  // namespace iconart
