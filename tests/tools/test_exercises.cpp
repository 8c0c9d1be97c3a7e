// The bundled exercise sources: the routine each text asks for fits its showing
// time, and the figure holds as long and ends with it.
#include "shell/error.h"
#include "tools/exercisesource.h"

#include <QDir>
#include <QFile>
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

QTEST_MAIN(TestExercises)
#include "test_exercises.moc"
