// The bundled exercise sources: the routine each text asks for fits its showing
// time, and the figure holds as long and ends with it; the figure's views, its
// breathing through holds, and the animation as it is decoded.
#include "shell/error.h"
#include "tools/exercisesource.h"
#include "tools/gifwriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTest>
#include <cmath>

namespace {
QString sourceDir()
{
    return QStringLiteral(KINETRA_SOURCE_DIR "/data/exercises");
}

ExerciseSource load(const QString &fileName)
{
    QFile f(QDir(sourceDir()).filePath(fileName));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(fileName));
    return ExerciseSource::parse(f.readAll(), fileName);
}

QStringList sources()
{
    return QDir(sourceDir()).entryList({QStringLiteral("[0-9][0-9]-*.txt")}, QDir::Files, QDir::Name);
}

// How many times a whole number of `part` goes into `whole`; -1 when it does not.
int wholeTimes(double whole, double part)
{
    const double n = whole / part;
    return std::abs(n - std::round(n)) < 0.002 && std::round(n) >= 1 ? int(std::round(n)) : -1;
}
} // namespace

class TestExercises : public QObject
{
    Q_OBJECT

private slots:
    void routineFits_data();
    void routineFits();
    void figureFollowsRoutine_data() { routineFits_data(); }
    void figureFollowsRoutine();
    void defaultSession_data();
    void defaultSession();
    void routineRead_data();
    void routineRead();
    void routineRefused_data();
    void routineRefused();
    void jointRefusedInView_data();
    void jointRefusedInView();
    void handsDrawn();
    void holdBreathes();
    void animationDecodesAsDrawn();
};

void TestExercises::routineFits_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files = sources();
    QCOMPARE(files.size(), 20);
    for (const QString &f : files)
        QTest::addRow("%s", qPrintable(f)) << f;
}

void TestExercises::routineFits()
{
    QFETCH(QString, file);
    const ExerciseSource s = load(file);
    QVERIFY2(!s.routine.isEmpty(), "the source has no [routine]");
    QVERIFY2(s.positionSeconds >= 2, "no time to get into position");
    QVERIFY2(s.routineSeconds() <= s.seconds + 1e-9,
             qPrintable(QStringLiteral("the routine takes %1 s, the exercise is shown for %2 s")
                            .arg(s.routineSeconds())
                            .arg(s.seconds)));
}

void TestExercises::figureFollowsRoutine()
{
    QFETCH(QString, file);
    const ExerciseSource s = load(file);
    const double loop = s.loopSeconds();
    // The GIF keeps the loop to the hundredth of a second.
    QCOMPARE(std::lround(loop * 100) / 100.0, loop);
    const int loops = wholeTimes(s.seconds, loop);
    QVERIFY2(loops > 0,
             qPrintable(QStringLiteral("a loop of %1 s does not divide %2 s").arg(loop).arg(s.seconds)));
    for (const RoutineStep &step : s.routine) {
        if (step.kind == RoutineStep::Hold) {
            qsizetype holds = 0;
            for (const Keyframe &k : s.keyframes)
                holds += k.holdSeconds >= step.seconds - 1e-9;
            QVERIFY2(holds > 0,
                     qPrintable(QStringLiteral("no hold of the figure lasts %1 s").arg(step.seconds)));
            QVERIFY2(holds * loops >= step.count * step.sides,
                     qPrintable(QStringLiteral("the figure holds %1 s only %2 times, the text asks for %3")
                                    .arg(step.seconds)
                                    .arg(holds * loops)
                                    .arg(step.count * step.sides)));
        } else {
            const int perLoop = wholeTimes(loop, step.seconds);
            QVERIFY2(
                perLoop > 0,
                qPrintable(
                    QStringLiteral("a loop of %1 s is not at the pace of %2 s").arg(loop).arg(step.seconds)));
            QVERIFY(perLoop * loops >= step.count * step.sides);
        }
    }
}

void TestExercises::defaultSession_data()
{
    QTest::addColumn<int>("first");
    for (int i = 1; i <= 20; ++i)
        QTest::addRow("from %02d", i) << i;
}

void TestExercises::defaultSession()
{
    // The default session shows three consecutive exercises, wrapping from the last to the first.
    QFETCH(int, first);
    const QStringList files = sources();
    QCOMPARE(files.size(), 20);
    double total = 0;
    for (int k = 0; k < 3; ++k)
        total += load(files[(first - 1 + k) % 20]).seconds;
    QVERIFY2(total >= 90 && total <= 180, qPrintable(QString::number(total)));
}

namespace {
QByteArray withRoutine(const QByteArray &routine)
{
    return "[exercise]\ntitle = Nod\nseconds = 30\n\n[instructions]\nNod slowly.\n\n[routine]\n" + routine +
           "\n[pose down]\nneck = 30\n\n[sequence]\nrest 1 1\ndown 1 5\n";
}
} // namespace

void TestExercises::routineRead_data()
{
    QTest::addColumn<QByteArray>("routine");
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("total");
    QTest::newRow("none") << QByteArray() << 0.0 << 0.0;
    QTest::newRow("one hold") << QByteArray("hold 5\n") << 0.0 << 5.0;
    QTest::newRow("holds on both sides")
        << QByteArray("position = 3\nhold 5 x3 sides=2 move=2\n") << 3.0 << 45.0;
    QTest::newRow("repetitions") << QByteArray("position=2\nreps 4 pace=10\n") << 2.0 << 42.0;
    QTest::newRow("steps add up") << QByteArray("hold 20 move=0.5\nreps 3 pace=2 sides=2\n") << 0.0 << 32.5;
}

void TestExercises::routineRead()
{
    QFETCH(QByteArray, routine);
    QFETCH(double, position);
    QFETCH(double, total);
    const ExerciseSource s = ExerciseSource::parse(withRoutine(routine), QStringLiteral("nod.txt"));
    QCOMPARE(s.positionSeconds, position);
    QCOMPARE(s.routineSeconds(), total);
}

void TestExercises::routineRefused_data()
{
    QTest::addColumn<QByteArray>("routine");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown step") << QByteArray("stretch 5\n")
                                  << QStringLiteral("nod.txt:9: a routine line is");
    QTest::newRow("hold without time")
        << QByteArray("hold\n") << QStringLiteral("nod.txt:9: the hold time is not a number");
    QTest::newRow("zero hold") << QByteArray("hold 0\n")
                               << QStringLiteral("nod.txt:9: a hold lasts more than 0");
    QTest::newRow("count not whole") << QByteArray("hold 5 x2.5\n")
                                     << QStringLiteral("nod.txt:9: the number of holds is a whole");
    QTest::newRow("repetitions without pace")
        << QByteArray("reps 4\n") << QStringLiteral("nod.txt:9: repetitions need a pace");
    QTest::newRow("pace on a hold") << QByteArray("hold 5 pace=2\n")
                                    << QStringLiteral("nod.txt:9: unknown routine option");
    QTest::newRow("no sides") << QByteArray("hold 5 sides=0\n")
                              << QStringLiteral("nod.txt:9: sides is a whole number");
    QTest::newRow("negative position") << QByteArray("hold 5\nposition = -1\n")
                                       << QStringLiteral("nod.txt:10: the position time is 0 to 600");
}

void TestExercises::routineRefused()
{
    QFETCH(QByteArray, routine);
    QFETCH(QString, message);
    try {
        ExerciseSource::parse(withRoutine(routine), QStringLiteral("nod.txt"));
        QFAIL("the routine was accepted");
    } catch (const KinetraError &e) {
        QVERIFY2(e.text().startsWith(message), qPrintable(e.text()));
    }
}

void TestExercises::jointRefusedInView_data()
{
    QTest::addColumn<QByteArray>("view");
    QTest::addColumn<QByteArray>("pose");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::newRow("the hands view takes its own joints")
        << QByteArray("hands") << QByteArray("lforearm = 90\nrspread = 1\nlface = 0\nrx = 100\n")
        << QString();
    QTest::newRow("the hands view takes the wrists, hands and shrug")
        << QByteArray("hands") << QByteArray("lwrist = 30\nrhand = 0\nshrug = 0.2\n") << QString();
    QTest::newRow("a body joint is refused in the hands view")
        << QByteArray("hands") << QByteArray("rhand = 0\nlean = 20\n")
        << QStringLiteral("nod.txt:9: the hands view has no joint \"lean\"; its joints are shrug, lwrist, ");
    QTest::newRow("an arm joint is refused in the hands view")
        << QByteArray("hands") << QByteArray("relbow = 20\n")
        << QStringLiteral("nod.txt:8: the hands view has no joint \"relbow\"");
    QTest::newRow("a hand joint is refused in the front view")
        << QByteArray("front") << QByteArray("lforearm = 90\n")
        << QStringLiteral("nod.txt:8: the front view has no joint \"lforearm\"; its joints are lean, ");
    QTest::newRow("a hand joint is refused in the side view")
        << QByteArray("side") << QByteArray("neck = 10\nry = 100\n")
        << QStringLiteral("nod.txt:9: the side view has no joint \"ry\"");
    QTest::newRow("an unknown view is refused")
        << QByteArray("top") << QByteArray("neck = 10\n")
        << QStringLiteral("nod.txt:4: view is front, back, side, hands or face");
}

void TestExercises::jointRefusedInView()
{
    QFETCH(QByteArray, view);
    QFETCH(QByteArray, pose);
    QFETCH(QString, message);
    const QByteArray text = "[exercise]\ntitle = Nod\nseconds = 20\nview = " + view +
                            "\n[instructions]\nNod.\n[pose down]\n" + pose +
                            "[sequence]\nrest 1 1\ndown 1 1\n";
    try {
        const ExerciseSource s = ExerciseSource::parse(text, QStringLiteral("nod.txt"));
        QVERIFY2(message.isEmpty(), "the joint was accepted");
        QCOMPARE(s.keyframes.size(), 2);
    } catch (const KinetraError &e) {
        QVERIFY2(!message.isEmpty() && e.text().startsWith(message), qPrintable(e.text()));
    }
}

namespace {
ExerciseSource handsSource(const QByteArray &poses)
{
    return ExerciseSource::parse("[exercise]\ntitle = Hands\nseconds = 20\nview = hands\n"
                                 "[instructions]\nMove the hands.\n" +
                                     poses + "[sequence]\na 1 1\nb 1 1\n",
                                 QStringLiteral("hands.txt"));
}

// The rows and columns the figure covers, as a rectangle, and how many pixels.
struct Coverage
{
    QRect box;
    int pixels = 0;
};

Coverage coverage(const QImage &image, const QColor &background, const QRect &within)
{
    Coverage c;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (image.pixelColor(x, y) != background) {
                c.box |= QRect(x, y, 1, 1);
                ++c.pixels;
            }
    return c;
}
} // namespace

void TestExercises::handsDrawn()
{
    // One hand, the forearm up from below: a fist, then the fingers straight and spread.
    const ExerciseSource s = handsSource("[pose a]\nlx = 300\nrx = 120\nry = 150\nrhand = 0\nrspread = 0\n"
                                         "[pose b]\nfrom = a\nrhand = 1\nrspread = 1\n");
    const QImage fist = renderFrame(s.scene, s.keyframes[0].value);
    const QImage spread = renderFrame(s.scene, s.keyframes[1].value);
    QCOMPARE(fist.size(), QSize(FrameSize, FrameSize));
    // Above the wrist only the hand shows.
    const QRect aboveWrist(0, 0, FrameSize, 140);
    const Coverage f = coverage(fist, s.scene.background, aboveWrist);
    const Coverage o = coverage(spread, s.scene.background, aboveWrist);
    QVERIFY2(f.pixels > 500, qPrintable(QString::number(f.pixels)));
    QVERIFY2(o.pixels > 2 * f.pixels, qPrintable(QStringLiteral("%1 and %2").arg(f.pixels).arg(o.pixels)));
    QVERIFY2(o.box.width() > f.box.width() + 25,
             qPrintable(QStringLiteral("%1 and %2").arg(f.box.width()).arg(o.box.width())));
    QVERIFY2(o.box.height() > f.box.height() + 25,
             qPrintable(QStringLiteral("%1 and %2").arg(f.box.height()).arg(o.box.height())));

    // The forearm in from the left, the hand bent up and then down at the wrist.
    const ExerciseSource bent =
        handsSource("[pose a]\nlx = 300\nrx = 120\nry = 120\nrforearm = 90\nrwrist = 90\n"
                    "rhand = 1\nrface = 0\n[pose b]\nfrom = a\nrwrist = -90\n");
    const QImage up = renderFrame(bent.scene, bent.keyframes[0].value);
    const QImage down = renderFrame(bent.scene, bent.keyframes[1].value);
    const QRect above(0, 0, FrameSize, 95), below(0, 145, FrameSize, FrameSize - 145);
    QVERIFY(coverage(up, bent.scene.background, above).pixels > 400);
    QCOMPARE(coverage(up, bent.scene.background, below).pixels, 0);
    QVERIFY(coverage(down, bent.scene.background, below).pixels > 400);
    QCOMPARE(coverage(down, bent.scene.background, above).pixels, 0);
}

void TestExercises::holdBreathes()
{
    // Nod down and hold for ten seconds.
    const ExerciseSource s =
        ExerciseSource::parse("[exercise]\ntitle = Nod\nseconds = 12\nview = front\n[instructions]\nNod.\n"
                              "[pose down]\nneck = 20\n[sequence]\nrest 1 0\ndown 1 10\n",
                              QStringLiteral("nod.txt"));
    const Pose still = s.keyframes[1].value;
    const QImage held = renderFrame(s.scene, still);
    const Coverage figure = coverage(held, s.scene.background, held.rect());
    // The hold starts and ends as the pose, so the moves either side join it.
    QCOMPARE(renderFrame(s.scene, s.poseAt(1.0)), held);
    QCOMPARE(renderFrame(s.scene, s.poseAt(10.96)), held);
    int changed = 0;
    for (double t = 1.0; t < 11.0; t += 0.25) {
        const QImage frame = renderFrame(s.scene, s.poseAt(t));
        if (frame == held)
            continue;
        ++changed;
        // Breathing, not moving: the figure keeps its place to a pixel or two.
        const Coverage now = coverage(frame, s.scene.background, frame.rect());
        for (int edge : {now.box.left() - figure.box.left(), now.box.right() - figure.box.right(),
                         now.box.top() - figure.box.top(), now.box.bottom() - figure.box.bottom()})
            QVERIFY2(std::abs(edge) <= 2, qPrintable(QStringLiteral("at %1 s").arg(t)));
        QVERIFY2(std::abs(now.pixels - figure.pixels) < figure.pixels / 20, qPrintable(QString::number(t)));
    }
    QVERIFY2(changed >= 8, qPrintable(QString::number(changed)));
}

void TestExercises::animationDecodesAsDrawn()
{
    // Frames that change a little (a hand) and a lot (the whole picture), no two
    // alike in a row; each decoded frame must be the picture one frame alone shows.
    const ExerciseSource s = handsSource("[pose a]\nrhand = 0\nlhand = 0\n[pose b]\nfrom = a\nrhand = 1\n"
                                         "lx = 150\nly = 60\nlforearm = 120\n");
    QList<QImage> drawn;
    for (double t : {0.0, 1.3, 1.6, 2.5, 3.5})
        drawn << renderFrame(s.scene, s.poseAt(t));
    drawn << QImage(FrameSize, FrameSize, QImage::Format_RGB32);
    drawn.last().fill(Colours::Desk);
    drawn << drawn.first();
    GifWriter animation(FrameSize, FrameSize, FigurePalette());
    for (const QImage &frame : drawn)
        animation.addFrame(frame, 10);
    QBuffer buffer;
    buffer.setData(animation.encode());
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        GifWriter alone(FrameSize, FrameSize, FigurePalette());
        alone.addFrame(drawn[i], 10);
        const QImage expected = QImage::fromData(alone.encode()).convertToFormat(QImage::Format_RGB32);
        const QImage decoded = reader.read().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!decoded.isNull(), qPrintable(QString::number(i)));
        QVERIFY2(decoded == expected, qPrintable(QStringLiteral("frame %1").arg(i)));
    }
}

QTEST_MAIN(TestExercises)
#include "test_exercises.moc"
