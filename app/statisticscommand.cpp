/*
 * Answers the command line and prints the statistics, with an empty optional meaning that the
 * program goes on and a number meaning that it ends with that exit code. RunCommandLine deals with
 * --help and --statistics: parse turns the arguments into a Request, and runStatistics sends the
 * answer log through a tally and writes text or CSV. CheckProgramSwitches is the gate for a start
 * with windows, and ShowStatisticsAlone serves the window request that RunCommandLine passes back.
 * Results go to standard output and complaints to standard error, so redirected output holds only
 * the result. Messages need an application object to be translated, which is why several paths
 * make one just before speaking.
 */
#include "app/statisticscommand.h"

#include "app/programlocation.h"
#include "app/startup.h"
#include "content/answerlog.h"
#include "content/answerstats.h"
#include "content/programstate.h"
#include "forms/statisticswindow.h"
#include "shell/globals.h"
#include "shell/routines.h"
#include "shell/translation.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// What --help prints; translated as one text.
const char Usage[] = QT_TRANSLATE_NOOP(
    "StatisticsCommand",
    "Usage: kinetra [-STARTUP] [-QWM]\n"
    "       kinetra --statistics [--days N] [--csv [--records]]\n"
    "       kinetra --statistics --window\n"
    "       kinetra --status [--json [--follow]]\n"
    "       kinetra --pause WHEN | --resume | --skip | --stretch-now\n"
    "       kinetra --version | --help\n"
    "\n"
    "  -STARTUP       start minimised, without the start form\n"
    "  -QWM           diagnostic mode: traces on standard error, a break prompt every few "
    "seconds\n"
    "  --statistics   print what the answer log says: the answers per day and the totals\n"
    "  --days N       only the last N days, today included, none before the first\n"
    "                 record (without it: every day from the first record on)\n"
    "  --csv          the answers per day as CSV (RFC 4180, CRLF line ends), with the header\n"
    "                 date,begun,delayed_1,delayed_5,cancelled,no_answer,other,\n"
    "                 stretch_now,restored,away,woken\n"
    "  --records      with --csv: one row per record, date,time,code,answer\n"
    "  --window       open the statistics window instead of printing\n"
    "  --status       print what the running Kinetra is doing (the status icon's sentence)\n"
    "  --json         with --status: one JSON object, with a panel's text, tooltip and class\n"
    "  --follow       with --json: one more line at every change, until Kinetra ends\n"
    "  --pause WHEN   no breaks for 30m, 1h, a number of minutes, until tomorrow (the next\n"
    "                 midnight) or forever (until --resume)\n"
    "  --resume       end the pause: the next break comes after a full interval\n"
    "  --skip         skip the next break: a full interval from now\n"
    "  --stretch-now  begin a break now\n"
    "  --version      print the version\n"
    "  --help         show this text\n"
    "\n"
    "The commands to the running Kinetra reach it over the session bus, or over its\n"
    "single-instance socket without one. They exit with 0 when done, 1 when it cannot\n"
    "act now (the reason on standard error), 2 on a bad argument and\n"
    "3 when no Kinetra is running.\n");

// A Request that parse returns has records set only together with csv. The window flag may stand
// beside the others, and then RunCommandLine lets it win.
struct Request
{
    qint64 days = 0; // 0: from the first record on
    bool csv = false;
    bool records = false;
    bool window = false;
};

void printError(const QString &text)
{
    std::fprintf(stderr, "kinetra: %s\n", text.toLocal8Bit().constData());
}

// An application object for a message said before the program has its own, so that a
// translation is installed for it (as one is into every application object as it is made).
class MessageApplication
{
public:
    // Does nothing where an application object exists, since Qt allows only one at a time.
    // QCoreApplication keeps using the argc and argv it was given, so they are members, declared
    // before m_app: destruction runs in reverse, and the application goes before the data it
    // points to.
    MessageApplication()
    {
        if (!QCoreApplication::instance())
            m_app.emplace(m_argc, m_argv.data());
    }

private:
    int m_argc = 1;
    char m_name[8] = "kinetra";
    std::array<char *, 2> m_argv{m_name, nullptr};
    std::optional<QCoreApplication> m_app;
};

// The request, or the reason it cannot be carried out.
std::optional<Request> parse(const QStringList &args, QString &error)
{
    Request r;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == u"--statistics")
            continue;
        if (a == u"--csv") {
            r.csv = true;
        } else if (a == u"--records") {
            r.records = true;
        } else if (a == u"--window") {
            r.window = true;
        } else if (a == u"--days" || a.startsWith(u"--days=")) {
            // Both spellings work: "--days 7" takes the next argument and moves i past it, while
            // "--days=7" drops the seven characters of "--days=". A missing value becomes an empty
            // string, which fails the number check below; "--days --csv" fails too, with "--csv"
            // taken as the value. When the switch is repeated, the last value counts.
            const QString value = a == u"--days" ? (i + 1 < args.size() ? args[++i] : QString()) : a.mid(7);
            bool ok = false;
            r.days = value.toLongLong(&ok);
            if (!ok || r.days < 1) {
                error = QCoreApplication::translate(
                            "StatisticsCommand", "--days needs a whole number of days, 1 or more, not '%1'")
                            .arg(value);
                return std::nullopt;
            }
        } else {
            error =
                QCoreApplication::translate(
                    "StatisticsCommand", "unknown switch '%1' with --statistics (kinetra --help lists them)")
                    .arg(a);
            return std::nullopt;
        }
    }
    // Checked after the loop, so --records may come before or after --csv.
    if (r.records && !r.csv) {
        error = QCoreApplication::translate("StatisticsCommand", "--records goes with --csv");
        return std::nullopt;
    }
    return r;
}

bool writeOut(const QByteArray &bytes)
{
    // The flush belongs to the check: output is buffered, so a full disk or a closed pipe may show
    // up only here.
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size()) &&
           std::fflush(stdout) == 0;
}

int runStatistics(const Request &r, const IClock &clock)
{
    // The log the program itself writes: the same program directory and write directory.
    UsePaths(ThisProgramsPaths());
    const QString path = AnswerLogPath();
    // Days are plain numbers, so the range is simple arithmetic: with today at 20000, --days 7
    // gives 20000 - 7 + 1 = 19994, seven days with today included. Capping N at today keeps the
    // first day from falling below 1, however large N is: --days 50000 gives 20000 - 20000 + 1 =
    // 1.
    const qint64 today = Today(clock.now());
    // From the first record on (today alone without one), and with --days no earlier
    // than its first day: days before the log began would only be empty rows.
    const qint64 earliest = r.days > 0 ? today - std::min<qint64>(r.days, today) + 1 : 1;
    AnswerTally tally(today, earliest);
    QString error;
    // The per-day table and the text need only the counts, so the log passes through the
    // tally in pieces; the records CSV prints every record, so it reads the log whole.
    AnswerLogData log;
    AnswerLogData::State state = AnswerLogData::State::Missing;
    if (r.records) {
        log = AnswerLogData::load(path, today);
        state = log.state();
        error = log.error();
        // The second argument rebuilds the log's length in bytes: ten records and three skipped
        // bytes make 10 * LogRecordLength + 3.
        tally.add(log.records(), log.recordCount() * LogRecordLength + log.skippedBytes());
    } else {
        state = TallyLogFile(path, tally, &error);
    }
    // Only an unreadable log is a failure. A missing one goes on with an empty tally and still
    // ends with 0.
    if (state == AnswerLogData::State::Unreadable) {
        printError(error);
        return 1;
    }
    const AnswerSummary summary = tally.summary();

    const bool missing = state == AnswerLogData::State::Missing;
    const QString none =
        QCoreApplication::translate("StatisticsCommand", "No breaks recorded yet (no answer log at %1).")
            .arg(path);
    QByteArray out;
    if (!r.csv) {
        out =
            missing
                ? none.toLocal8Bit() + '\n'
                : QCoreApplication::translate("StatisticsCommand", "Answer log: %1").arg(path).toLocal8Bit() +
                      '\n' + SummaryText(summary);
    } else {
        // The log object is filled only when records were asked for; the daily table needs nothing
        // but the summary.
        out = r.records ? RecordsCsv(log, summary.firstDay, today) : DailyCsv(summary);
        // Standard output stays CSV; what was not counted is said beside it.
        if (missing)
            std::fprintf(stderr, "%s\n", none.toLocal8Bit().constData());
        // Qt's plural form takes an int, hence the converted counts. Without a translation, Qt
        // would print the "(s)" of the source text as it stands, so the English wording is built
        // separately from the count itself.
        const int leftOut = PluralCount(summary.leftOut);
        const int skipped = PluralCount(summary.skippedBytes);
        if (summary.leftOut > 0)
            printError(Translated()
                           ? QCoreApplication::translate(
                                 "StatisticsCommand", "left out %n record(s) out of range", nullptr, leftOut)
                           : QStringLiteral("left out %1 records out of range").arg(summary.leftOut));
        if (summary.skippedBytes > 0)
            printError(
                Translated()
                    ? QCoreApplication::translate(
                          "StatisticsCommand", "skipped %n byte(s) of a torn last record", nullptr, skipped)
                    : QStringLiteral("skipped %1 bytes of a torn last record").arg(summary.skippedBytes));
    }
    if (!writeOut(out)) {
        printError(QCoreApplication::translate("StatisticsCommand", "could not write to standard output"));
        return 1;
    }
    return 0;
}

} // namespace

std::optional<int> RunCommandLine(int argc, char *argv[], const IClock &clock)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // A translation is installed into an application object as it is made: what is said
    // here waits for one (the caller's, where it has made one).
    std::optional<QCoreApplication> app;
    // The application object lives in the function's scope, not in the lambda, so it lasts through
    // parsing and printing. argc is captured by reference because QCoreApplication holds on to a
    // reference to it. A second call changes nothing.
    const auto speak = [&app, &argc, argv] {
        if (!QCoreApplication::instance())
            app.emplace(argc, argv);
    };
    // Tested first, so --help is answered with 0 even beside switches that parse would refuse.
    if (args.contains(u"--help")) {
        speak();
        PrintUsage(stdout);
        return 0;
    }
    if (!args.contains(u"--statistics"))
        return std::nullopt;
    // The statistics window makes its own, with the display.
    if (!StatisticsWindowAsked(args))
        speak();
    QString error;
    const std::optional<Request> request = parse(args, error);
    if (!request) {
        // Reached for a faulty window request, whose error was worded with no application object
        // and so without a translation. Parsing the same arguments again fails in the same way and
        // replaces the text with the translated one.
        if (!QCoreApplication::instance()) {
            speak();
            parse(args, error);
        }
        printError(error);
        return 2;
    }
    // The window request has been checked by now, so a bad --days beside --window has already
    // ended with 2.
    if (request->window)
        return std::nullopt;
    return runStatistics(*request, clock);
}

// Without an application object the text comes out in its English source form.
void PrintUsage(std::FILE *to)
{
    std::fputs(QCoreApplication::translate("StatisticsCommand", Usage).toLocal8Bit().constData(), to);
}

std::optional<int> CheckProgramSwitches(const QStringList &arguments)
{
    // Comes before the other checks, so the version is printed without a display and despite
    // unknown switches.
    if (arguments.contains(u"--version")) {
        std::fputs("kinetra " KINETRA_VERSION "\n", stdout);
        return 0;
    }
    // The windows take only --statistics --window of the long switches (the rest of the
    // statistics' are read, and ignored, by the window).
    static const QStringList windowSwitches{QStringLiteral("--statistics"), QStringLiteral("--window"),
                                            QStringLiteral("--days"), QStringLiteral("--csv"),
                                            QStringLiteral("--records")};
    // Arguments with a single dash, such as -QWM, pass through untouched.
    for (const QString &a : arguments) {
        if (a.startsWith(u"--") && !windowSwitches.contains(a)) {
            const MessageApplication app;
            printError(QCoreApplication::translate("StatisticsCommand",
                                                   "unknown switch %1; kinetra --help lists the switches")
                           .arg(a));
            return 2;
        }
    }
    // Qt ends the process when it cannot load a platform plugin; this gives a readable line and an
    // exit code first. A variable set to nothing counts as unset, and QT_QPA_PLATFORM alone is
    // enough to go on, as with Qt's offscreen platform.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const MessageApplication app;
        printError(QCoreApplication::translate("StatisticsCommand",
                                               "there is no display to open (DISPLAY is not set); "
                                               "kinetra --help lists what works without one"));
        return 1;
    }
    return std::nullopt;
}

bool StatisticsWindowAsked(const QStringList &arguments)
{
    return arguments.contains(u"--statistics") && arguments.contains(u"--window");
}

// The state is reset and the paths are set before the window is built. The result is 0 however the
// window is closed.
int ShowStatisticsAlone(const ProgramPaths &paths, const Services &services)
{
    ResetProgramState();
    UsePaths(paths);
    StatisticsWindow window(services);
    window.exec();
    return 0;
}
