/*
 * Turns the text description of an exercise into an ExerciseSource and renders that as an animated
 * GIF. Parsing hands each line to a SourceReader, which collects settings and sequence steps by
 * name and resolves them into keyframes in finish, once the whole text is known. The first error
 * in the text ends parsing with a KinetraError. The routine, which says in numbers what the person
 * is to do, is compared with the keyframes separately, and mismatches come back as a list of
 * texts. Framing, checking and rendering all use the same loop, in which poseAt gives the figure's
 * pose at any moment.
 */
#include "tools/exercisesource.h"

#include "shell/error.h"
#include "tools/gifwriter.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {
// Maps 0 to 1 onto 0 to 1 with no speed at either end, so a movement starts and stops softly: a
// quarter of the time covers about 0.15 of the way, half the time exactly half.
double easing(double t)
{
    return 0.5 - 0.5 * std::cos(M_PI * t);
}

// A hold is not frozen: the figure breathes calmly through it, about 4 s in and
// 6 s out, the shoulders rising a pixel or two. Whole breaths fill the hold and
// start and end at rest, so the moves around it and the loop's join are as they
// were. The breath goes in a few steps: a still frame costs nothing in the GIF,
// a changed one a good part of a kilobyte.
constexpr double BreathSeconds = 10;
constexpr double BreathIn = 0.4; // of each breath
// Shorter holds stay still, as even one whole breath in them would look hurried.
constexpr double ShortestBreathingHold = 3;
constexpr int BreathSteps = 3;
constexpr double BreathShrug = 0.16; // shoulders up about 1.5 pixels
constexpr double BreathChest = 0.3;

// The time t counts from the start of the hold. The pose is a copy, so the keyframe itself keeps
// its values.
Pose breathing(Pose pose, double t, double hold)
{
    if (hold < ShortestBreathingHold)
        return pose;
    // The breath is stretched or squeezed until a whole number fits: a hold of 12 s gets one
    // breath of 12 s, one of 16 s gets two of 8 s. The lower limit of 1 keeps a hold under 5 s
    // from rounding to no breath and dividing by zero.
    const double breaths = std::max(1.0, std::round(hold / BreathSeconds));
    const double phase = std::fmod(t / (hold / breaths), 1.0);
    const double depth =
        phase < BreathIn ? easing(phase / BreathIn) : 1 - easing((phase - BreathIn) / (1 - BreathIn));
    // Rounds the depth to 0, 1/3, 2/3 or 1, so neighbouring frames are often identical. A depth of
    // 0.5 becomes 2/3.
    const double step = std::round(depth * BreathSteps) / BreathSteps;
    // Added to what the pose already has, so raised shoulders stay raised and breathe from there.
    pose[Pose::Shrug] += step * BreathShrug;
    pose[Pose::Breath] += step * BreathChest;
    return pose;
}

// Carries the place in the text for error messages. SourceReader advances lineNumber, and the
// helpers report through fail.
struct Parser
{
    QString fileName;
    int lineNumber = 0;

    // Being noreturn, it lets number and namedValue end on a failure without a value to return.
    [[noreturn]] void fail(const QString &what) const
    {
        throw KinetraError(QStringLiteral("%1:%2: %3").arg(fileName).arg(lineNumber).arg(what));
    }
    double number(const QString &text, const QString &what) const
    {
        bool ok = false;
        const double v = text.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(v))
            fail(QCoreApplication::translate("kinetra-pack", "%1 is not a number: \"%2\"")
                     .arg(what, text.trimmed()));
        return v;
    }
};

// "position = S", "hold S xN [sides=N] [move=S]" or "reps N pace=S [sides=N]".
void parseRoutineLine(const Parser &parser, const QString &line, ExerciseSource &source)
{
    // Missing words are read with value(), which gives an empty string past the end. A bare "hold"
    // is therefore refused as not a number instead of reading out of range.
    const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString kind = f.value(0).toLower();
    auto count = [&](const QString &text, const QString &what) {
        // The fraction test comes before the conversion to int, so 2.5 is refused and not cut to
        // 2.
        const double v = parser.number(text, what);
        if (v != std::floor(v) || v < 1 || v > 100)
            parser.fail(
                QCoreApplication::translate("kinetra-pack", "%1 is a whole number from 1 to 100").arg(what));
        return int(v);
    };
    // Zero passes here because a position or move time may be 0. Holds and paces are tested for
    // more than 0 at the end.
    auto seconds = [&](const QString &text, const QString &what) {
        const double v = parser.number(text, what);
        if (v < 0 || v > 600)
            parser.fail(QCoreApplication::translate("kinetra-pack", "%1 is 0 to 600 seconds").arg(what));
        return v;
    };
    if (kind.startsWith(QLatin1String("position"))) {
        // Searches the whole line and not the split words, so "position=12" and "position = 12"
        // both work. A second position line replaces the first.
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            parser.fail(QCoreApplication::translate("kinetra-pack", "expected \"position = SECONDS\""));
        source.positionSeconds =
            seconds(line.mid(eq + 1), QCoreApplication::translate("kinetra-pack", "the position time"));
        return;
    }
    RoutineStep step;
    // Index of the next unread word. In "hold 20 x2 sides=2" it passes 20 and x2, and the option
    // loop starts at sides=2.
    qsizetype i = 1;
    if (kind == QLatin1String("hold")) {
        step.kind = RoutineStep::Hold;
        step.seconds = seconds(f.value(i++), QCoreApplication::translate("kinetra-pack", "the hold time"));
        // The count is optional: a word that does not begin with a small x is left for the option
        // loop, and step.count keeps its default.
        if (f.value(i).startsWith(u'x'))
            step.count = count(f.value(i++).mid(1),
                               QCoreApplication::translate("kinetra-pack", "the number of holds"));
    } else if (kind == QLatin1String("reps")) {
        step.kind = RoutineStep::Reps;
        step.count =
            count(f.value(i++), QCoreApplication::translate("kinetra-pack", "the number of repetitions"));
    } else {
        parser.fail(QCoreApplication::translate(
            "kinetra-pack",
            "a routine line is \"position = S\", \"hold S xN ...\" or \"reps N pace=S ...\""));
    }
    // Remembers that a pace was really given, so that a default in step.seconds cannot pass for
    // one.
    bool havePace = false;
    for (; i < f.size(); ++i) {
        // Split at the first equals sign. An option without one has an empty value, which the
        // number check then refuses.
        const QString option = f[i].section(u'=', 0, 0).toLower();
        const QString value = f[i].section(u'=', 1);
        if (option == QLatin1String("sides"))
            step.sides = count(value, QStringLiteral("sides"));
        else if (option == QLatin1String("move") && step.kind == RoutineStep::Hold)
            step.moveSeconds = seconds(value, QCoreApplication::translate("kinetra-pack", "the move time"));
        else if (option == QLatin1String("pace") && step.kind == RoutineStep::Reps) {
            step.seconds = seconds(value, QCoreApplication::translate("kinetra-pack", "the pace"));
            havePace = true;
        } else
            parser.fail(
                QCoreApplication::translate("kinetra-pack", "unknown routine option \"%1\"").arg(f[i]));
    }
    if (step.kind == RoutineStep::Reps && (!havePace || step.seconds <= 0))
        parser.fail(QCoreApplication::translate("kinetra-pack", "repetitions need a pace: \"pace=SECONDS\""));
    if (step.kind == RoutineStep::Hold && step.seconds <= 0)
        parser.fail(QCoreApplication::translate("kinetra-pack", "a hold lasts more than 0 seconds"));
    source.routine.append(step);
}

// One of a key's named values, in any letter case.
template <typename T>
T namedValue(const Parser &parser, const QString &value,
             std::initializer_list<std::pair<const char *, T>> names, const QString &refusal)
{
    // The names are compared in the order listed. If none fits, the caller's refusal is thrown
    // with the current line, so the function has no other way out.
    for (const auto &[name, v] : names)
        if (value.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return v;
    parser.fail(refusal);
}

// Reads a source line by line, each section by its own reader, and puts the
// exercise together at the end: the view the poses' joints are checked against
// and the poses a sequence names may come later in the file.
class SourceReader
{
public:
    explicit SourceReader(const QString &fileName) : m_parser{fileName} {}

    void readLine(QString line);
    ExerciseSource finish();

private:
    // One joint value of a pose. The line is kept because the joint is checked against the view
    // after reading has ended, when the parser's own line number is at the end of the text.
    struct Setting
    {
        int joint;
        double value;
        int line;
    };
    struct Step
    {
        QString pose;
        double move, hold;
        int line;
    };

    void readHeading(const QString &line);
    void readExerciseKey(const QString &key, const QString &value);
    void readSequenceLine(const QString &line);
    void readPoseKey(const QString &key, const QString &value);
    void checkJointsInView();
    QString instructionText() const;
    Pose resolve(const QString &name, int depth);

    Parser m_parser;
    ExerciseSource m_source;
    // The current heading in lower case without its brackets, for pose sections with the name,
    // such as "pose up". It is empty until the first heading.
    QString m_section;
    bool m_haveTitle = false;
    QStringList m_instructionLines;
    QSet<QString> m_poses; // the names described
    // Poses in the order described. The sets and hashes have no fixed order, so the joint check
    // walks this list and reports the earliest pose at fault.
    QStringList m_poseOrder;
    QHash<QString, QList<Setting>> m_settings; // joint values in the order given
    // From a pose to the name of the one it starts from. The base is looked up in resolve, so it
    // may be described further down.
    QHash<QString, QString> m_bases;
    QList<Step> m_steps;
    // Set in finish from the view and posture. It has to be there before the first call of
    // resolve.
    Pose m_neutral;
    // Poses already worked out, so a base shared by several poses or a pose repeated in the
    // sequence is built once.
    QHash<QString, Pose> m_resolved;
};

void SourceReader::readLine(QString line)
{
    // Counted before anything can fail or return, so line numbers start at 1 and include blank
    // lines and comments.
    ++m_parser.lineNumber;
    line.remove(u'\r');
    // Instructions are running text: every line up to the next heading counts, blank or not.
    if (m_section == QLatin1String("instructions") && !line.trimmed().startsWith(u'[')) {
        // Blank lines are stored too, since they mark the paragraphs for instructionText. A line
        // starting with # is part of the text here, not a comment.
        m_instructionLines << line.trimmed();
        return;
    }
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(u'#'))
        return;
    if (line.startsWith(u'[')) {
        readHeading(line);
        return;
    }
    if (m_section.isEmpty())
        m_parser.fail(QCoreApplication::translate("kinetra-pack", "text before the first section"));
    if (m_section == QLatin1String("sequence")) {
        readSequenceLine(line);
        return;
    }
    if (m_section == QLatin1String("routine")) {
        parseRoutineLine(m_parser, line, m_source);
        return;
    }
    // What is left is an exercise or a pose section, as readHeading refuses unknown ones. The
    // value is everything after the first equals sign, so a title may contain further ones.
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        m_parser.fail(QCoreApplication::translate("kinetra-pack", "expected \"key = value\""));
    const QString key = line.left(eq).trimmed().toLower();
    const QString value = line.mid(eq + 1).trimmed();
    if (m_section == QLatin1String("exercise"))
        readExerciseKey(key, value);
    else
        readPoseKey(key, value);
}

void SourceReader::readHeading(const QString &line)
{
    if (!line.endsWith(u']'))
        m_parser.fail(QCoreApplication::translate("kinetra-pack", "a section heading ends with \"]\""));
    // Lower case makes headings and pose names independent of spelling; the sequence and "from"
    // lower their names likewise. "[pose ]" is trimmed to "pose", lacks the space tested for below
    // and is refused as an unknown section.
    m_section = line.mid(1, line.size() - 2).trimmed().toLower();
    if (m_section.startsWith(QLatin1String("pose "))) {
        const QString name = m_section.mid(5).trimmed();
        if (m_poses.contains(name))
            m_parser.fail(
                QCoreApplication::translate("kinetra-pack", "the pose \"%1\" is described twice").arg(name));
        m_poses.insert(name);
        m_poseOrder << name;
    } else if (m_section != QLatin1String("exercise") && m_section != QLatin1String("instructions") &&
               m_section != QLatin1String("sequence") && m_section != QLatin1String("routine")) {
        m_parser.fail(QCoreApplication::translate("kinetra-pack", "unknown section [%1]").arg(m_section));
    }
}

// A key given twice takes the later value. Keys left out keep the defaults of ExerciseSource.
void SourceReader::readExerciseKey(const QString &key, const QString &value)
{
    if (key == QLatin1String("title")) {
        m_source.title = value;
        m_haveTitle = true;
    } else if (key == QLatin1String("seconds")) {
        m_source.seconds = m_parser.number(value, QStringLiteral("seconds"));
        if (m_source.seconds <= 0 || m_source.seconds > 3600)
            m_parser.fail(
                QCoreApplication::translate("kinetra-pack", "seconds is more than 0 and at most 3600"));
    } else if (key == QLatin1String("playback")) {
        const double p = m_parser.number(value, QStringLiteral("playback"));
        if (p != std::floor(p) || p < 1 || p > 32767)
            m_parser.fail(
                QCoreApplication::translate("kinetra-pack", "playback is a whole number from 1 to 32767"));
        m_source.playback = int(p);
    } else if (key == QLatin1String("view")) {
        m_source.scene.view = namedValue<View>(
            m_parser, value,
            {{"front", View::Front},
             {"side", View::Side},
             {"hands", View::Hands},
             {"back", View::Back},
             {"face", View::Face}},
            QCoreApplication::translate("kinetra-pack", "view is front, back, side, hands or face"));
    } else if (key == QLatin1String("posture")) {
        m_source.scene.posture = namedValue<Posture>(
            m_parser, value, {{"seated", Posture::Seated}, {"standing", Posture::Standing}},
            QCoreApplication::translate("kinetra-pack", "posture is seated or standing"));
    } else if (key == QLatin1String("desk")) {
        // Only "no", in any letter case, removes the desk; another value, even an empty one, keeps
        // it.
        m_source.scene.desk = value.compare(QLatin1String("no"), Qt::CaseInsensitive) != 0;
    } else {
        m_parser.fail(QCoreApplication::translate("kinetra-pack", "unknown key \"%1\"").arg(key));
    }
}

void SourceReader::readSequenceLine(const QString &line)
{
    // Exactly three words separated by spaces, so a pose used in the sequence needs a name without
    // spaces.
    const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (f.size() != 3)
        m_parser.fail(QCoreApplication::translate("kinetra-pack",
                                                  "a sequence line is: pose move-seconds hold-seconds"));
    const double move = m_parser.number(f[1], QCoreApplication::translate("kinetra-pack", "the move time"));
    const double hold = m_parser.number(f[2], QCoreApplication::translate("kinetra-pack", "the hold time"));
    if (move < 0 || hold < 0 || move > 60 || hold > 60)
        m_parser.fail(QCoreApplication::translate("kinetra-pack", "move and hold times are 0 to 60 seconds"));
    // Whether the pose exists is not asked yet, because it may be described after the sequence.
    // finish resolves the names.
    m_steps.append({f[0].toLower(), move, hold, m_parser.lineNumber});
}

// A pose: joint values, and optionally the pose it starts from.
void SourceReader::readPoseKey(const QString &key, const QString &value)
{
    // Skips the five characters of "pose ". It has to give the same name as readHeading, since
    // that is the key of the settings and bases.
    const QString pose = m_section.mid(5).trimmed();
    if (key == QLatin1String("from")) {
        m_bases.insert(pose, value.toLower());
        return;
    }
    const int joint = Pose::jointIndex(key);
    if (joint < 0)
        m_parser.fail(QCoreApplication::translate("kinetra-pack", "unknown joint \"%1\"; the joints are %2")
                          .arg(key, Pose::jointNames().join(QStringLiteral(", "))));
    // Appended and not replaced: resolve applies the values in order, so for a joint given twice
    // the last one holds.
    m_settings[pose].append({joint, m_parser.number(value, key), m_parser.lineNumber});
}

// The view may be named after the poses: their joints are checked once it is known.
void SourceReader::checkJointsInView()
{
    // Indexed with the number of the view, so the order has to follow the View enumerators. A new
    // view needs a name here.
    static const char *const viewNames[] = {"front", "side", "hands", "back", "face"};
    const View view = m_source.scene.view;
    for (const QString &pose : std::as_const(m_poseOrder))
        for (const Setting &s : m_settings.value(pose))
            if (!Pose::jointInView(s.joint, view)) {
                // Sets the line back to that of the setting, so the message points at the joint
                // and not at the end of the file.
                m_parser.lineNumber = s.line;
                m_parser.fail(QCoreApplication::translate(
                                  "kinetra-pack", "the %1 view has no joint \"%2\"; its joints are %3")
                                  .arg(QLatin1String(viewNames[int(view)]), Pose::jointNames().at(s.joint),
                                       Pose::jointNames(view).join(QStringLiteral(", "))));
            }
}

// Paragraphs are kept apart by a blank line in the source and joined into running text.
QString SourceReader::instructionText() const
{
    // Starts with one empty paragraph so that last() is valid from the first line on. "Sit up.",
    // two blank lines and "Breathe." give two paragraphs, and the text "Sit up. Breathe.".
    QStringList paragraphs{QString()};
    for (const QString &l : m_instructionLines) {
        if (l.isEmpty()) {
            if (!paragraphs.last().isEmpty())
                paragraphs << QString();
        } else {
            paragraphs.last() += (paragraphs.last().isEmpty() ? QString() : QStringLiteral(" ")) + l;
        }
    }
    // Blank lines at the end, or no text at all, leave an empty paragraph that would add a stray
    // space. Without any text the result is empty, which finish refuses.
    if (paragraphs.last().isEmpty())
        paragraphs.removeLast();
    return paragraphs.join(QLatin1Char(' '));
}

// A pose from the neutral one or its base, guarding against bases in a circle.
Pose SourceReader::resolve(const QString &name, int depth)
{
    const QString &fileName = m_parser.fileName;
    // "rest" is available without being described and means the neutral pose. A pose section of
    // that name takes its place.
    if (name == QLatin1String("rest") && !m_poses.contains(name))
        return m_neutral;
    if (!m_poses.contains(name))
        throw KinetraError(
            QCoreApplication::translate("kinetra-pack", "%1: no pose named \"%2\"").arg(fileName, name));
    // Starting at 0, the depth grows by one per base. A circle never reaches a stored result, so
    // this limit is what ends the recursion; a straight chain of more than 33 poses is refused as
    // well.
    if (depth > 32)
        throw KinetraError(
            QCoreApplication::translate("kinetra-pack", "%1: the poses start from each other in a circle")
                .arg(fileName));
    if (const auto known = m_resolved.constFind(name); known != m_resolved.cend())
        return *known;
    // The base is completed first, then the pose's own values replace single joints of it. They
    // are absolute values, not offsets from the base.
    Pose p = m_bases.contains(name) ? resolve(m_bases[name], depth + 1) : m_neutral;
    for (const Setting &s : m_settings.value(name))
        p.v[s.joint] = s.value;
    m_resolved.insert(name, p);
    return p;
}

ExerciseSource SourceReader::finish()
{
    const QString &fileName = m_parser.fileName;
    checkJointsInView();
    if (!m_haveTitle || m_source.title.isEmpty())
        throw KinetraError(
            QCoreApplication::translate("kinetra-pack", "%1: the exercise has no title").arg(fileName));
    m_source.instructions = instructionText();
    if (m_source.instructions.isEmpty())
        throw KinetraError(QCoreApplication::translate("kinetra-pack", "%1: the exercise has no instructions")
                               .arg(fileName));
    // Needs the final view and posture, and resolve falls back on it, so it stands between reading
    // and the loop below. Poses are resolved as the sequence asks for them, along with their
    // bases.
    m_neutral = Pose::neutral(m_source.scene.view, m_source.scene.posture);
    for (const Step &s : std::as_const(m_steps))
        m_source.keyframes.append({s.pose, resolve(s.pose, 0), s.move, s.hold});
    // Two keyframes are also what routineFaults relies on when it takes the second one as the mark
    // of a repetition.
    if (m_source.keyframes.size() < 2)
        throw KinetraError(
            QCoreApplication::translate("kinetra-pack", "%1: the sequence needs at least two poses")
                .arg(fileName));
    // Keeps the loop well above zero, as routineFaults divides the showing time by it.
    if (m_source.loopSeconds() < 0.5)
        throw KinetraError(
            QCoreApplication::translate("kinetra-pack", "%1: the sequence lasts less than half a second")
                .arg(fileName));
    // One framing for the whole loop, from the poses of its frames: the figure
    // fills the frame without any pose leaving it, and keeps its size throughout.
    QList<Pose> poses;
    // The keyframes are added themselves because sampling can step over a pose with a short or
    // zero hold. The samples, taken at every second frame, add the poses in between and the
    // breathing.
    for (const Keyframe &k : std::as_const(m_source.keyframes))
        poses << k.value;
    for (double t = 0; t < m_source.loopSeconds(); t += 2 * FrameDelayCs / 100.0)
        poses << m_source.poseAt(t);
    m_source.scene = frameFigure(m_source.scene, poses);
    return m_source;
}
} // namespace

ExerciseSource ExerciseSource::parse(const QByteArray &bytes, const QString &fileName)
{
    SourceReader reader(fileName);
    // Empty parts are kept by the split, so blank lines reach the reader and the line numbers stay
    // right.
    const QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    for (const QString &line : lines)
        reader.readLine(line);
    return reader.finish();
}

double ExerciseSource::routineSeconds() const
{
    double total = positionSeconds;
    for (const RoutineStep &s : routine)
        total += s.totalSeconds();
    return total;
}

namespace {
// Times are given to the hundredth of a second.
constexpr double Hundredth = 0.005;
// 200 words a minute, the pace at which the instructions are taken to be read.
constexpr double WordsPerSecond = 200.0 / 60;
// Added to the reading time for getting into the position.
constexpr double IntoPositionSeconds = 2;

// Rounds to hundredths, and the g format drops trailing zeros: 2.5 is shown as "2.5", 12.0 as
// "12".
QString secondsText(double s)
{
    return QString::number(std::round(s * 100) / 100, 'g', 6);
}
} // namespace

double ExerciseSource::readingSeconds() const
{
    // instructionText joins the lines with single spaces, so splitting there counts words. 40
    // words take 12 s, with the 2 s for the position 14 s.
    const qsizetype words = instructions.split(u' ', Qt::SkipEmptyParts).size();
    return double(words) / WordsPerSecond + IntoPositionSeconds;
}

QStringList ExerciseSource::routineFaults() const
{
    QStringList faults;
    // An exercise without a routine has nothing to compare and so has no faults.
    if (routine.isEmpty())
        return faults;
    // The tolerance is half a hundredth of a second, so sums of decimal times do not fail over
    // their binary rounding.
    if (routineSeconds() > seconds + Hundredth)
        faults << QCoreApplication::translate("kinetra-pack",
                                              "the routine takes %1 s; the exercise is shown for %2 s.")
                      .arg(secondsText(routineSeconds()), secondsText(seconds));
    if (positionSeconds + Hundredth < readingSeconds())
        faults << QCoreApplication::translate(
                      "kinetra-pack", "the position time of %1 s is too short to read the text and get into "
                                      "position (about %2 s).")
                      .arg(secondsText(positionSeconds), secondsText(readingSeconds()));
    const double loop = loopSeconds();
    const double ratio = seconds / loop;
    // The nearest whole number of loops. 60 s over a loop of 20 s is 3; over 25 s it is 2.4, which
    // is 0.4 away from 2 and a fault.
    const int loops = int(std::round(ratio));
    if (std::abs(ratio - loops) > 0.002 || loops < 1) {
        faults << QCoreApplication::translate("kinetra-pack",
                                              "the loop of %1 s does not divide the showing time of %2 s.")
                      .arg(secondsText(loop), secondsText(seconds));
        return faults; // the figure's holds and repetitions are counted over whole loops
    }
    // Whole hundredths as keys let equal lengths meet exactly, which doubles would not guarantee.
    // "hold 20 x2 sides=2" adds 4 under 2000.
    QMap<long, int> holdsAsked; // by length in hundredths
    int repsAsked = 0;
    double repsSeconds = 0;
    for (const RoutineStep &step : routine) {
        if (step.kind == RoutineStep::Hold) {
            holdsAsked[std::lround(step.seconds * 100)] += step.count * step.sides;
        } else {
            repsAsked += step.count * step.sides;
            // A pace is the time of one repetition, so "reps 10 pace=4 sides=2" asks for 20
            // repetitions in 80 s.
            repsSeconds += step.count * step.sides * step.seconds;
        }
    }
    // Every hold of the figure as long as the text's and as many times: a figure
    // that holds once more than the text says shows a person a different exercise.
    for (auto it = holdsAsked.cbegin(); it != holdsAsked.cend(); ++it) {
        // Counts the matching keyframes of one loop, then multiplies: two holds in a loop shown
        // three times are 6. Hold lengths the routine does not name are not compared.
        int held = 0;
        for (const Keyframe &k : keyframes)
            held += std::lround(k.holdSeconds * 100) == it.key();
        held *= loops;
        if (held != it.value())
            faults << QCoreApplication::translate("kinetra-pack",
                                                  "the figure holds %1 s %2 times; the routine asks for %3.")
                          .arg(secondsText(double(it.key()) / 100))
                          .arg(held)
                          .arg(it.value());
    }
    // A repetition goes from the first pose to the second and on until it comes
    // back; the first pose's hold is where the figure waits while the text is read.
    if (repsAsked > 0) {
        // Each keyframe with the joint values of the second one counts as a repetition, whatever
        // its name. A loop that reaches that pose twice and runs three times shows 6.
        int shown = 0;
        for (const Keyframe &k : keyframes)
            shown += k.value.v == keyframes[1].value.v;
        shown *= loops;
        if (shown != repsAsked)
            faults << QCoreApplication::translate("kinetra-pack",
                                                  "the figure shows %1 repetitions; the routine asks for %2.")
                          .arg(shown)
                          .arg(repsAsked);
        // Leaves out the first pose's hold in each loop: 5 loops of 12 s with a first hold of 4 s
        // move for 40 s. The comparison is made just for routines without holds, since their time
        // would be counted in here too.
        const double moving = loops * (loop - keyframes.first().holdSeconds);
        if (holdsAsked.isEmpty() && std::abs(moving - repsSeconds) > Hundredth)
            faults << QCoreApplication::translate(
                          "kinetra-pack", "the figure's repetitions take %1 s; the routine's take %2 s.")
                          .arg(secondsText(moving), secondsText(repsSeconds));
    }
    return faults;
}

double ExerciseSource::loopSeconds() const
{
    double total = 0;
    for (const Keyframe &k : keyframes)
        total += k.moveSeconds + k.holdSeconds;
    return total;
}

Pose ExerciseSource::poseAt(double t) const
{
    // Each keyframe is reached by its move from the keyframe before (the last
    // one for the first), then held. The loop starts at the first pose's hold.
    const qsizetype n = keyframes.size();
    // The moment the current hold or move begins. With A held 2 s and B reached in 1 s, t = 2.5 is
    // past A's hold and halfway through the move to B.
    double at = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const Keyframe &k = keyframes[i];
        if (t < at + k.holdSeconds)
            return breathing(k.value, t - at, k.holdSeconds);
        at += k.holdSeconds;
        // The move belongs to the keyframe it leads to, and the remainder leads from the last one
        // back to the first, which closes the loop.
        const Keyframe &next = keyframes[(i + 1) % n];
        // With a move time of 0 this is never true, as t has already reached the start of the
        // move. The division is then skipped and the next hold begins at once.
        if (t < at + next.moveSeconds)
            return Pose::blend(k.value, next.value, easing((t - at) / next.moveSeconds));
        at += next.moveSeconds;
    }
    // Reached when t is at or past the end of the loop, where the first pose comes round again. It
    // needs at least one keyframe.
    return keyframes.first().value;
}

QByteArray RenderAnimation(const ExerciseSource &source)
{
    GifWriter gif(FrameSize, FrameSize, FigurePalette());
    // The frames add up to the loop to the hundredth of a second, so that a loop
    // that divides the showing time still does after many repetitions.
    const int loopCs = int(std::lround(source.loopSeconds() * 100));
    // The division drops the remainder, and the last frame's delay takes it up. With a delay of 8
    // and a loop of 100 there are 12 frames, 11 of them shown for 8 and the last for 12.
    const int frames = std::max(2, loopCs / FrameDelayCs);
    const double step = FrameDelayCs / 100.0;
    for (int i = 0; i < frames; ++i) {
        const int delay = i + 1 < frames ? FrameDelayCs : std::max(1, loopCs - (frames - 1) * FrameDelayCs);
        // Frames are sampled at even steps from 0, the start of the first pose's hold, and the
        // longer last delay does not shift them.
        gif.addFrame(renderFrame(source.scene, source.poseAt(i * step)), delay);
    }
    return gif.encode();
}
