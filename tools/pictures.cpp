/*
 * Draws the form pictures and the program icon in code instead of loading them. Apart from the
 * options picture, which draws its sliders directly, each one fills a canvas, sets up a scene and
 * a pose, and lets placeFigure map part of the figure's frame onto a rectangle of the picture. One
 * routine paints the icon for both the PNG sizes and the SVG, so the two share a design.
 */
#include "tools/pictures.h"

#include "tools/figure.h"
#include "tools/svgwriter.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace {
// Serves as canvas fill and as scene background in the same picture, so the two meet without a
// visible edge.
const QColor FormGrey(192, 192, 192);

// Draws the figure so that the part `source` of its 240-unit frame fills `target`.
void placeFigure(QPainter &p, const Scene &scene, const Pose &pose, const QRectF &source,
                 const QRectF &target)
{
    p.save();
    // QPainter applies the last transform first: a point is moved by the source corner, scaled,
    // then moved to the target. With source (40, -28, 160, 256) and target (12, 2, 46, 72), the
    // point (200, 228) becomes (160, 256), then (46, 72), then (58, 74). The two scales are
    // independent, so differing proportions stretch the figure slightly.
    p.translate(target.topLeft());
    p.scale(target.width() / source.width(), target.height() / source.height());
    p.translate(-source.topLeft());
    paintScene(p, scene, pose);
    p.restore();
}

Scene plainScene(const QColor &background, View view = View::Front, Posture posture = Posture::Standing)
{
    Scene s;
    s.view = view;
    s.posture = posture;
    s.scenery = false;
    s.background = background;
    return s;
}

// Starts from the neutral pose, so joints not set here keep their resting values. A spread of 20
// sets both shoulders to 160.
Pose armsUp(View view, Posture posture, double spread)
{
    Pose p = Pose::neutral(view, posture);
    p[Pose::LShoulder] = p[Pose::RShoulder] = 180 - spread;
    p[Pose::LElbow] = p[Pose::RElbow] = 0;
    p[Pose::LHand] = p[Pose::RHand] = 1;
    return p;
}

QImage canvas(int w, int h, const QColor &fill)
{
    QImage image(w, h, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so the fill must come before any drawing.
    image.fill(fill);
    return image;
}

QImage banner()
{
    QImage image = canvas(355, 74, FormGrey);
    // Declared after the image, so it is destroyed first and never outlives what it paints on.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Scene scene = plainScene(FormGrey);
    Pose reach = armsUp(View::Front, Posture::Standing, 20);
    Pose bend = reach;
    bend[Pose::Lean] = 14;
    bend[Pose::Curl] = 10;
    bend[Pose::Neck] = 6;
    // The figures stand 12 pixels from either edge, at 12 to 58 and 297 to 343, which leaves the
    // text 66 to 289 with 8 pixels of air on both sides.
    placeFigure(p, scene, reach, QRectF(40, -28, 160, 256), QRectF(12, 2, 46, 72));
    placeFigure(p, scene, bend, QRectF(40, -28, 160, 256), QRectF(297, 2, 46, 72));
    QFont title(QStringLiteral("Liberation Serif"));
    title.setPixelSize(30);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Colours::Near.darker(130));
    p.drawText(QRectF(66, 6, 223, 38), Qt::AlignCenter, QStringLiteral("Time to stretch"));
    QFont line(QStringLiteral("Liberation Sans"));
    line.setPixelSize(13);
    p.setFont(line);
    p.setPen(QColor(60, 66, 74));
    p.drawText(QRectF(66, 44, 223, 22), Qt::AlignCenter, QStringLiteral("A few easy minutes for your body"));
    return image;
}

QImage done()
{
    QImage image = canvas(40, 67, FormGrey);
    QPainter p(&image);
    placeFigure(p, plainScene(FormGrey), armsUp(View::Front, Posture::Standing, 38),
                QRectF(48, -12, 144, 242), QRectF(0, 1, 40, 65));
    return image;
}

QImage splash()
{
    QImage image = canvas(40, 42, FormGrey);
    QPainter p(&image);
    Pose pose = armsUp(View::Front, Posture::Standing, 28);
    placeFigure(p, plainScene(FormGrey), pose, QRectF(44, 0, 152, 160), QRectF(0, 0, 40, 42));
    return image;
}

QImage options()
{
    QImage image = canvas(32, 32, FormGrey);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Three sliders: settings to adjust.
    const double knobs[3] = {20, 10, 16};
    for (int i = 0; i < 3; ++i) {
        const double y = 7 + i * 9;
        // Set anew on every pass, because the knob below changes the pen.
        p.setPen(QPen(QColor(90, 96, 104), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, y), QPointF(28, y));
        p.setPen(QPen(Colours::Near.darker(140), 1));
        p.setBrush(Colours::Near);
        p.drawEllipse(QPointF(knobs[i], y), 3.6, 3.6);
    }
    return image;
}

void paintProgramIcon(QPainter &p, int size)
{
    p.setRenderHint(QPainter::Antialiasing);
    const double r = size * 0.2;
    p.setPen(Qt::NoPen);
    p.setBrush(Colours::Near);
    // The half-pixel inset keeps the tile inside the square; the corners outside its curve stay
    // unpainted.
    p.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), r, r);
    Scene scene = plainScene(Colours::Near);
    // The tile already has the usual near colour, so the figure needs another one to show up.
    scene.nearColour = Qt::white;
    scene.face = false;
    placeFigure(p, scene, armsUp(View::Front, Posture::Standing, 30), QRectF(36, -4, 168, 236),
                QRectF(size * 0.16, size * 0.08, size * 0.68, size * 0.86));
}

QImage programIcon(int size)
{
    QImage image = canvas(size, size, Qt::transparent);
    QPainter p(&image);
    paintProgramIcon(p, size);
    return image;
}

// The start form's publisher panel: the figure at the desk, reaching up. Drawn
// at twice its 56 x 58 place so that it stays sharp when shown stretched.
QImage publisherPicture()
{
    QImage image = canvas(112, 116, Colours::Background);
    QPainter p(&image);
    Scene scene;
    scene.view = View::Side;
    scene.posture = Posture::Seated;
    // View and posture must match those of the scene above.
    Pose pose = Pose::neutral(View::Side, Posture::Seated);
    pose[Pose::LShoulder] = 138;
    pose[Pose::RShoulder] = 146;
    pose[Pose::LElbow] = pose[Pose::RElbow] = 0;
    pose[Pose::LHand] = pose[Pose::RHand] = 1;
    placeFigure(p, scene, pose, QRectF(0, -12, 240, 249), QRectF(0, 0, 112, 116));
    return image;
}
} // namespace

QList<NamedPicture> FormPictures()
{
    return {{QStringLiteral("banner.png"), banner()},
            {QStringLiteral("done.png"), done()},
            {QStringLiteral("splash.png"), splash()},
            {QStringLiteral("options.png"), options()},
            {QStringLiteral("kinetra.png"), programIcon(64)},
            {QStringLiteral("kinetra-32.png"), programIcon(32)},
            {QStringLiteral("splashl.png"), publisherPicture()}};
}

QList<NamedPicture> ThemeIcons()
{
    QList<NamedPicture> icons;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icons.append({QStringLiteral("%1x%1/apps/kinetra.png").arg(size), programIcon(size)});
    return icons;
}

QByteArray ScalableIcon()
{
    constexpr int Size = 128;
    // Size is a constexpr passed by value, so the lambda can use it without a capture.
    return PaintSvg(QSize(Size, Size), [](QPainter &p) { paintProgramIcon(p, Size); });
}
