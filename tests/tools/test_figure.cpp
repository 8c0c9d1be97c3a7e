// The figure renderer: a figure fills its frame in every view and posture and no
// pose of a bundled exercise leaves it; the head shows where it turns and nods;
// the face close-up shows the gaze and the palms over the eyes; the mirrored
// side view; and the joints each new view refuses.
#include "shell/error.h"
#include "tools/exercisesource.h"
#include "tools/figure.h"

#include <QDir>
#include <QFile>
#include <QLineF>
#include <QTest>
#include <functional>

namespace {
// The figure's own pixels: its colours are the blue ones and the dark hair,
// which neither the background nor the floor, chair or desk are.
bool figurePixel(QRgb c)
{
    return qBlue(c) - qRed(c) > 50 || (qRed(c) < 70 && qGreen(c) < 70 && qBlue(c) < 70);
}

struct Extent
{
    QRect box;
    int pixels = 0;
    QPointF centre; // of the pixels counted
};

Extent extent(const QImage &image, const std::function<bool(QRgb)> &counted = figurePixel,
              const QRect &within = QRect(0, 0, FrameSize, FrameSize))
{
    Extent e;
    double sx = 0, sy = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (counted(image.pixel(x, y))) {
                e.box |= QRect(x, y, 1, 1);
                ++e.pixels;
                sx += x;
                sy += y;
            }
    if (e.pixels > 0)
        e.centre = QPointF(sx / e.pixels, sy / e.pixels);
    return e;
}

bool touchesEdge(const QRect &box)
{
    return box.left() <= 0 || box.top() <= 0 || box.right() >= FrameSize - 1 || box.bottom() >= FrameSize - 1;
}

ExerciseSource source(const QByteArray &scene, const QByteArray &poses, const QByteArray &sequence)
{
    return ExerciseSource::parse("[exercise]\ntitle = Figure\nseconds = 20\n" + scene +
                                     "\n[instructions]\nMove.\n" + poses + "\n[sequence]\n" + sequence,
                                 QStringLiteral("figure.txt"));
}

QString sourceDir()
{
    return QStringLiteral(KINETRA_SOURCE_DIR "/data/exercises");
}
} // namespace

class TestFigure : public QObject
{
    Q_OBJECT

private slots:
    void fillsFrame_data();
    void fillsFrame();
    void bundledFiguresInFrame_data();
    void bundledFiguresInFrame();
    void headShowsDirection_data();
    void headShowsDirection();
    void faceShowsGazeAndPalms();
    void mirroredSideView();
    void jointsOfNewViews_data();
    void jointsOfNewViews();
};

void TestFigure::fillsFrame_data()
{
    QTest::addColumn<QByteArray>("scene");
    QTest::addColumn<QByteArray>("moved"); // a second pose the framing has to keep in the frame
    const QByteArray armsUp = "lshoulder = 175\nrshoulder = 175\nlelbow = 0\nrelbow = 0\n";
    const QByteArray fold = "lean = 60\ncurl = 20\nneck = 20\n";
    QTest::newRow("front, seated") << QByteArray("view = front\nposture = seated")
                                   << QByteArray("neck = 5\n");
    QTest::newRow("front, seated, arms overhead") << QByteArray("view = front\nposture = seated") << armsUp;
    QTest::newRow("front, standing") << QByteArray("view = front\nposture = standing")
                                     << QByteArray("neck = 5\n");
    QTest::newRow("back, seated, arms overhead") << QByteArray("view = back\nposture = seated") << armsUp;
    QTest::newRow("side, seated, at the desk")
        << QByteArray("view = side\nposture = seated") << QByteArray("neck = 5\n");
    QTest::newRow("side, seated, folded forward") << QByteArray("view = side\nposture = seated") << fold;
    QTest::newRow("side, standing") << QByteArray("view = side\nposture = standing\ndesk = no")
                                    << QByteArray("neck = 5\n");
    QTest::newRow("side, standing, arms overhead") << QByteArray("view = side\nposture = standing") << armsUp;
}

void TestFigure::fillsFrame()
{
    // The resting figure, head to feet, takes about 80 to 90 % of the frame's
    // height; neither pose touches an edge; a pose that reaches further makes the
    // whole figure smaller, never cut off.
    QFETCH(QByteArray, scene);
    QFETCH(QByteArray, moved);
    const ExerciseSource still = source(scene, "[pose a]\nneck = 0\n", "rest 1 1\na 1 1\n");
    const ExerciseSource s = source(scene, "[pose a]\n" + moved, "rest 1 1\na 1 1\n");
    const Extent rest = extent(renderFrame(still.scene, still.keyframes[0].value));
    const double share = rest.box.height() / double(FrameSize);
    QVERIFY2(share >= 0.8 && share <= 0.9, qPrintable(QString::number(share)));
    QVERIFY(!touchesEdge(rest.box));
    for (const Keyframe &k : s.keyframes) {
        const Extent e = extent(renderFrame(s.scene, k.value));
        QVERIFY2(!touchesEdge(e.box), qPrintable(k.pose));
        QVERIFY2(std::max(e.box.height(), e.box.width()) >= 0.6 * FrameSize,
                 qPrintable(QStringLiteral("%1 x %2").arg(e.box.width()).arg(e.box.height())));
    }
}

void TestFigure::bundledFiguresInFrame_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files =
        QDir(sourceDir()).entryList({QStringLiteral("[0-9][0-9]-*.txt")}, QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 20);
    for (const QString &f : files)
        QTest::addRow("%s", qPrintable(f)) << f;
}

void TestFigure::bundledFiguresInFrame()
{
    // Every frame of the loop, sampled every half second: the body views keep
    // the whole figure inside the frame and fill it; the close-ups reach in from
    // outside by design.
    QFETCH(QString, file);
    QFile f(QDir(sourceDir()).filePath(file));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const ExerciseSource s = ExerciseSource::parse(f.readAll(), file);
    const bool body = s.scene.view == View::Front || s.scene.view == View::Side || s.scene.view == View::Back;
    QRect all;
    for (double t = 0; t < s.loopSeconds(); t += 0.5) {
        const Extent e = extent(renderFrame(s.scene, s.poseAt(t)));
        QVERIFY2(e.pixels > 0, qPrintable(QString::number(t)));
        if (body)
            QVERIFY2(!touchesEdge(e.box), qPrintable(QStringLiteral("cut off at %1 s").arg(t)));
        all |= e.box;
    }
    QVERIFY2(all.height() >= (body ? 0.8 : 0.65) * FrameSize, qPrintable(QString::number(all.height())));
}

void TestFigure::headShowsDirection_data()
{
    QTest::addColumn<QByteArray>("view");
    QTest::addColumn<QByteArray>("one");
    QTest::addColumn<QByteArray>("other");
    QTest::newRow("front: a turn from the left to the right")
        << QByteArray("front") << QByteArray("turn = -1\n") << QByteArray("turn = 1\n");
    QTest::newRow("side: a nod from down to up")
        << QByteArray("side") << QByteArray("neck = 38\n") << QByteArray("neck = -16\n");
}

void TestFigure::headShowsDirection()
{
    // The face moves plainly with the head, not a pixel or two: turned, the eyes
    // go to that side and the nose stands out of the head's outline there;
    // nodding, the eye and the hair at the back of the head go up and down.
    QFETCH(QByteArray, view);
    QFETCH(QByteArray, one);
    QFETCH(QByteArray, other);
    const ExerciseSource s = source("view = " + view + "\nposture = seated",
                                    "[pose a]\n" + one + "[pose b]\n" + other, "a 1 1\nb 1 1\n");
    const QImage a = renderFrame(s.scene, s.keyframes[0].value);
    const QImage b = renderFrame(s.scene, s.keyframes[1].value);
    const auto white = [](QRgb c) { return QColor(c) == Colours::Eye; };
    const auto hair = [](QRgb c) { return QColor(c) == Colours::Pupil; };
    // The head is the top of the figure, above the shoulders.
    const int top = std::min(extent(a).box.top(), extent(b).box.top());
    const QRect head(0, 0, FrameSize, top + 52);
    const Extent eyesA = extent(a, white, head), eyesB = extent(b, white, head);
    QVERIFY2(eyesA.pixels > 12 && eyesB.pixels > 12,
             qPrintable(QStringLiteral("%1 %2 top %3").arg(eyesA.pixels).arg(eyesB.pixels).arg(top)));
    if (view == "front") {
        QVERIFY2(eyesB.centre.x() - eyesA.centre.x() > 12, qPrintable(QString::number(eyesB.centre.x())));
        const QRect outlineA = extent(a, figurePixel, head).box, outlineB = extent(b, figurePixel, head).box;
        QVERIFY2(outlineB.right() - outlineA.right() >= 4 && outlineB.left() - outlineA.left() >= 4,
                 qPrintable(QStringLiteral("%1..%2 and %3..%4")
                                .arg(outlineA.left())
                                .arg(outlineA.right())
                                .arg(outlineB.left())
                                .arg(outlineB.right())));
    } else {
        QVERIFY2(eyesA.centre.y() - eyesB.centre.y() > 8, qPrintable(QString::number(eyesB.centre.y())));
        const Extent hairA = extent(a, hair, head), hairB = extent(b, hair, head);
        const double moved = QLineF(hairA.centre, hairB.centre).length();
        QVERIFY2(moved > 6, qPrintable(QString::number(moved)));
    }
}

void TestFigure::faceShowsGazeAndPalms()
{
    const ExerciseSource s =
        source("view = face",
               "[pose left]\nlookx = -1\n[pose right]\nlookx = 1\n[pose up]\nlooky = -1\n"
               "[pose palms]\neyes = 0\ncover = 1\n",
               "rest 1 1\nleft 1 1\nright 1 1\nup 1 1\npalms 1 1\n");
    const auto pupil = [](QRgb c) { return QColor(c) == Colours::Pupil; };
    const auto white = [](QRgb c) { return QColor(c) == Colours::Eye; };
    // The eyes lie between the hair and the mouth.
    const QRect eyes(0, 93, FrameSize, 50);
    const auto frame = [&](int k) { return renderFrame(s.scene, s.keyframes[k].value); };
    const Extent rest = extent(frame(0), pupil, eyes), left = extent(frame(1), pupil, eyes),
                 right = extent(frame(2), pupil, eyes), up = extent(frame(3), pupil, eyes);
    // The gaze travels several pixels, on the viewer's side the pose names.
    QVERIFY2(rest.centre.x() - left.centre.x() > 5, qPrintable(QString::number(left.centre.x())));
    QVERIFY2(right.centre.x() - rest.centre.x() > 5, qPrintable(QString::number(right.centre.x())));
    QVERIFY2(rest.centre.y() - up.centre.y() > 5, qPrintable(QString::number(up.centre.y())));
    // The eyes are large: each white a few hundred pixels.
    QVERIFY2(extent(frame(0), white, eyes).pixels > 2 * 300,
             qPrintable(QString::number(extent(frame(0), white, eyes).pixels)));
    // Palms over the eyes: no white left; the forearms come up through the
    // bottom edge (the elbows low, out of the frame), not in from the sides.
    const QImage palms = frame(4);
    QCOMPARE(extent(palms, white, eyes).pixels, 0);
    const Extent sides = extent(palms, figurePixel, QRect(0, 0, 1, 150)),
                 otherSide = extent(palms, figurePixel, QRect(FrameSize - 1, 0, 1, 150));
    QCOMPARE(sides.pixels + otherSide.pixels, 0);
    // The rest pose shows no hands at all: the palms come from below the frame.
    const Extent chin = extent(frame(0), figurePixel, QRect(0, 190, 60, 20));
    const Extent palmsChin = extent(palms, figurePixel, QRect(0, 190, 60, 20));
    QVERIFY2(palmsChin.pixels > chin.pixels,
             qPrintable(QStringLiteral("%1 %2").arg(chin.pixels).arg(palmsChin.pixels)));
}

void TestFigure::mirroredSideView()
{
    // Mirrored, the side view faces the other way: the figure lies mirrored about
    // the frame's middle, and the "l" leg raised is drawn in the near colour.
    const ExerciseSource s = source("view = side\nposture = seated\ndesk = no",
                                    "[pose mirrored]\nmirror = 1\n[pose lknee]\nmirror = 1\nlhip = 128\n"
                                    "lknee = 132\n[pose rknee]\nrhip = 128\nrknee = 132\n",
                                    "rest 1 1\nmirrored 0 1\nlknee 1 1\nrknee 1 1\n");
    const auto frame = [&](int k) { return renderFrame(s.scene, s.keyframes[k].value); };
    const Extent facingRight = extent(frame(0)), facingLeft = extent(frame(1));
    QVERIFY2(std::abs(facingRight.centre.x() + facingLeft.centre.x() - FrameSize) < 3,
             qPrintable(QStringLiteral("%1 %2").arg(facingRight.centre.x()).arg(facingLeft.centre.x())));
    QVERIFY(std::abs(facingRight.pixels - facingLeft.pixels) < facingRight.pixels / 50);
    // The raised knee in front of the chest, in the near colour, as the right one is unmirrored.
    const auto near = [](QRgb c) { return QColor(c) == Colours::Near; };
    const Extent leftRaised = extent(frame(2), near), rightRaised = extent(frame(3), near);
    QVERIFY2(std::abs(leftRaised.pixels - rightRaised.pixels) < rightRaised.pixels / 20,
             qPrintable(QStringLiteral("%1 %2").arg(leftRaised.pixels).arg(rightRaised.pixels)));
}

void TestFigure::jointsOfNewViews_data()
{
    QTest::addColumn<QByteArray>("view");
    QTest::addColumn<QByteArray>("joint");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("face: the gaze") << QByteArray("face") << QByteArray("lookx") << true;
    QTest::newRow("face: the palms") << QByteArray("face") << QByteArray("cover") << true;
    QTest::newRow("face: the breath") << QByteArray("face") << QByteArray("breath") << true;
    QTest::newRow("face: no arms") << QByteArray("face") << QByteArray("lshoulder") << false;
    QTest::newRow("face: no hands' joints") << QByteArray("face") << QByteArray("lx") << false;
    QTest::newRow("back: the arms") << QByteArray("back") << QByteArray("rbehind") << true;
    QTest::newRow("back: no eyes") << QByteArray("back") << QByteArray("eyes") << false;
    QTest::newRow("back: no turn") << QByteArray("back") << QByteArray("turn") << false;
    QTest::newRow("side: mirrored") << QByteArray("side") << QByteArray("mirror") << true;
    QTest::newRow("front: not mirrored") << QByteArray("front") << QByteArray("mirror") << false;
    QTest::newRow("front: no palms") << QByteArray("front") << QByteArray("cover") << false;
    QTest::newRow("hands: no palms over the eyes") << QByteArray("hands") << QByteArray("cover") << false;
}

void TestFigure::jointsOfNewViews()
{
    QFETCH(QByteArray, view);
    QFETCH(QByteArray, joint);
    QFETCH(bool, accepted);
    try {
        source("view = " + view, "[pose a]\n" + joint + " = 1\n", "rest 1 1\na 1 1\n");
        QVERIFY2(accepted, "the joint was accepted");
    } catch (const KinetraError &e) {
        QVERIFY2(!accepted, qPrintable(e.text()));
        const QString expected = QStringLiteral(": the %1 view has no joint \"%2\"; its joints are ")
                                     .arg(QString::fromLatin1(view), QString::fromLatin1(joint));
        QVERIFY2(e.text().startsWith(QLatin1String("figure.txt:")) && e.text().contains(expected),
                 qPrintable(e.text()));
    }
}

QTEST_MAIN(TestFigure)
#include "test_figure.moc"
