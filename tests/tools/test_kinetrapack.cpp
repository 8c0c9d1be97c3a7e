// The authoring tool and the bundled content it builds.
#include "content/catalogue.h"
#include "content/stretchfile.h"
#include "diskfull.h"
#include "files.h"
#include "shell/globals.h"
#include "shell/qpro.h"
#include "shell/settings.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QMovie>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {
// One finished run of the packing tool. The exit code starts at -1, a value the tests do not
// accept as success (0) or as an orderly refusal (1).
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the tool to its end and collects both output streams as UTF-8. A crash is reported as -1,
// so a test expecting the refusal code 1 cannot pass because the tool died.
Run pack(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(KINETRA_PACK), args);
    // The limit is two minutes, since Qt's default of 30 seconds could be short for a slow build.
    // A tool that cannot be started also makes the wait return false, so that case ends in the
    // fatal message too.
    if (!p.waitForFinished(120000))
        qFatal("kinetra-pack did not finish");
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// Full path of a file in the bundled program directory, which is fixed at compile time through
// KINETRA_PROGRAM_DIR.
QString programFile(const QString &name)
{
    return QDir(QStringLiteral(KINETRA_PROGRAM_DIR)).filePath(name);
}

// The title line of the source an exercise file was built from.
QString sourceTitle(int number)
{
    const QDir dir(QStringLiteral(KINETRA_SOURCE_DIR "/data/exercises"));
    // The number is padded to two digits, so exercise 7 looks for 07-*.txt and exercise 12 for
    // 12-*.txt.
    const QStringList sources =
        dir.entryList({QStringLiteral("%1-*.txt").arg(number, 2, 10, QLatin1Char('0'))});
    // No source, or two sources sharing a number, yields an empty string, which makes the
    // comparison with a real bundled title fail.
    if (sources.size() != 1)
        return QString();
    // With the multiline option the anchors match at each line, so the title is found below the
    // section heading; without it the pattern could match only at the very start of the file. The
    // first title line found is the one used.
    static const QRegularExpression title(QStringLiteral("^title\\s*=\\s*(.*)$"),
                                          QRegularExpression::MultilineOption);
    return title.match(QString::fromUtf8(readFile(dir.filePath(sources.first())))).captured(1).trimmed();
}

// Every file under dir with its bytes.
QMap<QString, QByteArray> filesUnder(const QString &dir)
{
    QMap<QString, QByteArray> files;
    // Hidden and system entries are included so that a leftover temporary file shows up whatever
    // its name. Only files are listed: an empty directory makes no difference to a comparison of
    // two results.
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        files.insert(file, readFile(file));
    }
    return files;
}
} // namespace

// Qt Test calls initTestCase first and then the test slots in the order they are declared, running
// a slot once per row where a function of the same name ending in _data exists. The bundled tests
// read the installed files through the program's own readers; the others run the tool as a
// separate process and check its exit code, messages and output files.
class TestKinetraPack : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bundledExercise_data();
    void bundledExercise();
    void bundledRecordFile();
    void bundledHelpAndPicture();
    void packThenExtractKeepsTheAnimation();
    void refusedWithoutOutput_data();
    void refusedWithoutOutput();
    void failedPackKeepsTheOldFile();
    void fullDiskLeavesNoPartialFile_data();
    void fullDiskLeavesNoPartialFile();
    void recordsRoundTrip();
    void buildFromSource();
    void buildWarnsAboutTiming_data();
    void buildWarnsAboutTiming();
    void contactSheet();

private:
    // Shared by the whole run and deleted with the test object. Files stay here between tests and
    // between data rows, so a test that checks for an absent output needs a name of its own or
    // must remove the file first.
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString m_gif; // an animation to pack, cut from a bundled exercise
};

void TestKinetraPack::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Must be set before the list is loaded, so that the program's code looks for the exercises in
    // the bundled directory.
    ProgramDir = QStringLiteral(KINETRA_PROGRAM_DIR);
    QCOMPARE(LoadStretchList(), 20);
    m_gif = path(QStringLiteral("own.gif"));
    // Dropping the first HeadLength bytes of an exercise file leaves the bare animation. Using a
    // bundled one saves keeping a separate picture for the tests.
    writeFile(m_gif, readFile(programFile(QStringLiteral("KINTRA01.DAT"))).mid(HeadLength));
}

void TestKinetraPack::bundledExercise_data()
{
    QTest::addColumn<int>("number");
    // Exercises are numbered from 1, and the same number indexes Stretches and selects the source
    // file.
    for (int i = 1; i <= MaxStretches; ++i)
        QTest::addRow("exercise %02d", i) << i;
}

void TestKinetraPack::bundledExercise()
{
    QFETCH(int, number);
    const StretchRecord &r = Stretches[number];
    QVERIFY(StretchAvailable(number));
    const QString title = Stripped(r.Title);
    const QString instructions = Stripped(r.Instructions);
    QCOMPARE(title, sourceTitle(number));
    // A lower bound on length catches instructions that were lost or cut short, which the check on
    // characters below would let through.
    QVERIFY2(instructions.size() > 100, qPrintable(instructions));
    // Deciphered text is plain English, not cipher noise.
    for (const QString &text : {title, instructions})
        for (QChar c : text)
            QVERIFY2(c.unicode() >= 0x20 && c.unicode() < 0x7f, qPrintable(text));
    // The whole text, with its advice on when to stop, fits the main window's
    // instructions label (3552 x 1632 twips, Arial 9 pt) without being cut off.
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(9);
    // There are 1440 twips to an inch and 96 pixels at the assumed resolution, so 3552 twips
    // become 236.8 and 1632 become 108.8 pixels. Integer division cuts these to 236 x 108, which
    // makes the check slightly stricter than the label.
    const QRect label(0, 0, 3552 * 96 / 1440, 1632 * 96 / 1440);
    // The text wraps at the label's width inside a rectangle 10000 pixels high, so the result is
    // the height the text really needs and not one bounded by the label.
    const QRect needed = QFontMetrics(arial).boundingRect(QRect(0, 0, label.width(), 10000),
                                                          Qt::AlignLeft | Qt::TextWordWrap, instructions);
    QVERIFY2(needed.height() <= label.height(), qPrintable(QString::number(needed.height())));
    QCOMPARE(r.Playback, int16_t(100));
    QVERIFY2(r.ShowSeconds >= 20 && r.ShowSeconds <= 60, qPrintable(QString::number(r.ShowSeconds)));

    // The animation as the program cuts it out: everything from the end of the head.
    // It plays the whole routine once, after the wait to read the text.
    const QByteArray animation = readFile(Stripped(r.FileName)).mid(AnimationPosition - 1);
    QVERIFY2(animation.size() <= 600 * 1024, qPrintable(QString::number(animation.size())));
    QBuffer buffer;
    buffer.setData(animation);
    QMovie movie(&buffer);
    QVERIFY(movie.isValid());
    QVERIFY2(movie.frameCount() > 1, qPrintable(QString::number(movie.frameCount())));
    // A movie has no current image until a frame has been loaded, so the first frame is requested
    // before its size is compared.
    QVERIFY(movie.jumpToFrame(0));
    QCOMPARE(movie.currentImage().size(), QSize(240, 240));

    // A second buffer gives the reader its own position at the start of the data, independent of
    // how far the movie has read in the first.
    QBuffer again;
    again.setData(animation);
    QImageReader reader(&again);
    QCOMPARE(reader.loopCount(), -1); // repeats forever
    int loopMs = 0;
    // After each read the reader reports how long that frame stays up, so the sum is the length of
    // one loop. A null image after the last frame ends it.
    while (!reader.read().isNull())
        loopMs += reader.nextImageDelay();
    // Whole loops fill the showing time, so an exercise never ends in the middle of a hold.
    const int showMs = int(std::lround(r.ShowSeconds * 1000));
    // The lower bound also keeps the division below from meeting a zero loop, because a failed
    // check returns from the test at once.
    QVERIFY2(loopMs >= 3000 && loopMs <= showMs, qPrintable(QString::number(loopMs)));
    // For example, an 8000 ms loop fills 24000 ms three times with remainder 0, while in 20000 ms
    // it would leave 4000 ms and be cut off.
    QVERIFY2(showMs % loopMs == 0, qPrintable(QStringLiteral("%1 ms in %2 ms").arg(loopMs).arg(showMs)));
}

void TestKinetraPack::bundledRecordFile()
{
    const QString file = programFile(RECORD_FILE);
    // Records have a fixed length, so the exact file size shows that none is missing, short or
    // extra before any of them is read.
    QCOMPARE(QFileInfo(file).size(), qint64(RecordsWritten * RecordSize));
    int count = 0;
    const auto records = ReadRecordFile(file, &count);
    QCOMPARE(count, RecordsWritten);
    QCOMPARE(Stripped(records[0]), QStringLiteral("Kinetra"));
    for (int i = 1; i <= 4; ++i)
        QVERIFY2(!CSNULL(records[i]), qPrintable(QString::number(i)));
    // Lines 5 to 9 empty: the start form shows one wide publisher panel. 13 and 22 empty: no overrides.
    for (int i : {5, 6, 7, 8, 9, 13, 22})
        QVERIFY2(CSNULL(records[i]), qPrintable(QString::number(i)));
}

void TestKinetraPack::bundledHelpAndPicture()
{
    const QString help = QString::fromUtf8(readFile(programFile(QStringLiteral("KINETRA.HLP"))));
    // The help is HTML, so captions with angle brackets are searched for in their escaped form.
    // Renaming a button or switch in the program means changing the help and this list together.
    for (const char *caption :
         {"End this Session", "Exit Kinetra", "Options", "Help", "&lt;&lt; Previous Stretch",
          "Next Stretch &gt;&gt;", "Begin Stretch", "Delay for 1 Minute", "Delay for 5 Minutes",
          "Cancel this Stretch", "-STARTUP", "-QWM", "kinetra-pack", "17 September 2069"})
        QVERIFY2(help.contains(QLatin1String(caption)), caption);
    const QImage splash(programFile(QStringLiteral("SPLASHL.DAT")));
    QCOMPARE(splash.size(), QSize(112, 116));
}

void TestKinetraPack::packThenExtractKeepsTheAnimation()
{
    const QString instructions = path(QStringLiteral("steps.txt"));
    writeFile(instructions, "Stand up and walk around the room for a minute.\n");
    const QString out = path(QStringLiteral("KINTRA07.DAT"));
    // The 25 seconds and playback of 80 differ from the 30 and 100 used in the refusal rows, so a
    // value taken from the command line is easier to tell from a fixed one.
    Run r = pack({QStringLiteral("pack"), QStringLiteral("--title"), QStringLiteral("Walk about"),
                  QStringLiteral("--instructions"), instructions, QStringLiteral("--seconds"),
                  QStringLiteral("25"), QStringLiteral("--playback"), QStringLiteral("80"),
                  QStringLiteral("--animation"), m_gif, out});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));

    const StretchRecord head = DecodeStretchHead(readFile(out));
    QCOMPARE(Stripped(head.Title), QStringLiteral("Walk about"));
    // The line break that ends the text file is not part of the stored instructions.
    QCOMPARE(Stripped(head.Instructions), QStringLiteral("Stand up and walk around the room for a minute."));
    QCOMPARE(head.Playback, int16_t(80));
    // An exact comparison is fine here, because 25 has an exact representation as a float.
    QCOMPARE(head.ShowSeconds, 25.0f);

    const QString extracted = path(QStringLiteral("back.gif"));
    r = pack({QStringLiteral("extract"), out, extracted});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // Byte for byte: the tool must store the animation untouched, not decode and encode it again.
    QCOMPARE(readFile(extracted), readFile(m_gif));

    r = pack({QStringLiteral("inspect"), out});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QVERIFY2(r.out.contains(QLatin1String("Title: Walk about")), qPrintable(r.out));
    QVERIFY2(r.out.contains(QLatin1String("240 x 240")), qPrintable(r.out));
}

void TestKinetraPack::refusedWithoutOutput_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QByteArray>("instructions");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("playback");
    QTest::addColumn<QString>("animation"); // "gif", "missing" or "text"
    // Part of the expected error text. An empty message marks a row that must be accepted.
    QTest::addColumn<QString>("message");

    const QByteArray ok = "Breathe slowly.";
    const QString gif = QStringLiteral("gif");
    // Each length limit is tested on both sides: 64 characters must pass and 65 must fail for the
    // title, and likewise 1024 and 1025 for the instructions. The accepted rows show that the
    // refusals come from the length alone.
    QTest::newRow("a title of 65 characters is refused") << QString(65, u't') << ok << "30"
                                                         << "100" << gif << "65 characters; at most 64";
    QTest::newRow("a title of 64 characters is accepted") << QString(64, u't') << ok << "30"
                                                          << "100" << gif << "";
    QTest::newRow("instructions of 1025 characters are refused")
        << "Title" << QByteArray(1025, 'i') << "30"
        << "100" << gif << "1025 characters; at most 1024";
    QTest::newRow("instructions of 1024 characters are accepted") << "Title" << QByteArray(1024, 'i') << "30"
                                                                  << "100" << gif << "";
    // The arrow U+2192 lies above U+00FF, the last Latin-1 character, so it cannot be stored in
    // one byte per character.
    QTest::newRow("a title outside Latin-1 is refused")
        << QStringLiteral("Stretch \u2192 relax") << ok << "30"
        << "100" << gif << "cannot store";
    QTest::newRow("a missing animation is refused") << "Title" << ok << "30"
                                                    << "100"
                                                    << "missing"
                                                    << "does not exist";
    QTest::newRow("an animation that is not a picture is refused") << "Title" << ok << "30"
                                                                   << "100"
                                                                   << "text"
                                                                   << "not a picture";
    QTest::newRow("a showing time of 0 is refused") << "Title" << ok << "0"
                                                    << "100" << gif << "showing time";
    QTest::newRow("a showing time that is no number is refused") << "Title" << ok << "soon"
                                                                 << "100" << gif << "showing time";
    QTest::newRow("a playback of 0 is refused") << "Title" << ok << "30"
                                                << "0" << gif << "playback";
}

void TestKinetraPack::refusedWithoutOutput()
{
    QFETCH(QString, title);
    QFETCH(QByteArray, instructions);
    QFETCH(QString, seconds);
    QFETCH(QString, playback);
    QFETCH(QString, animation);
    QFETCH(QString, message);

    const QString text = path(QStringLiteral("instructions.txt"));
    writeFile(text, instructions);
    QString anim = m_gif;
    if (animation == QLatin1String("missing"))
        anim = path(QStringLiteral("nowhere.gif"));
    else if (animation == QLatin1String("text"))
        anim = text;
    const QString out = path(QStringLiteral("out.DAT"));
    // An accepted row leaves its output in the shared directory, and without this the next refused
    // row would find that file and fail.
    QFile::remove(out);

    const Run r = pack({QStringLiteral("pack"), QStringLiteral("--title"), title,
                        QStringLiteral("--instructions"), text, QStringLiteral("--seconds"), seconds,
                        QStringLiteral("--playback"), playback, QStringLiteral("--animation"), anim, out});
    if (message.isEmpty()) {
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY(QFile::exists(out));
        return;
    }
    // Exactly 1, and not merely other than 0, since pack() returns -1 for a crash.
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY(!QFile::exists(out));
    // Nothing half-written beside it either.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("out.DAT*")}, QDir::Files | QDir::Hidden),
             QStringList());
}

void TestKinetraPack::failedPackKeepsTheOldFile()
{
    const QString out = path(QStringLiteral("keep.DAT"));
    writeFile(out, "the exercise that was here");
    const QString text = path(QStringLiteral("long.txt"));
    // 2000 characters is well over the limit of 1024, so the tool refuses the input while a good
    // file already stands at the output path.
    writeFile(text, QByteArray(2000, 'x'));
    const Run r = pack({QStringLiteral("pack"), QStringLiteral("--title"), QStringLiteral("T"),
                        QStringLiteral("--instructions"), text, QStringLiteral("--seconds"),
                        QStringLiteral("30"), QStringLiteral("--animation"), m_gif, out});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(readFile(out), QByteArray("the exercise that was here"));
}

void TestKinetraPack::fullDiskLeavesNoPartialFile_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("what"); // how the message names the file
    QTest::addColumn<bool>("earlier"); // an earlier file in the output's place

    // Five commands run twice, with and without an earlier file, and the pictures command once,
    // which makes eleven rows.
    for (bool earlier : {false, true}) {
        const char *outcome = earlier ? "keeps the earlier file" : "leaves no file";
        QTest::addRow("pack onto a full disk %s", outcome) << "pack"
                                                           << "exercise file" << earlier;
        QTest::addRow("build onto a full disk %s", outcome) << "build"
                                                            << "exercise file" << earlier;
        QTest::addRow("extract onto a full disk %s", outcome) << "extract"
                                                              << "animation" << earlier;
        QTest::addRow("records onto a full disk %s", outcome) << "records"
                                                              << "record file" << earlier;
        QTest::addRow("sheet onto a full disk %s", outcome) << "sheet"
                                                            << "picture" << earlier;
    }
    // Its output path is a directory and not a single file, so there is no earlier file to put in
    // its place.
    QTest::newRow("pictures onto a full disk leave no picture") << "pictures"
                                                                << "picture" << false;
}

void TestKinetraPack::fullDiskLeavesNoPartialFile()
{
    QFETCH(QString, command);
    QFETCH(QString, what);
    QFETCH(bool, earlier);

    // Each row gets its own directory, so that the listings before and after the run hold nothing
    // from other tests.
    QTemporaryDir work(path(QStringLiteral("full-XXXXXX")));
    QVERIFY(work.isValid());
    const auto in = [&](const char *name) { return work.filePath(QLatin1String(name)); };
    // The default output name; the commands that write a picture, an animation or a directory
    // replace it below.
    QString out = in("OUT.DAT");
    QStringList args{command};
    if (command == QLatin1String("pack")) {
        // A small picture: the whole file fits Qt's write buffer, whose failure only the
        // flush shows (extract's animation is written past the buffer).
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(in("small.png")));
        writeFile(in("steps.txt"), "Roll the shoulders.\n");
        args << QStringLiteral("--title") << QStringLiteral("Roll") << QStringLiteral("--instructions")
             << in("steps.txt") << QStringLiteral("--seconds") << QStringLiteral("20")
             << QStringLiteral("--animation") << in("small.png") << out;
    } else if (command == QLatin1String("build")) {
        writeFile(in("nod.txt"), "[exercise]\ntitle = Nod\nseconds = 20\n\n[instructions]\nNod.\n\n"
                                 "[pose down]\nneck = 30\n\n[sequence]\nrest 0.5 0.5\ndown 0.5 0.5\n");
        args << in("nod.txt") << out;
    } else if (command == QLatin1String("extract")) {
        out = in("OUT.gif");
        args << programFile(QStringLiteral("KINTRA01.DAT")) << out;
    } else if (command == QLatin1String("records")) {
        writeFile(in("records.txt"), "Publisher\nStreet\nTown\n");
        args << in("records.txt") << out;
    } else if (command == QLatin1String("sheet")) {
        out = in("sheet.png");
        args << out << QStringLiteral(KINETRA_PROGRAM_DIR);
    } else {
        out = in("pictures");
        // The tool names a file inside this directory in its message. The check below compares
        // only the beginning, so the directory's path is enough.
        args << out;
    }
    if (earlier)
        writeFile(out, "the file that was here");
    // Taken after the inputs and any earlier file are written, and before the limit applies, so
    // any difference later comes from the tool.
    const QMap<QString, QByteArray> before = filesUnder(work.path());

    Run r;
    {
        // Below the smallest file any command writes; kinetra-pack inherits the limit.
        const DiskFull full(256);
        QVERIFY(full.active());
        r = pack(args);
    }
    QCOMPARE(r.exitCode, 1);
    // Both values go in with one call, so a percent sign in the path is not taken for another
    // placeholder.
    const QString message = QStringLiteral("kinetra-pack: Could not write the %1 %2").arg(what, out);
    QVERIFY2(r.err.startsWith(message), qPrintable(r.err));
    // This is the system's text for exceeding a file size limit, which is how the full disk is
    // imitated. It shows that the tool passes on the system's reason.
    QVERIFY2(r.err.contains(QLatin1String(": File too large")), qPrintable(r.err));
    // The earlier file as it was, or none, and nothing half-written beside it.
    QCOMPARE(filesUnder(work.path()), before);
}

void TestKinetraPack::recordsRoundTrip()
{
    QStringList lines;
    for (int i = 0; i < RecordsWritten; ++i)
        lines << (i % 3 == 0 ? QString() : QStringLiteral("Line %1 caf\u00e9").arg(i));
    // The longest line a record can hold; one character more is refused at the end of this test.
    lines[25] = QString(64, u'w');
    const QString text = path(QStringLiteral("records.txt"));
    writeFile(text, lines.join(u'\n').toUtf8() + '\n');
    const QString out = path(QStringLiteral("RECORDS.DAT"));
    Run r = pack({QStringLiteral("records"), text, out});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));

    int count = 0;
    const auto records = ReadRecordFile(out, &count);
    QCOMPARE(count, RecordsWritten);
    for (int i = 0; i < RecordsWritten; ++i)
        QCOMPARE(Stripped(records[i]), lines[i]);

    r = pack({QStringLiteral("records"), QStringLiteral("--show"), out});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QStringList shown = r.out.split(u'\n');
    // The output ends with a line break, so splitting leaves one empty piece after the last
    // record. It has to go before the lines are counted.
    QCOMPARE(shown.takeLast(), QString());
    QCOMPARE(shown.size(), RecordsWritten);
    // Each line is the two-digit index, a space and the text, so an empty record 3 is shown as "03
    // " with the space kept.
    for (int i = 0; i < RecordsWritten; ++i)
        QCOMPARE(shown[i], QStringLiteral("%1 %2").arg(i, 2, 10, QLatin1Char('0')).arg(lines[i]));

    // A line too long for a record is refused and nothing is written.
    writeFile(text, QByteArray(65, 'x') + '\n');
    const QString refused = path(QStringLiteral("REFUSED.DAT"));
    r = pack({QStringLiteral("records"), text, refused});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(QLatin1String("Line 1")), qPrintable(r.err));
    QVERIFY(!QFile::exists(refused));
}

void TestKinetraPack::buildFromSource()
{
    const QString source = path(QStringLiteral("nod.txt"));
    writeFile(source, "[exercise]\ntitle = Nod\nseconds = 20\nview = side\n\n[instructions]\nNod slowly.\n\n"
                      "[pose down]\nneck = 30\n\n[sequence]\nrest 0.5 0.5\ndown 0.5 0.5\n");
    const QString out = path(QStringLiteral("NOD.DAT"));
    Run r = pack({QStringLiteral("build"), source, out});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    const QByteArray bytes = readFile(out);
    QCOMPARE(Stripped(DecodeStretchHead(bytes).Title), QStringLiteral("Nod"));
    QBuffer buffer;
    // What follows the head must be a playable animation with more than one frame, since the
    // source alternates between two poses.
    buffer.setData(bytes.mid(HeadLength));
    QMovie movie(&buffer);
    QVERIFY(movie.frameCount() > 1);

    // A fault in the source names its line, and nothing is written.
    writeFile(source, "[exercise]\ntitle = Nod\n\n[instructions]\nNod.\n\n[pose down]\nnek = 30\n");
    const QString bad = path(QStringLiteral("BAD.DAT"));
    r = pack({QStringLiteral("build"), source, bad});
    QCOMPARE(r.exitCode, 1);
    // Lines are counted from 1 and blank lines count too: the misspelt joint is on the eighth line
    // of the text above.
    QVERIFY2(r.err.contains(QLatin1String("nod.txt:8: unknown joint \"nek\"")), qPrintable(r.err));
    QVERIFY(!QFile::exists(bad));

    // So does a joint the view does not draw.
    writeFile(source,
              "[exercise]\ntitle = Nod\nview = hands\n\n[instructions]\nNod.\n\n[pose down]\nneck = 30\n"
              "\n[sequence]\nrest 0.5 0.5\ndown 0.5 0.5\n");
    r = pack({QStringLiteral("build"), source, bad});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(QLatin1String("nod.txt:9: the hands view has no joint \"neck\"")),
             qPrintable(r.err));
    // Both faulty sources use the same output path, so this also covers the first one.
    QVERIFY(!QFile::exists(bad));
}

void TestKinetraPack::buildWarnsAboutTiming_data()
{
    QTest::addColumn<QByteArray>("timing"); // the showing time and the routine
    QTest::addColumn<QStringList>("warnings");
    // The routine takes position + repeats x (hold + move) seconds: 3 + 3 x (5 + 2) = 24, exactly
    // the showing time. The 8 s loop fits in three times and gives the three holds asked for.
    QTest::newRow("fits") << QByteArray("seconds = 24\n[routine]\nposition = 3\nhold 5 x3 move=2\n")
                          << QStringList();
    // The 8 s loop does not divide 20 s either, but with no routine to compare against, no warning
    // is expected.
    QTest::newRow("no routine") << QByteArray("seconds = 20\n") << QStringList();
    // With 4 s to move, the routine takes 3 + 3 x (5 + 4) = 30 s, more than the 24 s shown.
    QTest::newRow("routine too long")
        << QByteArray("seconds = 24\n[routine]\nposition = 3\nhold 5 x3 move=4\n")
        << QStringList{QStringLiteral("the routine takes 30 s")};
    QTest::newRow("a hold more than the text's")
        << QByteArray("seconds = 24\n[routine]\nposition = 3\nhold 5 x2 move=2\n")
        << QStringList{QStringLiteral("the figure holds 5 s 3 times; the routine asks for 2.")};
    // Only the reading time is at fault: 1 + 3 x 7 = 22 s still fits in 24 s.
    QTest::newRow("no time to read") << QByteArray(
                                            "seconds = 24\n[routine]\nposition = 1\nhold 5 x3 move=2\n")
                                     << QStringList{QStringLiteral("the position time of 1 s is too short")};
    // The routine needs 3 + 2 x 7 = 17 s and fits, but 20 s holds two and a half loops of 8 s.
    QTest::newRow("loop cut short") << QByteArray("seconds = 20\n[routine]\nposition = 3\nhold 5 x2 move=2\n")
                                    << QStringList{QStringLiteral("the loop of 8 s does not divide")};
}

void TestKinetraPack::buildWarnsAboutTiming()
{
    QFETCH(QByteArray, timing);
    QFETCH(QStringList, warnings);
    const QString source = path(QStringLiteral("timed.txt"));
    // The loop: 1 s into rest, 1 s held, 1 s down, 5 s held.
    writeFile(source, "[exercise]\ntitle = Nod\nview = side\n" + timing.left(timing.indexOf('\n') + 1) +
                          "[instructions]\nNod slowly.\n" + timing.mid(timing.indexOf('\n') + 1) +
                          "[pose down]\nneck = 30\n[sequence]\nrest 1 1\ndown 1 5\n");
    const Run r = pack({QStringLiteral("build"), source, path(QStringLiteral("TIMED.DAT"))});
    // Timing faults are only warnings: the file is still built and the exit code stays 0.
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // Counting the warnings makes an unexpected extra one fail the row, which looking for the
    // expected texts alone would miss.
    QCOMPARE(r.err.count(QLatin1String("Warning:")), warnings.size());
    for (const QString &w : warnings)
        QVERIFY2(r.err.contains(w), qPrintable(r.err));
}

void TestKinetraPack::contactSheet()
{
    const QString sheet = path(QStringLiteral("sheet.png"));
    const Run r = pack({QStringLiteral("sheet"), sheet, QStringLiteral(KINETRA_PROGRAM_DIR)});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    const QImage image(sheet);
    // Two columns of four frames, ten rows.
    QVERIFY(image.width() > 8 * 120);
    // Ten rows of two exercises hold the 20 bundled ones. The strict comparison asks for more than
    // the bare frames at 120 pixels each, so there must be some space besides them.
    QVERIFY(image.height() > 10 * 120);
}

// Creates the application object that the font measurement needs before it runs the tests. The
// class is declared in a source file, so its generated moc code is included below.
QTEST_MAIN(TestKinetraPack)
#include "test_kinetrapack.moc"
