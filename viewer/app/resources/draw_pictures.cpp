// Draws the viewer's built-in pictures (window icon, tool buttons,
// bottom bar, legend strip, info picture) and the program's icon for Windows
// into the folder given as argument.
// The PNG files are committed; run the target quorvel_viewer_pictures to draw
// them again after a change here.

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

namespace {

using Drawer = std::function<void(QPainter&, const QRectF&)>;

// Draws one picture into a transparent image of size and saves it as folder/name.png. The drawer
// gets the whole image as its rectangle. It returns false only when the PNG can't be written.
bool Save(const QString& folder, const QString& name, QSize size, const Drawer& draw) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared first. Whatever the drawer leaves
    // unpainted stays transparent in the PNG.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    // Painting ends before the save, so every stroke is in the file.
    painter.end();
    return image.save(folder + "/" + name + ".png");
}

// The aircraft seen from above, nose up, filling rect.
QPainterPath Aircraft(const QRectF& r) {
    // Maps fractions of the rect to points: at(0.5, 0.02) is the nose, centred and 2% below the
    // top. The outline then runs down the right side and back up the left.
    const auto at = [&r](double x, double y) {
        return QPointF(r.left() + x * r.width(), r.top() + y * r.height());
    };
    QPainterPath path;
    // Each point at x on the right has its mirror at 1 - x on the left (0.57 and 0.43, 0.98 and
    // 0.02), so the shape is symmetric about the vertical middle.
    path.moveTo(at(0.5, 0.02));
    path.lineTo(at(0.57, 0.12));
    path.lineTo(at(0.57, 0.38));
    path.lineTo(at(0.98, 0.58));
    path.lineTo(at(0.98, 0.66));
    path.lineTo(at(0.57, 0.56));
    path.lineTo(at(0.56, 0.80));
    path.lineTo(at(0.72, 0.92));
    path.lineTo(at(0.72, 0.98));
    path.lineTo(at(0.5, 0.93));
    path.lineTo(at(0.28, 0.98));
    path.lineTo(at(0.28, 0.92));
    path.lineTo(at(0.44, 0.80));
    path.lineTo(at(0.43, 0.56));
    path.lineTo(at(0.02, 0.66));
    path.lineTo(at(0.02, 0.58));
    path.lineTo(at(0.43, 0.38));
    path.lineTo(at(0.43, 0.12));
    path.closeSubpath();
    return path;
}

// A raised button face behind every tool picture.
void ButtonFace(QPainter& p, const QRectF& r) {
    // The top-to-bottom gradient, light to darker, gives the raised look. The half-pixel inset
    // keeps the 1-pixel outline fully inside the image.
    QLinearGradient face(r.topLeft(), r.bottomLeft());
    face.setColorAt(0, QColor(250, 250, 246));
    face.setColorAt(1, QColor(214, 214, 206));
    p.setPen(QPen(QColor(120, 120, 112), 1));
    p.setBrush(face);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

// Coordinates here are fixed pixels laid out for the 21 x 21 button that main passes; r only sizes
// the face. The lens is centred at 8.5, 8.5 with radius 5.5. The minus bar is always drawn, the
// vertical bar only for plus.
void Magnifier(QPainter& p, const QRectF& r, bool plus) {
    ButtonFace(p, r);
    p.setPen(QPen(QColor(40, 60, 110), 2));
    p.setBrush(QColor(200, 225, 250));
    p.drawEllipse(QRectF(3, 3, 11, 11));
    p.setPen(QPen(QColor(40, 60, 110), 3, Qt::SolidLine, Qt::RoundCap));
    // The handle starts at 13, 13, just outside the lens rim, which crosses the diagonal at about
    // 12.4, 12.4.
    p.drawLine(QPointF(13, 13), QPointF(18, 18));
    p.setPen(QPen(QColor(20, 20, 20), 1.6));
    p.drawLine(QPointF(5.5, 8.5), QPointF(11.5, 8.5));
    if (plus) {
        p.drawLine(QPointF(8.5, 5.5), QPointF(8.5, 11.5));
    }
}

void Grid(QPainter& p, const QRectF& r) {
    ButtonFace(p, r);
    p.setPen(QPen(QColor(170, 30, 30), 1.2));
    // Three lines each way at 5.5, 10.5 and 15.5, all spanning 3 to 18.
    for (double v : {5.5, 10.5, 15.5}) {
        p.drawLine(QPointF(v, 3), QPointF(v, 18));
        p.drawLine(QPointF(3, v), QPointF(18, v));
    }
}

void Terrain(QPainter& p, const QRectF& r) {
    ButtonFace(p, r);
    QPainterPath hills;
    hills.moveTo(3, 17);
    hills.lineTo(8, 7);
    hills.lineTo(11, 12);
    hills.lineTo(14, 5);
    hills.lineTo(18, 17);
    hills.closeSubpath();
    p.setPen(QPen(QColor(90, 60, 30), 1));
    p.setBrush(QColor(170, 130, 70));
    p.drawPath(hills);
    // The green strip is drawn after the hills, so it covers their base.
    p.setBrush(QColor(90, 150, 60));
    p.drawRect(QRectF(3, 15, 15, 2.5));
}

void Water(QPainter& p, const QRectF& r) {
    ButtonFace(p, r);
    p.setPen(QPen(QColor(30, 90, 190), 1.8));
    p.setBrush(Qt::NoBrush);
    for (double y : {7.0, 11.0, 15.0}) {
        QPainterPath wave;
        wave.moveTo(3, y);
        // Control points at y - 3 and y + 3 give each half of the line one rise and one dip, so
        // three stacked waves fill 3 to 18.
        wave.cubicTo(6, y - 3, 8, y + 3, 10.5, y);
        wave.cubicTo(13, y - 3, 15, y + 3, 18, y);
        p.drawPath(wave);
    }
}

void Roads(QPainter& p, const QRectF& r) {
    ButtonFace(p, r);
    p.setPen(QPen(QColor(90, 90, 90), 4));
    p.drawLine(QPointF(6, 18), QPointF(11, 3));
    // The same segment is drawn twice: first a wide grey road, then a thin dashed yellow centre
    // line on top of it.
    p.setPen(QPen(QColor(250, 210, 60), 1, Qt::DashLine));
    p.drawLine(QPointF(6, 18), QPointF(11, 3));
}

void City(QPainter& p, const QRectF& r) {
    ButtonFace(p, r);
    p.setPen(QPen(QColor(60, 40, 40), 1));
    p.setBrush(QColor(200, 80, 60));
    // Three buildings stand side by side on the line y = 17, the middle one the tallest.
    p.drawRect(QRectF(4, 9, 5, 8));
    p.setBrush(QColor(230, 160, 60));
    p.drawRect(QRectF(9, 5, 4, 12));
    p.setBrush(QColor(160, 70, 90));
    p.drawRect(QRectF(13, 11, 4, 6));
}

void Airport(QPainter& p, const QRectF& r) {
    ButtonFace(p, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 60, 150));
    p.drawPath(Aircraft(QRectF(3, 3, 15, 15)));
}

void Obstacle(QPainter& p, const QRectF& r) {
    ButtonFace(p, r);
    p.setPen(QPen(QColor(170, 20, 20), 1.5));
    // A mast: two legs spread from its top at 10.5, 3, two crossbars, and the red light drawn last
    // over the tip.
    p.drawLine(QPointF(10.5, 3), QPointF(6, 18));
    p.drawLine(QPointF(10.5, 3), QPointF(15, 18));
    p.drawLine(QPointF(7.5, 13), QPointF(13.5, 13));
    p.drawLine(QPointF(8.7, 8.5), QPointF(12.3, 8.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 30, 30));
    p.drawEllipse(QPointF(10.5, 3.5), 2, 2);
}

void ClearAll(QPainter& p, const QRectF& r) {
    ButtonFace(p, r);
    p.setPen(QPen(QColor(180, 20, 20), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 5), QPointF(16, 16));
    p.drawLine(QPointF(16, 5), QPointF(5, 16));
}

// Choose state: a state's outline with the small triangle of a list.
void ChooseState(QPainter& p, const QRectF& r) {
    ButtonFace(p, r);
    p.setPen(QPen(QColor(40, 70, 140), 1.2));
    p.setBrush(QColor(150, 180, 230));
    // Seven points, and drawPolygon is given the same count.
    const QPointF outline[] = {{4, 6}, {8, 3}, {12, 5}, {14, 9}, {12, 14}, {7, 16}, {4, 12}};
    p.drawPolygon(outline, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    // The list triangle sits in the lower right corner and is drawn over the outline.
    const QPointF triangle[] = {{13, 15}, {19, 15}, {16, 18.5}};
    p.drawPolygon(triangle, 3);
}

void Connect(QPainter& p, const QRectF& r) {
    ButtonFace(p, r);
    p.setPen(QPen(QColor(30, 110, 40), 1.2));
    p.setBrush(QColor(60, 170, 70));
    p.drawRoundedRect(QRectF(4, 7, 8, 7), 2, 2);
    p.drawLine(QPointF(12, 9), QPointF(16, 9));
    p.drawLine(QPointF(12, 12), QPointF(16, 12));
    p.setPen(QPen(QColor(30, 30, 30), 1.5));
    p.drawLine(QPointF(4, 10.5), QPointF(2, 10.5));
}

// Follow: the aircraft in the middle of a view finder. On, the finder is
// green and the aircraft in its map colour; off, both grey.
void Follow(QPainter& p, const QRectF& r, bool on) {
    ButtonFace(p, r);
    // The ring has radius 7 around 10.5, 10.5.
    const QColor finder = on ? QColor(20, 130, 40) : QColor(150, 150, 150);
    p.setPen(QPen(finder, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(10.5, 10.5), 7, 7);
    // Four ticks, each 3 long, cross the ring from 2 outside it to 1 inside. The top tick runs
    // from 1.5 to 4.5 against the ring's top at 3.5.
    for (const auto& [from, to] : {std::pair{QPointF(10.5, 1.5), QPointF(10.5, 4.5)},
                                   std::pair{QPointF(10.5, 16.5), QPointF(10.5, 19.5)},
                                   std::pair{QPointF(1.5, 10.5), QPointF(4.5, 10.5)},
                                   std::pair{QPointF(16.5, 10.5), QPointF(19.5, 10.5)}}) {
        p.drawLine(from, to);
    }
    p.setPen(QPen(on ? QColor(25, 25, 25) : QColor(120, 120, 120), 0.8));
    p.setBrush(on ? QColor(255, 226, 0) : QColor(210, 210, 210));
    // A 9 x 9 aircraft starting at 6, 6 is centred on the finder at 10.5, 10.5.
    p.drawPath(Aircraft(QRectF(6, 6, 9, 9)));
}

void WindowIcon(QPainter& p, const QRectF& r) {
    // The gradient runs diagonally, lighter top left to darker bottom right.
    QLinearGradient sea(r.topLeft(), r.bottomRight());
    sea.setColorAt(0, QColor(120, 170, 220));
    sea.setColorAt(1, QColor(60, 110, 180));
    p.setPen(QPen(QColor(30, 50, 90), 1.5));
    p.setBrush(sea);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 200, 110));
    p.drawEllipse(r.adjusted(8, 6, -6, -4));
    p.setBrush(QColor(210, 20, 20));
    // On the 32 x 32 icon this rect runs from 9, 7 to 23, 23: 14 wide and 16 high, inside the land
    // ellipse.
    p.drawPath(Aircraft(r.adjusted(9, 7, -9, -9)));
}

void MenuLeiste(QPainter& p, const QRectF& r) {
    QLinearGradient bar(r.topLeft(), r.bottomLeft());
    bar.setColorAt(0, QColor(236, 233, 216));
    bar.setColorAt(0.5, QColor(218, 214, 196));
    bar.setColorAt(1, QColor(196, 191, 170));
    p.fillRect(r, bar);
    // A white line on the top row and a darker one just below it form the bar's upper edge.
    p.setPen(QColor(255, 255, 255));
    p.drawLine(r.topLeft(), r.topRight());
    p.setPen(QColor(150, 146, 128));
    p.drawLine(r.topLeft() + QPointF(0, 1), r.topRight() + QPointF(0, 1));
}

// What the terrain map shows: land colours and water, without elevation
// (there is no elevation data behind it), so no height scale. Its colours are
// those of data/viewer/make-maps; each entry is named in German over English,
// since the strip is the same in both languages.
void LegendStrip(QPainter& p, const QRectF& r) {
    // The near-opaque white (alpha 230) lets a little of whatever lies under the strip show
    // through.
    p.fillRect(r, QColor(255, 255, 255, 230));
    p.setPen(QColor(80, 80, 80));
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    enum class Kind { Area, Line, Dashed };
    const struct {
        Kind kind;
        QColor colour;
        const char* german;
        const char* english;
    } entries[] = {
        {Kind::Area, QColor(0xd6, 0xe6, 0xbd), "Deutschland", "Germany"},
        {Kind::Area, QColor(0xdc, 0xdc, 0xc8), "Ausland", "Abroad"},
        {Kind::Area, QColor(0x8d, 0xb6, 0xdc), "Gewässer", "Water"},
        {Kind::Line, QColor(0x3f, 0x86, 0xd0), "Fluss", "River"},
        {Kind::Line, QColor(0x6a, 0x4a, 0x7a), "Staatsgrenze", "Border"},
        {Kind::Dashed, QColor(0x8a, 0x7a, 0x90), "Landesgrenze", "State line"},
    };
    QFont font("DejaVu Sans");
    font.setPixelSize(9);
    p.setFont(font);
    const QFontMetricsF metrics(font);
    // Entries run left to right. The first swatch spans 6 to 20, its text starts at 24, and the
    // next entry begins 12 past the wider of its two names.
    double left = 6;
    for (const auto& entry : entries) {
        const QString german = QString::fromUtf8(entry.german);
        const QRectF swatch(left, 9, 14, 10);
        if (entry.kind == Kind::Area) {
            p.fillRect(swatch, entry.colour);
            p.setPen(QColor(120, 120, 120));
            p.drawRect(swatch);
        } else {
            p.setPen(
                QPen(entry.colour, 2, entry.kind == Kind::Dashed ? Qt::DashLine : Qt::SolidLine));
            p.drawLine(QPointF(swatch.left(), swatch.center().y()),
                       QPointF(swatch.right(), swatch.center().y()));
        }
        // The wider of the two names sets the width, so neither row runs into the next entry.
        const double textWidth =
            std::max(metrics.horizontalAdvance(german), metrics.horizontalAdvance(entry.english));
        const QRectF text(swatch.right() + 4, 3, textWidth + 1, 11);
        p.setPen(QColor(40, 40, 40));
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, german);
        // The German name sits in the row from 3 to 14 and the English one in the row from 14 to
        // 25, with the swatch at 9 to 19 between them.
        p.drawText(text.translated(0, 11), Qt::AlignLeft | Qt::AlignVCenter, entry.english);
        left = text.right() + 12;
    }
}

void InfoPicture(QPainter& p, const QRectF& r) {
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(70, 120, 200));
    sky.setColorAt(1, QColor(170, 210, 240));
    p.setPen(QPen(QColor(30, 50, 90), 1));
    p.setBrush(sky);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    QPainterPath land;
    // The land covers roughly the lower quarter to third, with its top edge curving from 75% of
    // the height on the left to 70% on the right.
    land.moveTo(0, r.height() * 0.75);
    land.cubicTo(r.width() * 0.3, r.height() * 0.6, r.width() * 0.6, r.height() * 0.9, r.width(),
                 r.height() * 0.7);
    land.lineTo(r.width(), r.height());
    land.lineTo(0, r.height());
    land.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 150, 70));
    p.drawPath(land);
    p.setBrush(QColor(210, 20, 20));
    p.save();
    // Translating before rotating turns the 48 x 48 aircraft about its own top-left corner, placed
    // at 124, 11.88 on the 200 x 99 picture.
    p.translate(r.width() * 0.62, r.height() * 0.12);
    p.rotate(35);
    p.drawPath(Aircraft(QRectF(0, 0, 48, 48)));
    p.restore();
    QFont font("DejaVu Sans");
    font.setPixelSize(24);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(255, 255, 255));
    // The name stays within the left 60%, clear of the aircraft.
    p.drawText(QRectF(10, 8, r.width() * 0.6, 34), Qt::AlignLeft | Qt::AlignVCenter, "Quorvel");
}

// The program's icon for Windows (the .exe's): drawn as designed on 32 x 32
// and scaled, at every size Windows asks for. Each entry is a PNG, which
// every Windows that Qt 6 runs on reads.
bool SaveIcon(const QString& folder, const QString& name, const Drawer& draw) {
    const int sizes[] = {16, 24, 32, 48, 64, 128, 256};
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // ICO header: reserved 0, type 1 for an icon, then the number of images, 7.
    out << quint16(0) << quint16(1) << quint16(std::size(sizes));
    QList<QByteArray> pngs;
    for (const int size : sizes) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The design is in 32 units, so it is scaled by size / 32: 0.5 at 16, 8 at 256.
        painter.scale(size / 32.0, size / 32.0);
        draw(painter, QRectF(0, 0, 32, 32));
        painter.end();
        // emplace_back returns the new entry, so the buffer writes straight into pngs. The list
        // keeps the order of sizes, which the directory below relies on.
        QBuffer png(&pngs.emplace_back());
        png.open(QIODevice::WriteOnly);
        image.save(&png, "PNG");
    }
    // Image data starts after the 6-byte header and one 16-byte directory entry per size: 6 + 16 ×
    // 7 = 118.
    quint32 offset = 6 + 16 * quint32(std::size(sizes));
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        const quint8 side = sizes[i] == 256 ? 0 : quint8(sizes[i]);  // 0 stands for 256
        // Directory entry: width, height, colour count 0, reserved 0, one plane, 32 bits per
        // pixel, the PNG's byte size and its offset in the file; 1+1+1+1+2+2+4+4 = 16 bytes.
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(pngs[i].size()) << offset;
        // Each image starts where the one before it ends, in the same order as the entries.
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray& png : pngs) {
        // The PNGs follow the directory in the order their offsets were counted.
        out.writeRawData(png.constData(), int(png.size()));
    }
    QFile ico(folder + "/" + name + ".ico");
    return ico.open(QIODevice::WriteOnly) && ico.write(file) == file.size();
}

}  // namespace

int main(int argc, char** argv) {
    // A QGuiApplication must exist before fonts are used, which LegendStrip and InfoPicture do.
    QGuiApplication app(argc, argv);
    // The exit codes are 2 for wrong usage, 1 for a file that can't be written, and 0 when all are
    // written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorvel_viewer_pictures FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // The mkpath result is not checked; a folder that can't be made shows up as a failed save
    // below.
    QDir().mkpath(folder);
    const QSize button(21, 21);
    const struct {
        const char* name;
        QSize size;
        Drawer draw;
    } pictures[] = {
        {"icon", {32, 32}, WindowIcon},
        {"cmd_ZoomIn", button, [](QPainter& p, const QRectF& r) { Magnifier(p, r, true); }},
        {"cmd_ZoomOut", button, [](QPainter& p, const QRectF& r) { Magnifier(p, r, false); }},
        {"cmd_ViewGrid", button, Grid},
        {"cmd_ViewTerrain", button, Terrain},
        {"cmd_ViewWater", button, Water},
        {"cmd_Roads", button, Roads},
        {"cmd_SetCity", button, City},
        {"cmd_SetAirport", button, Airport},
        {"cmd_SetObjects", button, Obstacle},
        {"cmd_ClearAll", button, ClearAll},
        {"cmdFSConnect", button, Connect},
        {"cmd_ChooseState", button, ChooseState},
        {"cmd_FollowAircraft", button, [](QPainter& p, const QRectF& r) { Follow(p, r, false); }},
        {"cmd_FollowAircraft_on", button, [](QPainter& p, const QRectF& r) { Follow(p, r, true); }},
        {"MenuLeiste", {1800, 42}, MenuLeiste},
        {"Img_Legend2", {504, 29}, LegendStrip},
        {"Image1", {200, 99}, InfoPicture},
    };
    // Stops at the first failure; files already written stay in the folder.
    for (const auto& picture : pictures) {
        if (!Save(folder, picture.name, picture.size, picture.draw)) {
            std::fprintf(stderr, "could not write %s\n", picture.name);
            return 1;
        }
    }
    // The Windows icon reuses the window icon's drawer at every size from 16 to 256.
    if (!SaveIcon(folder, "QuorvelMapViewer", WindowIcon)) {
        std::fprintf(stderr, "could not write QuorvelMapViewer.ico\n");
        return 1;
    }
    return 0;
}
