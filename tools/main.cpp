// kinetra-pack: builds, packs, inspects and extracts exercise files, writes
// record files and draws contact sheets and the form pictures.
#include "app/translations.h"
#include "content/stretchfile.h"
#include "shell/atomicfile.h"
#include "shell/error.h"
#include "shell/settings.h"
#include "shell/translation.h"
#include "tools/exercisesource.h"
#include "tools/exercisestrings.h"
#include "tools/pictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QTextStream>
#include <cmath>
#include <cstdio>

namespace {
//: What kinetra-pack --help prints. The command names, options and section and joint names stay as
//: they are.
const char Usage[] = QT_TRANSLATE_NOOP("kinetra-pack", R"(Usage: kinetra-pack COMMAND ...

Commands:
  build SOURCE OUT.DAT
      Draw the animation of an exercise source and write the exercise file.
  pack --title TITLE --instructions FILE --seconds S [--playback P] --animation ANIM OUT.DAT
      Make an exercise file from your own animation (any format the player
      reads, such as a looping GIF). The title has at most 64 characters, the
      instructions at most 1024; the playback speed is in percent (default 100).
  inspect FILE.DAT
      Show an exercise file: its size, texts, playback, showing time and animation.
  extract FILE.DAT OUT
      Write the animation of an exercise file to OUT.
  records TEXT OUT.DAT
      Write a record file from a text file: line n becomes record n (at most 26
      records of 64 characters).
  records --show FILE.DAT
      Print the records of a record file, one a line, numbered from 0.
  sheet OUT.png DIR [SOURCES]
      Draw a contact sheet of every exercise file KINTRA01.DAT ... KINTRA20.DAT in DIR,
      its frames at full size: with the folder of their sources, one frame for every
      pose of the sequence (the rest while the text is read, each hold and each side,
      each repetition); without it, every frame shown for a second or more.
  pictures DIR
      Draw the form pictures into DIR.
  icons DIR
      Draw the program icon into DIR as an icon theme's folders (NxN/apps/kinetra.png
      from 16 to 256 pixels and scalable/apps/kinetra.svg).
  strings DIR OUT
      Write the titles and instructions of the exercise sources NN-*.txt in DIR, as
      their exercise files store them, into the C++ file OUT for the translators
      (lupdate), each with its reading time.
  --help
      Show this text.

An exercise source is a plain text file (see data/exercises/ for examples):
  [exercise]      title, seconds, playback, view (front/back/side/hands/face),
                  posture (seated/standing), desk (yes/no)
  [instructions]  the text; lines are joined
  [routine]       what the text asks for, optional: "position = SECONDS", then
                  lines of "hold SECONDS xCOUNT [sides=N] [move=SECONDS]" or
                  "reps COUNT pace=SECONDS [sides=N]"; build warns when it does
                  not fit the showing time or whole loops do not fill it
  [pose NAME]     joint = degrees, for the joints that differ from the resting
                  pose ("rest"), or from the pose named by "from = OTHER"
  [sequence]      lines of: POSE MOVE-SECONDS HOLD-SECONDS; the loop eases
                  from the last pose back to the first; the figure breathes
                  calmly through holds of 3 s or more
Joints: lean curl neck turn lookx looky eyes shrug breath lshoulder lelbow
  lwrist lhand rshoulder relbow rwrist rhand lhip lknee lankle rhip rknee
  rankle hipx hipy lbehind rbehind. Limb angles count from hanging down;
  positive is outward (front and back views) or forward (side view, facing
  right). In the front and back views "l" is the limb on the left of the
  picture: the text's right is the figure's limb on the viewer's right, as a
  person copies a screen. The back view has no face (no turn, lookx, looky or
  eyes) and draws an arm with lbehind or rbehind over the back and head. The
  side view also takes mirror (above 0.5: the scene seen from the other side,
  facing left, with the "l" limbs the near ones).
The hands view is a close-up of the forearms and hands; its joints are, for
  each hand, lx ly (the wrist, in pixels), lforearm (the direction the forearm
  points, from straight down: 90 right, 180 up), lwrist (the hand bent from the
  forearm's line, the same way round), lhand (0 fist ... 1 fingers straight),
  lspread (0 together ... 1 wide), lface (0 edge-on ... 1 seen flat) and
  lbehind (above 0.5: behind the other hand, in the lighter colour), the same
  with r, and shrug (both arms rise).
The face view is a close-up of the head and shoulders; its joints are turn,
  lookx, looky (the gaze: -1 ... 1), eyes, shrug, breath and cover (the palms
  from below the frame, 0, to cupped over the eyes with the elbows low, 1).
A joint the view does not draw is refused.

Outputs are written completely or not at all.
)");

// A mistake in the command line rather than in a file: main answers it with exit code 2 and a
// pointer to the help, where other errors give 1.
class UsageError : public KinetraError
{
public:
    using KinetraError::KinetraError;
};

// One buffered stream shared by the commands, so their lines keep their order; a command flushes
// it when its report is complete.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// "what" is the already translated noun for the message. An empty file is no error here and gives
// an empty array.
QByteArray readFile(const QString &path, const QString &what)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw KinetraError(QCoreApplication::translate("kinetra-pack", "Cannot read the %1 %2: %3")
                               .arg(what, path, f.errorString()));
    return f.readAll();
}

// Encodes into memory first, so that a picture that cannot be encoded leaves the file at path
// untouched.
void savePicture(const QImage &image, const QString &path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw KinetraError(
            QCoreApplication::translate("kinetra-pack", "Cannot encode the picture %1").arg(path));
    WriteFileAtomically(path, bytes, QCoreApplication::translate("kinetra-pack", "picture"));
}

// frames and delaysMs run in parallel: frames[i] is shown for delaysMs[i]. Code that walks one
// indexes the other without a check, so they must grow together.
struct Animation
{
    QByteArray format;
    QSize size;
    QList<QImage> frames;
    QList<int> delaysMs;
    int totalMs() const
    {
        int total = 0;
        for (int d : delaysMs)
            total += d;
        return total;
    }
};

// Does not throw on bytes that are no picture: frames simply stays empty, and inspect and sheet
// test for that.
Animation readAnimation(const QByteArray &bytes)
{
    Animation a;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Format and size are asked for before the first read, while the reader still stands at the
    // start of the data.
    a.format = reader.format();
    a.size = reader.size();
    for (;;) {
        QImage frame = reader.read();
        if (frame.isNull())
            break;
        a.frames << frame;
        // A negative delay from the reader counts as 0, so the running sums over the delays cannot
        // go backwards.
        a.delaysMs << std::max(0, reader.nextImageDelay());
        // Bounds the memory and time a damaged or endless animation can take; what was read so far
        // is kept.
        if (a.frames.size() > 100000)
            break;
    }
    return a;
}

// The file is the head with the animation's bytes straight after it, which is why inspect, extract
// and sheet cut at HeadLength. The playback is narrowed to 16 bits here, so a caller taking it
// from the user checks the range before.
QByteArray stretchFile(const QString &title, const QString &instructions, int playback, double seconds,
                       const QByteArray &animation)
{
    return EncodeStretchHead(title, instructions, int16_t(playback), float(seconds)) + animation;
}

// Nothing is written until the source is parsed, the texts are encoded once as a trial and the
// animation is drawn, so an error in any of these leaves OUT.DAT as it was.
int build(const QStringList &args)
{
    if (args.size() != 2)
        throw UsageError(QCoreApplication::translate("kinetra-pack", "build needs SOURCE and OUT.DAT"));
    const ExerciseSource source = ExerciseSource::parse(
        readFile(args[0], QCoreApplication::translate("kinetra-pack", "source")), args[0]);
    // Check the texts before the slow drawing.
    EncodeStretchHead(source.title, source.instructions, int16_t(source.playback), float(source.seconds));
    // Where the figure or the showing time differs from what the text asks for.
    const QStringList faults = source.routineFaults();
    // Faults of the routine are warnings: they go to stderr and the exercise file is still
    // written.
    if (!faults.isEmpty()) {
        QTextStream err(stderr);
        for (const QString &fault : faults)
            err << QCoreApplication::translate("kinetra-pack", "Warning: %1: %2").arg(args[0], fault) << "\n";
    }
    const QByteArray gif = RenderAnimation(source);
    WriteFileAtomically(args[1],
                        stretchFile(source.title, source.instructions, source.playback, source.seconds, gif),
                        QCoreApplication::translate("kinetra-pack", "exercise file"));
    return 0;
}

// Collects the arguments as text, then checks the numbers, the instructions and the animation in
// turn; the output is written last, when all have passed. Options and OUT.DAT may come in any
// order, and a repeated option replaces its earlier value.
int pack(const QStringList &args)
{
    QString title, instructionsFile, seconds, playback = QStringLiteral("100"), animation, output;
    // Tells a missing --title from one given as an empty text, which is allowed through here. For
    // the other arguments empty counts as missing.
    bool haveTitle = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // Takes the next argument and moves i onto it, so the loop does not see the value as an
        // argument of its own. A value may therefore begin with "--".
        auto value = [&]() -> QString {
            if (i + 1 >= args.size())
                throw UsageError(QCoreApplication::translate("kinetra-pack", "%1 needs a value").arg(a));
            return args[++i];
        };
        if (a == QLatin1String("--title")) {
            title = value();
            haveTitle = true;
        } else if (a == QLatin1String("--instructions"))
            instructionsFile = value();
        else if (a == QLatin1String("--seconds"))
            seconds = value();
        else if (a == QLatin1String("--playback"))
            playback = value();
        else if (a == QLatin1String("--animation"))
            animation = value();
        else if (a.startsWith(QLatin1String("--")))
            throw UsageError(QCoreApplication::translate("kinetra-pack", "unknown option %1").arg(a));
        else if (output.isEmpty())
            output = a;
        else
            throw UsageError(
                QCoreApplication::translate("kinetra-pack", "pack writes one file; \"%1\" is one too many")
                    .arg(a));
    }
    if (!haveTitle || instructionsFile.isEmpty() || seconds.isEmpty() || animation.isEmpty() ||
        output.isEmpty())
        throw UsageError(QCoreApplication::translate(
            "kinetra-pack", "pack needs --title, --instructions, --seconds, --animation and OUT.DAT"));

    bool ok = false;
    const double showSeconds = seconds.toDouble(&ok);
    if (!ok || !std::isfinite(showSeconds) || showSeconds <= 0 || showSeconds > 3600)
        throw KinetraError(
            QCoreApplication::translate(
                "kinetra-pack", "The showing time \"%1\" is not a number of seconds from above 0 to 3600.")
                .arg(seconds));
    // The bounds are those of the 16-bit field in the head: 40000 would otherwise be stored as
    // -25536. Negative speeds are let through.
    const int speed = playback.toInt(&ok);
    // 0 would mark the exercise as not available.
    if (!ok || speed == 0 || speed < -32768 || speed > 32767)
        throw KinetraError(
            QCoreApplication::translate(
                "kinetra-pack", "The playback \"%1\" is not a speed in percent (a whole number, not 0).")
                .arg(playback));

    QString instructions = QString::fromUtf8(
        readFile(instructionsFile, QCoreApplication::translate("kinetra-pack", "instructions file")));
    // Without the carriage returns, a text with Windows line ends gives the same instructions as
    // one with plain line feeds. Then white space at the end goes, so a final line break does not
    // use up a character.
    instructions.remove(u'\r');
    while (!instructions.isEmpty() && instructions.back().isSpace())
        instructions.chop(1);

    // Asked separately so that a wrong path gets its own message instead of the general one for
    // reading.
    if (!QFile::exists(animation))
        throw KinetraError(
            QCoreApplication::translate("kinetra-pack", "The animation %1 does not exist.").arg(animation));
    const QByteArray anim = readFile(animation, QCoreApplication::translate("kinetra-pack", "animation"));
    // Decoding the first frame is the test; later frames are not looked at. QImageReader opens the
    // buffer itself. The bytes go into the file as they came, not encoded again.
    QBuffer check;
    check.setData(anim);
    QImageReader reader(&check);
    if (reader.read().isNull())
        throw KinetraError(
            QCoreApplication::translate("kinetra-pack",
                                        "The animation %1 is not a picture or animation the player can show.")
                .arg(animation));
    WriteFileAtomically(output, stretchFile(title, instructions, speed, showSeconds, anim),
                        QCoreApplication::translate("kinetra-pack", "exercise file"));
    return 0;
}

// Meant to show damaged files as well: a short head or an unreadable animation is reported as a
// line of the output, and the exit code stays 0.
int inspect(const QStringList &args)
{
    if (args.size() != 1)
        throw UsageError(QCoreApplication::translate("kinetra-pack", "inspect needs FILE.DAT"));
    const QByteArray bytes = readFile(args[0], QCoreApplication::translate("kinetra-pack", "exercise file"));
    const StretchRecord r = DecodeStretchHead(bytes);
    QTextStream &o = out();
    o << QCoreApplication::translate("kinetra-pack", "File: %1").arg(args[0]) << '\n'
      << QCoreApplication::translate("kinetra-pack", "Bytes: %1").arg(bytes.size()) << '\n';
    if (bytes.size() < HeadLength)
        o << QCoreApplication::translate("kinetra-pack", "Warning: shorter than the %1 bytes of the head")
                 .arg(HeadLength)
          << '\n';
    o << QCoreApplication::translate("kinetra-pack", "Title: %1").arg(Stripped(r.Title)) << '\n'
      << QCoreApplication::translate("kinetra-pack", "Instructions: %1").arg(Stripped(r.Instructions)) << '\n'
      << (r.Playback == 0 ? QCoreApplication::translate("kinetra-pack", "Playback: %1 (not available)")
                          : QCoreApplication::translate("kinetra-pack", "Playback: %1"))
             .arg(r.Playback)
      << '\n'
      << QCoreApplication::translate("kinetra-pack", "Showing time: %1 s").arg(double(r.ShowSeconds)) << '\n';
    // In a file no longer than the head this is empty, which the branches below report as "none",
    // apart from bytes that are there but do not decode.
    const QByteArray anim = bytes.mid(HeadLength);
    const Animation a = readAnimation(anim);
    if (anim.isEmpty())
        o << QCoreApplication::translate("kinetra-pack", "Animation: none") << '\n';
    else if (a.frames.isEmpty())
        o << QCoreApplication::translate("kinetra-pack", "Animation: %1 bytes, not readable").arg(anim.size())
          << '\n';
    else
        o << (Translated()
                  ? QCoreApplication::translate("kinetra-pack",
                                                "Animation: %1 bytes, %2, %3 x %4, %n frame(s), loop %5 s",
                                                nullptr, int(a.frames.size()))
                  : QStringLiteral("Animation: %1 bytes, %2, %3 x %4, ") + QString::number(a.frames.size()) +
                        (a.frames.size() == 1 ? QStringLiteral(" frame") : QStringLiteral(" frames")) +
                        QStringLiteral(", loop %5 s"))
                 .arg(anim.size())
                 .arg(QString::fromLatin1(a.format).toUpper())
                 .arg(a.frames.first().width())
                 .arg(a.frames.first().height())
                 .arg(QString::number(a.totalMs() / 1000.0, 'f', 2))
          << '\n';
    // The stream is buffered, so the report is pushed out before the command returns.
    o.flush();
    return 0;
}

// Stricter than inspect: a file shorter than the head is refused, because there would be no
// animation to cut out. A file of exactly HeadLength bytes passes and gives an empty OUT.
int extract(const QStringList &args)
{
    if (args.size() != 2)
        throw UsageError(QCoreApplication::translate("kinetra-pack", "extract needs FILE.DAT and OUT"));
    const QByteArray bytes = readFile(args[0], QCoreApplication::translate("kinetra-pack", "exercise file"));
    if (bytes.size() < HeadLength)
        throw KinetraError(
            QCoreApplication::translate(
                "kinetra-pack", "%1 is not an exercise file: it has %2 bytes, fewer than the %3 of its head.")
                .arg(args[0])
                .arg(bytes.size())
                .arg(HeadLength));
    // The stored bytes are copied unchanged, so an animation put in with pack comes out byte for
    // byte.
    WriteFileAtomically(args[1], bytes.mid(HeadLength),
                        QCoreApplication::translate("kinetra-pack", "animation"));
    return 0;
}

// Two commands in one: with --show first it prints a record file, otherwise it writes one from
// text. A text file named "--show" would thus be taken for the option.
int records(const QStringList &args)
{
    if (args.size() == 2 && args[0] == QLatin1String("--show")) {
        if (!QFile::exists(args[1]))
            throw KinetraError(
                QCoreApplication::translate("kinetra-pack", "The record file %1 does not exist.")
                    .arg(args[1]));
        int count = 0;
        // count receives the number of records to print; entries of r from there on are not shown.
        const auto r = ReadRecordFile(args[1], &count);
        for (int i = 0; i < count; ++i)
            out() << QStringLiteral("%1 ").arg(i, 2, 10, QLatin1Char('0')) << Stripped(r[i]) << '\n';
        out().flush();
        return 0;
    }
    if (args.size() != 2)
        throw UsageError(QCoreApplication::translate("kinetra-pack",
                                                     "records needs TEXT and OUT.DAT, or --show FILE.DAT"));
    QString text =
        QString::fromUtf8(readFile(args[0], QCoreApplication::translate("kinetra-pack", "text file")));
    // Line ends are brought to a plain line feed, so a carriage return is not stored as part of a
    // record.
    text.remove(u'\r');
    QStringList lines = text.split(u'\n');
    // "a\nb\n" splits into "a", "b" and an empty piece, which is dropped. Just one is removed, so
    // a blank line before the end still becomes an empty record, and an empty file gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // Checked before the loop, which indexes recs by line number without a test of its own.
    if (lines.size() > RecordsWritten)
        throw KinetraError(
            QCoreApplication::translate("kinetra-pack", "%1 has %2 lines; a record file holds at most %3.")
                .arg(args[0])
                .arg(lines.size())
                .arg(RecordsWritten));
    // The slots without a line stay empty strings; the whole array is passed to WriteRecordFile.
    std::array<QString, 65> recs;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &l = lines[i];
        if (l.size() > RecordSize)
            throw KinetraError(
                QCoreApplication::translate("kinetra-pack",
                                            "Line %1 of %2 has %3 characters; a record holds at most %4.")
                    .arg(i + 1)
                    .arg(args[0])
                    .arg(l.size())
                    .arg(RecordSize));
        // A record has one byte for each character, so U+00FF is the last code that fits: "é"
        // (U+00E9) is stored, "€" (U+20AC) is refused.
        for (QChar c : l)
            if (c.unicode() > 0xff)
                throw KinetraError(
                    QCoreApplication::translate(
                        "kinetra-pack",
                        "Line %1 of %2 holds the character \"%3\", which a record cannot store.")
                        .arg(i + 1)
                        .arg(args[0], QString(c)));
        recs[i] = l;
    }
    // Reached only when every line has passed, so a bad line leaves an existing record file alone.
    WriteRecordFile(args[1], recs);
    return 0;
}

// One picture a sheet shows of an exercise: the moment and what it is.
struct Phase
{
    // Counted from the start of the loop; sheet looks up the frame on show at this moment.
    int atMs;
    QString label;
};

// The phases of an exercise: from its source, the middle of every pose's hold
// (the rest while the text is read, each hold and each side, every breath or
// repetition); without one, every frame the animation shows for a second or
// more, else four moments evenly spread over the loop.
QList<Phase> sheetPhases(const Animation &a, const QString &sourcePath)
{
    QList<Phase> phases;
    // With a source the animation itself is not consulted, and the number of phases is that of the
    // keyframes, without the limit used further down.
    if (!sourcePath.isEmpty()) {
        const ExerciseSource source = ExerciseSource::parse(
            readFile(sourcePath, QCoreApplication::translate("kinetra-pack", "source")), sourcePath);
        // The loop starts at the first pose's hold; each hold is followed by the
        // next pose's move.
        const QList<Keyframe> &keys = source.keyframes;
        // Start of the current hold, in seconds. With holds of 5 and 2 s and moves of 1 s the
        // first phase is at 2.5 s; the second hold starts at 6 s, so its phase is at 7 s.
        double at = 0;
        for (qsizetype i = 0; i < keys.size(); ++i) {
            phases.append({int(std::lround((at + keys[i].holdSeconds / 2) * 1000)),
                           QStringLiteral("%1 %2 s").arg(keys[i].pose).arg(keys[i].holdSeconds)});
            // The index wraps so that the last hold is followed by the move back to the first
            // pose.
            at += keys[i].holdSeconds + keys[(i + 1) % keys.size()].moveSeconds;
        }
        return phases;
    }
    // Start of frame f in the loop. The phase is put in the middle of the frame: one of 2000 ms
    // that starts at 500 is looked up at 1500.
    int elapsed = 0;
    for (qsizetype f = 0; f < a.frames.size(); ++f) {
        if (a.delaysMs[f] >= 1000)
            phases.append(
                {elapsed + a.delaysMs[f] / 2, QStringLiteral("still %1 s").arg(a.delaysMs[f] / 1000.0)});
        elapsed += a.delaysMs[f];
    }
    // More than 12 long frames also fall back to the four moments, which keeps the row short. A
    // loop of 8 s is shown at 0, 2, 4 and 6 s; an animation without frames gives four phases at 0.
    if (phases.isEmpty() || phases.size() > 12) {
        phases.clear();
        for (int k = 0; k < 4; ++k)
            phases.append({a.totalMs() * k / 4, QStringLiteral("%1 s").arg(a.totalMs() * k / 4000.0)});
    }
    return phases;
}

// The source nn-*.txt of KINTRAnn.DAT in the folder, or nothing.
QString sourceFor(const QString &sources, const QString &number)
{
    if (sources.isEmpty())
        return {};
    // Sorted by name, so when two sources share a number the same one is chosen on each run.
    const QStringList found =
        QDir(sources).entryList({number + QStringLiteral("-*.txt")}, QDir::Files, QDir::Name);
    return found.isEmpty() ? QString() : QDir(sources).filePath(found.first());
}

// Works in two passes: the first reads every exercise and adds up the height, the second draws.
// The image has to be created at its final size, and the height depends on how many phases each
// exercise has.
int sheet(const QStringList &args)
{
    if (args.size() != 2 && args.size() != 3)
        throw UsageError(QCoreApplication::translate("kinetra-pack",
                                                     "sheet needs OUT.png and DIR, and optionally SOURCES"));
    const QDir dir(args[1]);
    if (!dir.exists())
        throw KinetraError(
            QCoreApplication::translate("kinetra-pack", "The directory %1 does not exist.").arg(args[1]));
    // Without a third argument value() gives an empty string, which sourceFor takes as "no
    // sources".
    const QString sources = args.value(2);
    if (!sources.isEmpty() && !QDir(sources).exists())
        throw KinetraError(
            QCoreApplication::translate("kinetra-pack", "The directory %1 does not exist.").arg(sources));
    // Anchored at both ends, so copies such as KINTRA01.DAT.bak are passed over. The two captured
    // digits later find the matching source.
    static const QRegularExpression name(QStringLiteral("^KINTRA(\\d\\d)\\.DAT$"));
    QStringList files;
    // With two digits in every name, sorting by name is also sorting by number, and the rows come
    // out in that order.
    for (const QString &f : dir.entryList(QDir::Files, QDir::Name))
        if (name.match(f).hasMatch())
            files << f;
    if (files.isEmpty())
        throw KinetraError(
            QCoreApplication::translate("kinetra-pack",
                                        "There are no exercise files KINTRA01.DAT ... KINTRA20.DAT in %1.")
                .arg(args[1]));

    // Every frame at the size the program shows it, a row of phases an exercise.
    constexpr int Frame = 240, Gap = 6, Caption = 26, Label = 20, Columns = 8, Margin = 10;
    // What the first pass reads of one exercise and the second one draws.
    struct Row
    {
        QString number;
        StretchRecord record;
        Animation animation;
        QList<Phase> phases;
    };
    QList<Row> rows;
    int height = Margin;
    for (const QString &f : std::as_const(files)) {
        const QByteArray bytes =
            readFile(dir.filePath(f), QCoreApplication::translate("kinetra-pack", "exercise file"));
        Row row{
            name.match(f).captured(1), DecodeStretchHead(bytes), readAnimation(bytes.mid(HeadLength)), {}};
        row.phases = sheetPhases(row.animation, sourceFor(sources, row.number));
        // Rounds up to whole lines of 8 pictures: 8 phases give (8 + 7) / 8 = 1 line, 9 give 2. An
        // exercise without phases still keeps one line.
        const int lines = std::max(1, int((row.phases.size() + Columns - 1) / Columns));
        // A row with one line takes 26 + 260 + 6 = 292 pixels. The drawing pass must advance y by
        // the same sum, or the last rows run off the image.
        height += Caption + lines * (Frame + Label) + Gap;
        rows.append(row);
    }
    // The width is fixed by the 8 columns: 20 + 8 x 246 = 1988 pixels. height already includes the
    // upper margin, so the lower one is added here.
    QImage image(Margin * 2 + Columns * (Frame + Gap), height + Margin, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(15);
    p.setFont(font);
    int y = Margin;
    for (const Row &row : std::as_const(rows)) {
        const Animation &a = row.animation;
        // The showing time and the figure's loop; red when whole loops do not fill
        // the showing time, so that the next exercise would cut a loop short.
        const int showMs = int(std::lround(double(row.record.ShowSeconds) * 1000));
        const int loopMs = a.totalMs();
        // The test for 0 comes first, since an animation without frames or delays would otherwise
        // divide by zero. Shown for 60 s, a loop of 7.5 s fits 8 times; one of 8 s leaves 4000 ms
        // over and turns the caption red.
        const bool whole = loopMs > 0 && showMs % loopMs == 0;
        const QString timing = whole ? QStringLiteral("shown %1 s = %2 \u00d7 loop %3 s")
                                           .arg(double(row.record.ShowSeconds))
                                           .arg(showMs / loopMs)
                                           .arg(loopMs / 1000.0, 0, 'f', 2)
                                     : QStringLiteral("shown %1 s, loop %2 s does not fit")
                                           .arg(double(row.record.ShowSeconds))
                                           .arg(loopMs / 1000.0, 0, 'f', 2);
        p.setPen(Qt::black);
        p.drawText(QRect(Margin, y, image.width() / 2, Caption), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("%1  %2").arg(row.number, Stripped(row.record.Title)));
        p.setPen(whole ? QColor(70, 70, 70) : QColor(200, 0, 0));
        p.drawText(QRect(image.width() / 2, y, image.width() / 2 - Margin, Caption),
                   Qt::AlignRight | Qt::AlignVCenter, timing);
        y += Caption;
        for (qsizetype k = 0; k < row.phases.size(); ++k) {
            const int x = Margin + int(k % Columns) * (Frame + Gap);
            const int top = y + int(k / Columns) * (Frame + Label);
            const QRect target(x, top, Frame, Frame);
            p.setPen(QColor(180, 180, 180));
            // The outline is moved out by one pixel at the left and the top, so it surrounds the
            // picture and is not covered when the frame is drawn.
            p.drawRect(target.adjusted(-1, -1, 0, 0));
            p.setPen(QColor(70, 70, 70));
            p.drawText(QRect(x, top + Frame, Frame, Label), Qt::AlignLeft | Qt::AlignVCenter,
                       row.phases[k].label);
            // An exercise whose animation cannot be read keeps its empty boxes and labels, so the
            // gap is visible on the sheet.
            if (a.frames.isEmpty())
                continue;
            // Walks to the frame on show at atMs. A frame ends just before its delay has passed:
            // with delays of 100 and 100 ms, moment 100 is the second frame. A moment past the end
            // of the loop gets the last frame.
            int elapsed = 0;
            qsizetype f = 0;
            while (f + 1 < a.frames.size() && elapsed + a.delaysMs[f] <= row.phases[k].atMs)
                elapsed += a.delaysMs[f++];
            // Drawn into the target rectangle, so a frame of another size is stretched or shrunk
            // to 240 x 240.
            p.drawImage(target, a.frames[f]);
        }
        y += std::max(1, int((row.phases.size() + Columns - 1) / Columns)) * (Frame + Label) + Gap;
    }
    // The painter has to let go of the image before it is encoded.
    p.end();
    savePicture(image, args[0]);
    return 0;
}

int pictures(const QStringList &args)
{
    if (args.size() != 1)
        throw UsageError(QCoreApplication::translate("kinetra-pack", "pictures needs DIR"));
    // mkpath also makes missing parents and succeeds when the directory is already there, so the
    // command can be repeated.
    if (!QDir().mkpath(args[0]))
        throw KinetraError(
            QCoreApplication::translate("kinetra-pack", "Cannot make the directory %1").arg(args[0]));
    // Pictures are saved one after another: if one fails, those before it stay in place.
    for (const NamedPicture &picture : FormPictures())
        savePicture(picture.image, QDir(args[0]).filePath(picture.fileName));
    return 0;
}
int icons(const QStringList &args)
{
    if (args.size() != 1)
        throw UsageError(QCoreApplication::translate("kinetra-pack", "icons needs DIR"));
    const QDir dir(args[0]);
    // The file name of an icon carries its size folder, so the directory is made for each icon and
    // not once for DIR.
    for (const NamedPicture &icon : ThemeIcons()) {
        const QString path = dir.filePath(icon.fileName);
        if (!QDir().mkpath(QFileInfo(path).path()))
            throw KinetraError(QCoreApplication::translate("kinetra-pack", "Cannot make the directory %1")
                                   .arg(QFileInfo(path).path()));
        savePicture(icon.image, path);
    }
    const QString svg = dir.filePath(QStringLiteral("scalable/apps/kinetra.svg"));
    if (!QDir().mkpath(QFileInfo(svg).path()))
        throw KinetraError(QCoreApplication::translate("kinetra-pack", "Cannot make the directory %1")
                               .arg(QFileInfo(svg).path()));
    // The scalable icon arrives as finished bytes and is written directly, without the PNG
    // encoding of savePicture.
    WriteFileAtomically(svg, ScalableIcon(), QCoreApplication::translate("kinetra-pack", "icon"));
    return 0;
}

// The titles and instructions of the exercise sources NN-*.txt in DIR for lupdate.
int strings(const QStringList &args)
{
    if (args.size() != 2)
        throw UsageError(QCoreApplication::translate("kinetra-pack", "strings needs DIR and OUT"));
    const QDir dir(args[0]);
    if (!dir.exists())
        throw KinetraError(
            QCoreApplication::translate("kinetra-pack", "The directory %1 does not exist.").arg(args[0]));
    // The captured digits are the exercise's number, handed to StringsOf. Files with other names
    // are skipped without a message.
    static const QRegularExpression name(QStringLiteral("^(\\d\\d)-.*\\.txt$"));
    QList<ExerciseStrings> exercises;
    // Reading in name order keeps the generated file the same from run to run, whatever order the
    // file system lists.
    for (const QString &f : dir.entryList(QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch m = name.match(f);
        if (!m.hasMatch())
            continue;
        const QString path = dir.filePath(f);
        exercises.append(StringsOf(
            m.captured(1), readFile(path, QCoreApplication::translate("kinetra-pack", "source")), path));
    }
    // Stops before writing, so a wrong DIR does not replace an existing strings file with an empty
    // one.
    if (exercises.isEmpty())
        throw KinetraError(
            QCoreApplication::translate("kinetra-pack", "There are no exercise sources NN-*.txt in %1.")
                .arg(args[0]));
    WriteFileAtomically(args[1], ExerciseStringsFile(exercises),
                        QCoreApplication::translate("kinetra-pack", "strings file"));
    return 0;
}

// The offscreen platform complains about a missing runtime directory, which
// drawing to files never needs; every other message passes.
void filterMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Recognised by the start of the text, so everything else Qt reports under this prefix is
    // dropped too.
    if (message.startsWith(QLatin1String("QStandardPaths: ")))
        return;
    // Messages go to stderr, which keeps the output of inspect and records on stdout free of them.
    // As this handler replaces Qt's own, the message pattern has to be applied here.
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}
} // namespace

// Sets up Qt, then runs the one command named by the first argument. Exit codes: 0 for success, 1
// for a failed operation and 2 for a wrong command line.
int main(int argc, char *argv[])
{
    // Installed before the application object exists, so that messages from its start-up are
    // filtered as well. The platform variable must be set before that point too, since the
    // constructor reads it.
    qInstallMessageHandler(filterMessages);
    // A command-line tool: draw without a display unless one was chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A GUI application, not a core one, because the drawing commands paint text and fonts need
    // it.
    QGuiApplication app(argc, argv);
    // kinetra-pack speaks the program's language: its translation is in the program's
    // translations, beside it (a build tree) or in the package directory.
    if (OtherLanguageWanted()) {
        // applicationDirPath needs the application object, so the translations can be installed
        // only after it is made. From here on the messages, and the usage text below, come out in
        // the chosen language.
        const QString here = QCoreApplication::applicationDirPath();
        InstallTranslations(QDir(TranslationsDir(here)).exists()
                                ? here
                                : QDir::cleanPath(here + QStringLiteral("/" KINETRA_PACKAGE_DIR)));
    }
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h") ||
        args[0] == QLatin1String("help")) {
        // Help that was asked for is a result: stdout and exit code 0. A call without arguments is
        // a mistake: the same text on stderr and exit code 2.
        std::fputs(QCoreApplication::translate("kinetra-pack", Usage).toLocal8Bit().constData(),
                   args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? 2 : 0;
    }
    // Removes the command's name, so each command counts only its own arguments.
    const QString command = args.takeFirst();
    try {
        if (command == QLatin1String("build"))
            return build(args);
        if (command == QLatin1String("pack"))
            return pack(args);
        if (command == QLatin1String("inspect"))
            return inspect(args);
        if (command == QLatin1String("extract"))
            return extract(args);
        if (command == QLatin1String("records"))
            return records(args);
        if (command == QLatin1String("sheet"))
            return sheet(args);
        if (command == QLatin1String("pictures"))
            return pictures(args);
        if (command == QLatin1String("icons"))
            return icons(args);
        if (command == QLatin1String("strings"))
            return strings(args);
        // Thrown inside the try block so that an unknown command ends in the same handler as wrong
        // arguments to a known one.
        throw UsageError(QCoreApplication::translate("kinetra-pack", "unknown command \"%1\"").arg(command));
    } catch (const UsageError &e) {
        // This handler must stay ahead of the one for KinetraError: UsageError derives from it,
        // and the first handler that matches is taken.
        std::fprintf(
            stderr, "kinetra-pack: %s\n%s\n", e.what(),
            QCoreApplication::translate("kinetra-pack", "Run \"kinetra-pack --help\" for the commands.")
                .toLocal8Bit()
                .constData());
        return 2;
    } catch (const KinetraError &e) {
        std::fprintf(stderr, "kinetra-pack: %s\n", e.what());
        return 1;
    }
}
