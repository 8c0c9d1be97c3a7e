// The bundled exercise sources: the routine each text asks for fits its showing
// time, after time to read the text, and the figure does exactly that routine on
// the side the text names; the figure's views, its breathing through holds, and
// the animation as it is decoded.
#include "shell/error.h"
#include "tools/exercisesource.h"
#include "tools/gifwriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTest>
#include <cmath>
#include <optional>

namespace {
// KINETRA_SOURCE_DIR comes from the build and must expand to a quoted string, because it is joined
// to the path as adjacent literals.
QString sourceDir()
{
    return QStringLiteral(KINETRA_SOURCE_DIR "/data/exercises");
}

// Reads and parses one bundled source. The file name goes to the parser as well, since its error
// messages begin with the name and line. A file that cannot be opened ends the whole test program
// through qFatal: QVERIFY cannot be used in a function that returns a value.
ExerciseSource load(const QString &fileName)
{
    QFile f(QDir(sourceDir()).filePath(fileName));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(fileName));
    return ExerciseSource::parse(f.readAll(), fileName);
}

// The names start with two digits, so sorting by name gives the exercises' order. defaultSession()
// relies on it to find neighbours.
QStringList sources()
{
    return QDir(sourceDir()).entryList({QStringLiteral("[0-9][0-9]-*.txt")}, QDir::Files, QDir::Name);
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data". A test and its data slot must therefore be renamed together.
class TestExercises : public QObject
{
    Q_OBJECT

private slots:
    void routineFits_data();
    void routineFits();
    // Reuses the file list of routineFits(), so the three tests of the bundled sources cover the
    // same rows.
    void figureFollowsRoutine_data() { routineFits_data(); }
    void figureFollowsRoutine();
    void sidesAsSeen_data() { routineFits_data(); }
    void sidesAsSeen();
    void routineFaults_data();
    void routineFaults();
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
    // Without the count, a lost or misnamed file would only mean one row fewer, and nothing would
    // fail.
    QCOMPARE(files.size(), 20);
    for (const QString &f : files)
        QTest::addRow("%s", qPrintable(f)) << f;
}

void TestExercises::routineFits()
{
    QFETCH(QString, file);
    const ExerciseSource s = load(file);
    QVERIFY2(!s.routine.isEmpty(), "the source has no [routine]");
    // A routine with no position line reads as 0 s, so this also catches a source that leaves the
    // line out.
    QVERIFY2(s.positionSeconds >= 2, "no time to get into position");
    // The 1e-9 absorbs rounding when fractional times are added up; a routine may fill the showing
    // time exactly.
    QVERIFY2(s.routineSeconds() <= s.seconds + 1e-9,
             qPrintable(QStringLiteral("the routine takes %1 s, the exercise is shown for %2 s")
                            .arg(s.routineSeconds())
                            .arg(s.seconds)));
}

void TestExercises::figureFollowsRoutine()
{
    QFETCH(QString, file);
    const ExerciseSource s = load(file);
    // The GIF keeps the loop to the hundredth of a second.
    QCOMPARE(std::lround(s.loopSeconds() * 100) / 100.0, s.loopSeconds());
    // Exactly the holds and repetitions the text asks for, and time to read it first.
    const QStringList faults = s.routineFaults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u' ')));
    // The figure waits, still, while the text is read.
    QVERIFY2(s.keyframes.first().holdSeconds >= s.positionSeconds - 0.005,
             qPrintable(QStringLiteral("the figure moves after %1 s, the text takes %2 s to read")
                            .arg(s.keyframes.first().holdSeconds)
                            .arg(s.positionSeconds)));
}

namespace {
// Which side a pose works, against the resting pose: the limb moved further (a
// shoulder, hip, knee or ankle), else where the head goes. 1 the "r" joints (the
// right of the picture seen from the front or back, the figure's own right in
// the side view), -1 the "l" joints, 0 neither.
int sideWorked(const Scene &scene, const Pose &pose)
{
    // Deviations are measured from the resting pose of the same view and posture, so joints
    // already bent by sitting do not count as moved.
    const Pose rest = Pose::neutral(scene.view, scene.posture);
    // The largest deviation among the joints given, not their sum: a limb that moves one joint far
    // outweighs one that moves several a little.
    auto moved = [&](std::initializer_list<Pose::Joint> joints) {
        double most = 0;
        for (Pose::Joint j : joints)
            most = std::max(most, std::abs(pose[j] - rest[j]));
        return most;
    };
    const double left = moved({Pose::LShoulder, Pose::LHip, Pose::LKnee, Pose::LAnkle});
    const double right = moved({Pose::RShoulder, Pose::RHip, Pose::RKnee, Pose::RAnkle});
    // Limbs that move about equally name no side. With 30 on the left and 28 on the right, the
    // difference of 2 leaves the decision to the head; with 0 and 30 the answer is 1.
    if (std::abs(right - left) > 5)
        return right > left ? 1 : -1;
    // From the side a nod of the neck goes forward or back, not to a side of the picture, so the
    // head says nothing here.
    if (scene.view == View::Side || scene.view == View::Hands)
        return 0;
    // Turn and gaze are small numbers, about -1 to 1, while the neck is set in tens; the factor 30
    // brings them to one scale. A full turn to -1 with the neck at rest gives -30, so the result
    // is -1.
    const double head = pose[Pose::Neck] - rest[Pose::Neck] + 30 * (pose[Pose::Turn] - rest[Pose::Turn]) +
                        30 * (pose[Pose::LookX] - rest[Pose::LookX]);
    // A total under 1 counts as a head at rest.
    return std::abs(head) < 1 ? 0 : (head > 0 ? 1 : -1);
}
} // namespace

void TestExercises::sidesAsSeen()
{
    // A person copies the figure as in a mirror: the pose the text calls "right"
    // works the limb drawn on the viewer's right (in the side view the figure's
    // own right).
    QFETCH(QString, file);
    const ExerciseSource s = load(file);
    // sideWorked() compares body joints, which the hands view refuses, so its answer would mean
    // nothing there.
    if (s.scene.view == View::Hands)
        QSKIP("the hands view has its own joints");
    for (const Keyframe &k : s.keyframes) {
        // The side is taken from the pose's name, so naming a pose in a source decides whether it
        // is checked at all. A name with both words or neither is passed over.
        const bool right = k.pose.contains(QLatin1String("right"));
        if (right == k.pose.contains(QLatin1String("left")))
            continue;
        // A pose that works no side (the rest before a side, as "restleft") names only its place.
        const int worked = sideWorked(s.scene, k.value);
        // Only the opposite side fails. For a pose named "right", 1 and 0 pass and -1 does not.
        QVERIFY2(worked != (right ? -1 : 1),
                 qPrintable(QStringLiteral("the pose \"%1\" works the %2 of the picture")
                                .arg(k.pose, right ? QStringLiteral("left") : QStringLiteral("right"))));
    }
}

// Each row gives a showing time, a routine and a sequence, with the faults expected in order. A
// sequence line is a pose, the seconds to move into it and the seconds to hold it. Holds and
// repetitions are counted over the whole showing time, so the loop's length matters as much as its
// content.
void TestExercises::routineFaults_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QByteArray>("routine");
    QTest::addColumn<QByteArray>("sequence");
    QTest::addColumn<QStringList>("faults");
    // Takes 3 + 2 x (5 + 2) = 17 s, which fits the 20 s of most rows, so those rows fail only for
    // the reason they name.
    const QByteArray twoHolds = "position = 3\nhold 5 x2 move=2\n";
    const QByteArray nod = "rest 1 3\ndown 1 5\n"; // 10 s, one hold of 5 s
    // The loop of 10 s runs twice in 20 s, which makes the two holds asked for.
    QTest::newRow("exact") << 20 << twoHolds << nod << QStringList();
    // With an empty routine nothing is checked: the 10 s loop does not divide 25 s either, yet no
    // fault is expected.
    QTest::newRow("no routine") << 25 << QByteArray() << nod << QStringList();
    // Three loops of 10 s in 30 s give three holds.
    QTest::newRow("a hold more than the text's")
        << 30 << twoHolds << nod
        << QStringList{QStringLiteral("the figure holds 5 s 3 times; the routine asks for 2.")};
    // One loop fills the 20 s, and of its holds of 4, 5, 3 and 4 s only one has the length asked
    // for.
    QTest::newRow("a hold fewer") << 20 << twoHolds << QByteArray("rest 1 4\ndown 1 5\nrest 1 3\ndown 1 4\n")
                                  << QStringList{QStringLiteral(
                                         "the figure holds 5 s 1 times; the routine asks for 2.")};
    // The loop is 1 + 3 + 1 + 6 = 11 s and runs twice. A hold of 6 s is not counted as one of 5 s,
    // hence 0 and not 2.
    QTest::newRow("holds longer than the text's")
        << 22 << twoHolds << QByteArray("rest 1 3\ndown 1 6\n")
        << QStringList{QStringLiteral("the figure holds 5 s 0 times; the routine asks for 2.")};
    // Each length is counted by itself: one hold of 5 s and two of 2 s in a loop of 20 s. The
    // rests of 3 s and 1 s match no step and are not faults.
    QTest::newRow("holds of two lengths")
        << 20 << QByteArray("position = 3\nhold 5 move=1\nhold 2 x2 move=1\n")
        << QByteArray("rest 1 3\ndown 1 5\nrest 1 1\ndown 1 2\nrest 1 1\ndown 1 2\n") << QStringList();
    // 3 + 2 x (5 + 5) = 23 s.
    QTest::newRow("the routine longer than the showing time")
        << 20 << QByteArray("position = 3\nhold 5 x2 move=5\n") << nod
        << QStringList{QStringLiteral("the routine takes 23 s; the exercise is shown for 20 s.")};
    // The routine still fits, at 2 + 2 x 7 = 16 s, and the holds are right, so the reading time is
    // the only fault.
    QTest::newRow("no time to read") << 20 << QByteArray("position = 2\nhold 5 x2 move=2\n") << nod
                                     << QStringList{
                                            QStringLiteral("the position time of 2 s is too short to read "
                                                           "the text and get into position (about 2.6 s).")};
    // 25 s is two and a half loops, so the animation would be cut off mid-loop.
    QTest::newRow("the loop cut short")
        << 25 << twoHolds << nod
        << QStringList{QStringLiteral("the loop of 10 s does not divide the showing time of 25 s.")};
    // A wait of 3 s, then two nods of 4 s.
    const QByteArray twoReps = "position = 3\nreps 2 pace=4\n";
    // A repetition is the move out and the move back: 3 s of waiting and two times 2 + 2 s make 11
    // s, shown once.
    QTest::newRow("repetitions") << 11 << twoReps
                                 << QByteArray("rest 0 3\ndown 2 0\nrest 2 0\ndown 2 0\nrest 2 0\n")
                                 << QStringList();
    // Three repetitions of 2 s after the wait make 9 s. Count and total time are separate faults,
    // and both are reported beside the routine's own 11 s.
    QTest::newRow("a repetition more, each faster")
        << 9 << twoReps
        << QByteArray("rest 0 3\ndown 1 0\nrest 1 0\ndown 1 0\nrest 1 0\ndown 1 0\nrest 1 0\n")
        << QStringList{QStringLiteral("the routine takes 11 s; the exercise is shown for 9 s."),
                       QStringLiteral("the figure shows 3 repetitions; the routine asks for 2."),
                       QStringLiteral("the figure's repetitions take 6 s; the routine's take 8 s.")};
    // The count is right but each repetition takes 3 s in place of 4. The longer first rest brings
    // the loop to 12 s, so it divides the showing time and no other fault appears.
    QTest::newRow("repetitions faster than their pace")
        << 12 << twoReps << QByteArray("rest 0 6\ndown 1.5 0\nrest 1.5 0\ndown 1.5 0\nrest 1.5 0\n")
        << QStringList{QStringLiteral("the figure's repetitions take 6 s; the routine's take 8 s.")};
    // The loop of 11 s runs twice in 22 s, doubling both the count and the time.
    QTest::newRow("repetitions repeated by the loop")
        << 22 << twoReps << QByteArray("rest 0 3\ndown 2 0\nrest 2 0\ndown 2 0\nrest 2 0\n")
        << QStringList{QStringLiteral("the figure shows 4 repetitions; the routine asks for 2."),
                       QStringLiteral("the figure's repetitions take 16 s; the routine's take 8 s.")};
}

void TestExercises::routineFaults()
{
    QFETCH(int, seconds);
    QFETCH(QByteArray, routine);
    QFETCH(QByteArray, sequence);
    QFETCH(QStringList, faults);
    // The parts are joined with nothing between them, so each routine and sequence must end with a
    // newline. The "rest" pose is never declared: it is built in.
    const ExerciseSource s =
        ExerciseSource::parse("[exercise]\ntitle = Nod\nseconds = " + QByteArray::number(seconds) +
                                  "\n[instructions]\nNod slowly.\n[routine]\n" + routine +
                                  "[pose down]\nneck = 20\n[sequence]\n" + sequence,
                              QStringLiteral("nod.txt"));
    // Compares the whole list, so the order and wording of the messages are part of what is
    // tested.
    QCOMPARE(s.routineFaults(), faults);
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
    // Any slot can begin a break, so every three in a row fit its length, and the person stands
    // up or sits down at most once in it.
    QFETCH(int, first);
    const QStringList files = sources();
    QCOMPARE(files.size(), 20);
    double total = 0;
    int postureChanges = 0;
    std::optional<Posture> posture;
    for (int k = 0; k < 3; ++k) {
        // The rows count from 1 and the list from 0. From 20, the indexes are 19, 0 and 1:
        // exercises 20, 1 and 2.
        const ExerciseSource s = load(files[(first - 1 + k) % 20]);
        total += s.seconds;
        // The first exercise has no predecessor, so the posture stays empty until then and counts
        // no change. Seated, standing, seated would count 2 and fail.
        if (posture && *posture != s.scene.posture)
            ++postureChanges;
        posture = s.scene.posture;
    }
    QVERIFY2(total >= 90 && total <= 180, qPrintable(QString::number(total)));
    QVERIFY2(postureChanges <= 1, "the break stands up and sits down again");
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
    // Sides multiply the holds, and the move is paid for each one: 3 + 3 x 2 x (5 + 2) = 45 s.
    QTest::newRow("holds on both sides")
        << QByteArray("position = 3\nhold 5 x3 sides=2 move=2\n") << 3.0 << 45.0;
    // 2 + 4 x 10 = 42 s; the row also leaves out the spaces around "=".
    QTest::newRow("repetitions") << QByteArray("position=2\nreps 4 pace=10\n") << 2.0 << 42.0;
    // 20 + 0.5 for the hold and 3 x 2 x 2 = 12 for the repetitions, with no position time.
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
        // Reached only if the parser did not throw. QFAIL records the failure and returns, so the
        // catch below is not involved.
        QFAIL("the routine was accepted");
    } catch (const KinetraError &e) {
        // Only the start is compared, so the rest of a message can be reworded without touching
        // the rows.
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
        // The test for an empty message is needed because every string starts with an empty one;
        // without it, a refusal of a row meant to be accepted would pass.
        QVERIFY2(!message.isEmpty() && e.text().startsWith(message), qPrintable(e.text()));
    }
}

namespace {
// The caller must define the poses "a" and "b", which the sequence names, and end its text with a
// newline. The loop is 4 s: each pose has 1 s of move and 1 s of hold.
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

// Counts what differs from the background colour exactly. The rectangle must lie inside the image:
// a pixel outside it reads as an invalid colour and would be counted as figure.
Coverage coverage(const QImage &image, const QColor &background, const QRect &within)
{
    Coverage c;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (image.pixelColor(x, y) != background) {
                // Joining a null rectangle with a pixel gives just that pixel, so the box needs no
                // starting value; it stays null when nothing is found.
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
    // The wrist is at height 150 and the area stops at row 139, so the forearm does not blur the
    // comparison of the two hands.
    const Coverage f = coverage(fist, s.scene.background, aboveWrist);
    const Coverage o = coverage(spread, s.scene.background, aboveWrist);
    // A floor for the fist: if it were not drawn at all, the ratio below would hold for nearly any
    // picture.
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
    // The wrist is at height 120. Both areas keep about 25 rows away from it, so that the level
    // forearm falls in neither and the tests for 0 pixels can hold.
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
    // The loop begins with the first pose's hold, here 0 s. The figure then nods from 0 to 1 s,
    // holds from 1 to 11 s and returns by 12 s.
    const Pose still = s.keyframes[1].value;
    const QImage held = renderFrame(s.scene, still);
    const Coverage figure = coverage(held, s.scene.background, held.rect());
    // The hold starts and ends as the pose, so the moves either side join it.
    QCOMPARE(renderFrame(s.scene, s.poseAt(1.0)), held);
    // Just before the hold ends at 11 s; the picture must match pixel for pixel, or the figure
    // would jump as it starts back.
    QCOMPARE(renderFrame(s.scene, s.poseAt(10.96)), held);
    int changed = 0;
    // Forty samples, from 1 to 10.75 s; 0.25 is exact in binary, so the steps do not drift.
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
        // The area may change by less than a twentieth, which catches a part that swells or
        // vanishes inside an unchanged outline.
        QVERIFY2(std::abs(now.pixels - figure.pixels) < figure.pixels / 20, qPrintable(QString::number(t)));
    }
    // Without this, a figure that never breathes would pass, since frames equal to the held pose
    // are skipped.
    QVERIFY2(changed >= 8, qPrintable(QString::number(changed)));
}

void TestExercises::animationDecodesAsDrawn()
{
    // Frames that change a little (a hand) and a lot (the whole picture), no two
    // alike in a row; each decoded frame must be the picture one frame alone shows.
    const ExerciseSource s = handsSource("[pose a]\nrhand = 0\nlhand = 0\n[pose b]\nfrom = a\nrhand = 1\n"
                                         "lx = 150\nly = 60\nlforearm = 120\n");
    QList<QImage> drawn;
    // The first pose held, two moments of the move to "b", "b" held, and the way back.
    for (double t : {0.0, 1.3, 1.6, 2.5, 3.5})
        drawn << renderFrame(s.scene, s.poseAt(t));
    drawn << QImage(FrameSize, FrameSize, QImage::Format_RGB32);
    drawn.last().fill(Colours::Desk);
    // Going from a filled picture back to the figure is a second full change, and it shows whether
    // anything of the filled frame is left behind.
    drawn << drawn.first();
    GifWriter animation(FrameSize, FrameSize, FigurePalette());
    for (const QImage &frame : drawn)
        animation.addFrame(frame, 10);
    QBuffer buffer;
    // The data has to be set before the buffer is opened; QBuffer ignores it afterwards.
    buffer.setData(animation.encode());
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        // The expected picture passes through a GIF of its own, so the palette affects both sides
        // alike and a difference can only come from how the frames are combined.
        GifWriter alone(FrameSize, FrameSize, FigurePalette());
        alone.addFrame(drawn[i], 10);
        const QImage expected = QImage::fromData(alone.encode()).convertToFormat(QImage::Format_RGB32);
        // Each read() moves on to the next frame, so there must be exactly one per turn of the
        // loop. Both images are brought to one format before they are compared.
        const QImage decoded = reader.read().convertToFormat(QImage::Format_RGB32);
        // Checked first, because two null images would compare equal.
        QVERIFY2(!decoded.isNull(), qPrintable(QString::number(i)));
        QVERIFY2(decoded == expected, qPrintable(QStringLiteral("frame %1").arg(i)));
    }
}

QTEST_MAIN(TestExercises)
#include "test_exercises.moc"
