// The program's own texts under a translation the test makes: with one installed
// (Translated() true) a count takes the translation's plural form with %n, and numbers,
// dates and times are in the user's locale; without one the English is today's, byte for
// byte. A translator that marks every text shows that nothing the status icon's menu or
// the status sentence shows is left out of translation.
#include "answerrecord.h"
#include "app/controlbus.h"
#include "app/controlcommand.h"
#include "app/statisticscommand.h"
#include "app/trayicon.h"
#include "content/answerstats.h"
#include "content/catalogue.h"
#include "cycle/sessionpace.h"
#include "cyclewindow.h"
#include "fakes.h"
#include "platform/notifications.h"
#include "shell/autostart.h"
#include "shell/globals.h"
#include "shell/qpro.h"
#include "shell/settings.h"
#include "shell/translation.h"

#include <QAction>
#include <QDBusError>
#include <QHash>
#include <QLocale>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTranslator>
#include <QtTest>
#include <cstdio>

namespace {
const QTimeZone Berlin("Europe/Berlin");

// A translation made by the test. Each message it knows has a text for a count of one
// and one for every other count (and for a text without a count); with mark set, every
// text comes back as «source», so that one not marked has not been through translation.
class TestTranslator final : public QTranslator
{
public:
    bool mark = false;

    void add(const char *context, const char *source, const QString &one, const QString &other,
             const char *disambiguation = nullptr)
    {
        m_texts.insert(key(context, source, disambiguation), {one, other});
    }
    void add(const char *context, const char *source, const QString &text,
             const char *disambiguation = nullptr)
    {
        add(context, source, text, text, disambiguation);
    }

    QString translate(const char *context, const char *source, const char *disambiguation,
                      int n) const override
    {
        if (mark)
            return u'\u00AB' + QString::fromUtf8(source) + u'\u00BB';
        const auto it = m_texts.constFind(key(context, source, disambiguation));
        if (it == m_texts.cend())
            return {};
        return n == 1 ? it->first : it->second;
    }
    bool isEmpty() const override { return false; }

private:
    static QString key(const char *context, const char *source, const char *disambiguation)
    {
        return QString::fromUtf8(context) + u'\x1f' + QString::fromUtf8(source) + u'\x1f' +
               QString::fromUtf8(disambiguation ? disambiguation : "");
    }

    QHash<QString, std::pair<QString, QString>> m_texts;
};

// The German of the texts under test, as a translation file would give it.
void AddGerman(TestTranslator &t)
{
    t.add("BreakCycle", "Next stretch in %n minute(s) (at %1)",
          QStringLiteral("Nächste Dehnung in %n Minute (um %1)"),
          QStringLiteral("Nächste Dehnung in %n Minuten (um %1)"));
    t.add("BreakCycle", "Next stretch in less than a minute (at %1)",
          QStringLiteral("Nächste Dehnung in weniger als einer Minute (um %1)"));
    t.add("BreakCycle", "Breaks are already paused for longer, until %1.",
          QStringLiteral("Die Pausen ruhen schon länger, bis %1."));
    t.add("BreakCycle", "Break waits: %1", QStringLiteral("Pause wartet: %1"));
    t.add("Busy", "camera in use", QStringLiteral("Kamera belegt"));
    t.add("BreakCycle", "Stretch %1 of %2: %3", QStringLiteral("Dehnung %1 von %2: %3"));
    t.add("DesktopNotice", "Stretch break in %n minute(s)", QStringLiteral("Dehnpause in %n Minute"),
          QStringLiteral("Dehnpause in %n Minuten"));
    t.add("DesktopNotice", "Stretch break in %n second(s)", QStringLiteral("Dehnpause in %n Sekunde"),
          QStringLiteral("Dehnpause in %n Sekunden"));
    t.add("ControlCommand", "%n min", QStringLiteral("noch %n Minute"), QStringLiteral("noch %n Minuten"));
    t.add("ControlCommand", "break %1/%2", QStringLiteral("Pause %1/%2"));
    t.add("ControlCommand", "paused", QStringLiteral("angehalten"));
    t.add("AnswerStats", "%n day(s)", QStringLiteral("%n Tag"), QStringLiteral("%n Tage"));
    t.add("AnswerStats", "%1 to %2 (%3)\n\n", QStringLiteral("%1 bis %2 (%3)\n\n"));
    t.add("AnswerStats",
          "Longest run of days with a break:", QStringLiteral("Längste Folge von Tagen mit Pause:"));
    t.add("AnswerStats",
          "Average breaks on a day with any:", QStringLiteral("Pausen im Schnitt an einem Tag mit Pause:"));
    t.add("AnswerStats", "Breaks taken:", QStringLiteral("Pausen gemacht:"));
    t.add("AnswerStats", "begun", QStringLiteral("begonnen"));
    t.add("Autostart", "Reminds you to take a stretching break",
          QStringLiteral("Erinnert Sie an eine Dehnpause\nmit Zeilenumbruch"));
    t.add("Exercise", "Exercise 2", QStringLiteral("Übung 2"), "KINTRA02 title");
    t.add("Exercise", "Instructions of exercise 2.", QStringLiteral("Anleitung der Übung 2."),
          "KINTRA02 instructions");
}

// Every line of a text a person reads is marked «…».
bool AllMarked(const QString &text)
{
    const QStringList lines = text.split(u'\n');
    return !text.isEmpty() && std::all_of(lines.cbegin(), lines.cend(), [](const QString &line) {
        return line.startsWith(u'\u00AB') && line.endsWith(u'\u00BB');
    });
}
} // namespace

class TestTranslated : public QObject, protected FakeServices
{
    Q_OBJECT

private:
    QTemporaryDir m_program;
    FakeView m_view;
    FakeWindow *m_window = nullptr;
    BreakCycle *m_cycle = nullptr;
    TestTranslator m_translator;
    QDateTime m_start;

    // English as today (no translation installed), or the test's German in de_DE.
    void speak(bool translated)
    {
        if (translated) {
            AddGerman(m_translator);
            QVERIFY(QCoreApplication::installTranslator(&m_translator));
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        }
        SetTranslated(translated);
        SetTranslatedLanguage(translated ? QStringLiteral("de") : QString());
    }
    void markEverything()
    {
        m_translator.mark = true;
        QVERIFY(QCoreApplication::installTranslator(&m_translator));
        SetTranslated(true);
    }

private slots:
    void init()
    {
        QLocale::setDefault(QLocale::c());
        m_translator.mark = false;
        QVERIFY(m_program.isValid());
        LoadQuietBreaks(m_program.path());
        m_start = QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0), Berlin);
        m_clock = FakeClock(m_start);
        m_window = new FakeWindow;
        m_window->clock = &m_clock;
        m_cycle = new BreakCycle(*m_window, m_view, services());
        m_window->cycle = m_cycle;
        m_window->setState(1);
        QCOMPARE(m_cycle->state(), BreakCycle::State::Waiting);
    }

    void cleanup()
    {
        m_cycle->Unload();
        delete m_cycle;
        delete m_window;
        QCoreApplication::removeTranslator(&m_translator);
        m_translator.mark = false;
        SetTranslated(false);
        SetTranslatedLanguage(QString());
        QLocale::setDefault(QLocale::c());
    }

    // The status sentence's count of minutes: English's own words, or the translation's
    // form for the count with %n.
    void countdownSentence_data()
    {
        QTest::addColumn<bool>("translated");
        QTest::addColumn<int>("secondsLater"); // after 10:00; the break is due at 10:30
        QTest::addColumn<QString>("expected");
        QTest::newRow("English, 30 minutes")
            << false << 0 << QStringLiteral("Next stretch in 30 minutes (at 10:30)");
        QTest::newRow("English, 1 minute")
            << false << 29 * 60 << QStringLiteral("Next stretch in 1 minute (at 10:30)");
        QTest::newRow("English, less than a minute")
            << false << 29 * 60 + 30 << QStringLiteral("Next stretch in less than a minute (at 10:30)");
        QTest::newRow("translated, 30 minutes")
            << true << 0 << QStringLiteral("Nächste Dehnung in 30 Minuten (um 10:30)");
        QTest::newRow("translated, 2 minutes")
            << true << 28 * 60 << QStringLiteral("Nächste Dehnung in 2 Minuten (um 10:30)");
        QTest::newRow("translated, 1 minute")
            << true << 29 * 60 << QStringLiteral("Nächste Dehnung in 1 Minute (um 10:30)");
        QTest::newRow("translated, less than a minute")
            << true << 29 * 60 + 30
            << QStringLiteral("Nächste Dehnung in weniger als einer Minute (um 10:30)");
    }
    void countdownSentence()
    {
        QFETCH(bool, translated);
        QFETCH(int, secondsLater);
        QFETCH(QString, expected);
        speak(translated);
        m_clock.advanceSeconds(secondsLater);
        QCOMPARE(m_cycle->statusText(), expected);
    }

    // A busy source's reason in the status sentence: English as the source gives it, which
    // is also what the traces say; translated, the translation's words for it.
    void busyReason_data()
    {
        QTest::addColumn<bool>("translated");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English") << false << QStringLiteral("Break waits: camera in use");
        QTest::newRow("translated") << true << QStringLiteral("Pause wartet: Kamera belegt");
    }
    void busyReason()
    {
        QFETCH(bool, translated);
        QFETCH(QString, expected);
        speak(translated);
        FakeBusy busy;
        busy.answer = [] { return QStringLiteral("camera in use"); };
        Services withBusy = services();
        withBusy.busy = &busy;
        FakeWindow window;
        window.clock = &m_clock;
        BreakCycle cycle(window, m_view, withBusy);
        window.cycle = &cycle;
        window.setState(1);
        for (int tick = 0; tick < 400 && cycle.schedule->waitReason().isEmpty(); ++tick) {
            m_clock.advanceSeconds(10);
            cycle.schedule->Tick();
        }
        QVERIFY(window.promptsAt.isEmpty());
        QCOMPARE(cycle.schedule->waitReason(), QStringLiteral("camera in use"));
        QCOMPARE(cycle.statusText(), expected);
        cycle.Unload();
    }

    // A pause that cannot be made shorter says until when it lasts: ISO in English, the
    // locale's date and time once translated.
    void pauseEndInTheLocale_data()
    {
        QTest::addColumn<bool>("translated");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English")
            << false
            << QStringLiteral("Breaks are already paused for longer, until 2026-03-02T12:00:00+01:00.");
        QTest::newRow("translated, de_DE")
            << true << QStringLiteral("Die Pausen ruhen schon länger, bis 02.03.26 12:00.");
    }
    void pauseEndInTheLocale()
    {
        QFETCH(bool, translated);
        QFETCH(QString, expected);
        speak(translated);
        QCOMPARE(m_cycle->PauseFor(2 * 3600), QString());
        QCOMPARE(m_cycle->PauseFor(3600), expected);
    }

    // The exercise on show in the status sentence: its number in the locale's digits, its
    // title looked up for its slot.
    void stretchOnShow_data()
    {
        QTest::addColumn<bool>("translated");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English") << false << QStringLiteral("Stretch 1 of 3: Exercise 2");
        QTest::newRow("translated") << true << QStringLiteral("Dehnung 1 von 3: Übung 2");
    }
    void stretchOnShow()
    {
        QFETCH(bool, translated);
        QFETCH(QString, expected);
        speak(translated);
        // The break begins with the exercise after the last one shown: slot 2.
        gSettings.CurrentStretch = 1;
        m_window->setState(0);
        QCOMPARE(m_cycle->statusText(), expected);
        QCOMPARE(m_view.title, expected.section(QStringLiteral(": "), 1));
    }

    // The exercises' texts: a bundled one's translation for its own slot; a text with no
    // translation (a user's own file) shows as stored; English looks nothing up.
    void exerciseTexts_data()
    {
        QTest::addColumn<bool>("translated");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("instructions");
        QTest::newRow("translated, slot 2")
            << true << 2 << QStringLiteral("Übung 2") << QStringLiteral("Anleitung der Übung 2.");
        QTest::newRow("translated, the user's own text in slot 2")
            << true << -2 << QStringLiteral("My own stretch") << QStringLiteral("As I like it.");
        QTest::newRow("translated, slot 1 has none")
            << true << 1 << QStringLiteral("Exercise 1") << QStringLiteral("Instructions of exercise 1.");
        QTest::newRow("English, slot 2")
            << false << 2 << QStringLiteral("Exercise 2") << QStringLiteral("Instructions of exercise 2.");
    }
    void exerciseTexts()
    {
        QFETCH(bool, translated);
        QFETCH(int, slot);
        QFETCH(QString, title);
        QFETCH(QString, instructions);
        if (slot < 0) {
            // Another slot's text under this slot's key finds nothing either.
            slot = -slot;
            Stretches[size_t(slot)].Title = Padded(title, TitleLength);
            Stretches[size_t(slot)].Instructions = Padded(instructions, InstructionsLength);
        }
        speak(translated);
        QCOMPARE(ShownTitle(slot), title);
        QCOMPARE(ShownInstructions(slot), instructions);
    }

    // The notice before a break: English's own words for one minute and one second, the
    // translation's plural forms otherwise.
    void noticeSummary_data()
    {
        QTest::addColumn<bool>("translated");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English, 60 s") << false << 60 << QStringLiteral("Stretch break in a minute");
        QTest::newRow("English, 120 s") << false << 120 << QStringLiteral("Stretch break in 2 minutes");
        QTest::newRow("English, 1 s") << false << 1 << QStringLiteral("Stretch break in 1 second");
        QTest::newRow("English, 90 s") << false << 90 << QStringLiteral("Stretch break in 90 seconds");
        QTest::newRow("translated, 60 s") << true << 60 << QStringLiteral("Dehnpause in 1 Minute");
        QTest::newRow("translated, 120 s") << true << 120 << QStringLiteral("Dehnpause in 2 Minuten");
        QTest::newRow("translated, 1 s") << true << 1 << QStringLiteral("Dehnpause in 1 Sekunde");
        QTest::newRow("translated, 90 s") << true << 90 << QStringLiteral("Dehnpause in 90 Sekunden");
    }
    void noticeSummary()
    {
        QFETCH(bool, translated);
        QFETCH(int, seconds);
        QFETCH(QString, expected);
        speak(translated);
        QCOMPARE(DesktopNotice::Summary(seconds), expected);
    }

    // A panel's short text (--status --json): its count and numbers; the class stays the
    // state's machine name.
    void panelText_data()
    {
        QTest::addColumn<bool>("translated");
        QTest::addColumn<QString>("state");
        QTest::addColumn<qlonglong>("secondsToBreak");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English, 5 min") << false << "waiting" << 300LL << 0 << QStringLiteral("5 min");
        QTest::newRow("English, 1 min") << false << "waiting" << 60LL << 0 << QStringLiteral("1 min");
        QTest::newRow("English, break") << false << "break" << 0LL << 2 << QStringLiteral("break 2/3");
        QTest::newRow("English, paused") << false << "paused" << 0LL << 0 << QStringLiteral("paused");
        QTest::newRow("translated, 5 min")
            << true << "waiting" << 300LL << 0 << QStringLiteral("noch 5 Minuten");
        QTest::newRow("translated, 1 min")
            << true << "waiting" << 60LL << 0 << QStringLiteral("noch 1 Minute");
        QTest::newRow("translated, break") << true << "break" << 0LL << 2 << QStringLiteral("Pause 2/3");
        QTest::newRow("translated, paused") << true << "paused" << 0LL << 0 << QStringLiteral("angehalten");
    }
    void panelText()
    {
        QFETCH(bool, translated);
        QFETCH(QString, state);
        QFETCH(qlonglong, secondsToBreak);
        QFETCH(int, number);
        QFETCH(QString, expected);
        speak(translated);
        const QJsonObject json = StatusJson({{QStringLiteral("State"), state},
                                             {QStringLiteral("SecondsToBreak"), secondsToBreak},
                                             {QStringLiteral("StretchNumber"), number},
                                             {QStringLiteral("StretchCount"), 3}});
        QCOMPARE(json.value(QStringLiteral("text")).toString(), expected);
        QCOMPARE(json.value(QStringLiteral("class")).toString(), state);
        QCOMPARE(json.value(QStringLiteral("state")).toString(), state);
    }

    // Numbers a person reads: the countdown of an exercise and a plain count, in the
    // locale's digits and grouping once translated.
    void numbersInTheLocale_data()
    {
        QTest::addColumn<bool>("translated");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("countdown");
        QTest::newRow("English in de_DE")
            << false << "de_DE" << QStringLiteral("1234567") << QStringLiteral("2 of 3 \u00B7 1:05 left");
        QTest::newRow("translated, de_DE")
            << true << "de_DE" << QStringLiteral("1.234.567") << QStringLiteral("2 of 3 \u00B7 1:05 left");
        QTest::newRow("translated, ar_EG")
            << true << "ar_EG" << QLocale(QStringLiteral("ar_EG")).toString(1234567)
            << QStringLiteral("%1 of %2 \u00B7 %3:%4%5 left")
                   .arg(QLocale(QStringLiteral("ar_EG")).toString(2),
                        QLocale(QStringLiteral("ar_EG")).toString(3),
                        QLocale(QStringLiteral("ar_EG")).toString(1),
                        QLocale(QStringLiteral("ar_EG")).zeroDigit(),
                        QLocale(QStringLiteral("ar_EG")).toString(5));
    }
    void numbersInTheLocale()
    {
        QFETCH(bool, translated);
        QFETCH(QString, locale);
        QFETCH(QString, count);
        QFETCH(QString, countdown);
        SetTranslated(translated);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(ShownNumber(1234567), count);
        SessionPace pace;
        pace.number = 2;
        pace.count = 3;
        pace.secondsLeft = 65;
        QCOMPARE(pace.text(), countdown);
        if (locale == u"ar_EG" && translated)
            QVERIFY2(count != u"1234567", "the locale's own digits");
    }

    // The printed statistics: the translation's headings and labels, its plural forms, the
    // locale's dates and numbers; English as today.
    void printedStatistics_data()
    {
        QTest::addColumn<bool>("translated");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("English") << false
                                 << QStringList{QStringLiteral("2026-03-01 to 2026-03-02 (2 days)"),
                                                QStringLiteral("date        begun  delayed 1 min"),
                                                QStringLiteral("Longest run of days with a break:  1 day\n"),
                                                QStringLiteral("Average breaks on a day with any:  3.0\n")};
        QTest::newRow("translated") << true
                                    << QStringList{
                                           QStringLiteral("01.03.26 bis 02.03.26 (2 Tage)"),
                                           QStringLiteral("date        begonnen  delayed 1 min"),
                                           QStringLiteral("Längste Folge von Tagen mit Pause: 1 Tag\n"),
                                           QStringLiteral("Pausen im Schnitt an einem Tag mit Pause: 3,0\n")};
        // Wide characters take two columns of a terminal: the blanks after them are fewer.
        QTest::newRow("translated, in wide characters")
            << true
            << QStringList{QStringLiteral("日付        開始済み  delayed 1 min"),
                           QStringLiteral("合計") + QString(15, u' ') + u'3',
                           QStringLiteral("休憩の回数：                       3\n")};
    }
    void printedStatistics()
    {
        QFETCH(bool, translated);
        QFETCH(QStringList, lines);
        speak(translated);
        const bool wide = QByteArray(QTest::currentDataTag()).contains("wide");
        if (wide) {
            m_translator.add("AnswerStats", "date", QStringLiteral("日付"));
            m_translator.add("AnswerStats", "begun", QStringLiteral("開始済み"));
            m_translator.add("AnswerStats", "total", QStringLiteral("合計"));
            m_translator.add("AnswerStats", "Breaks taken:", QStringLiteral("休憩の回数："));
        }
        const qint64 today = Date2Num(QDate(2026, 3, 2));
        // Three breaks begun on the second day, none on the first; a record of the first
        // day of another kind.
        const QByteArray log =
            AnswerLogRecord(today - 1, 3600, Answer::Cancel) + AnswerLogRecord(today, 3600, Answer::Begin) +
            AnswerLogRecord(today, 7200, Answer::Begin) + AnswerLogRecord(today, 9000, Answer::Begin);
        AnswerTally tally(today, 1);
        tally.add(log.constData(), log.size());
        const QString text = QString::fromUtf8(SummaryText(tally.summary()));
        for (const QString &line : std::as_const(lines))
            QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" in\n") + text));
        // The day rows keep their ISO dates and line up under the headings as they read.
        const QStringList rows = text.split(u'\n');
        QVERIFY(rows.size() > 4);
        const QString begun = wide         ? QStringLiteral("開始済み")
                              : translated ? QStringLiteral("begonnen")
                                           : QStringLiteral("begun");
        // In terminal columns: the heading's first and last, the count's last.
        const qsizetype at = rows[2].indexOf(begun);
        QVERIFY(at > 0);
        const int column = TerminalColumns(rows[2].left(at));
        const int width = TerminalColumns(begun);
        QVERIFY(rows[4].startsWith(QStringLiteral("2026-03-02  ")));
        QCOMPARE(rows[4].mid(column, width), QStringLiteral("3").rightJustified(width));
    }

    // The log-in entry: in English as it was; in another language its comment also in the
    // user's language, as a localised key the session reads, its line break escaped.
    void loginEntryComment_data()
    {
        QTest::addColumn<bool>("translated");
        QTest::newRow("English") << false;
        QTest::newRow("German") << true;
    }
    void loginEntryComment()
    {
        QFETCH(bool, translated);
        speak(translated);
        const QString entry = QString::fromUtf8(AutostartEntry(QStringLiteral("/usr/bin/kinetra")));
        const QString english = QStringLiteral("Comment=Reminds you to take a stretching break\n");
        const QString german =
            QStringLiteral("Comment[de]=Erinnert Sie an eine Dehnpause\\nmit Zeilenumbruch\n");
        QVERIFY(entry.contains(english));
        QCOMPARE(entry.contains(german), translated);
        QCOMPARE(entry.contains(QStringLiteral("Comment[")), translated);
        if (translated) {
            // The localised key follows its English one; the rest is the English entry.
            QCOMPARE(entry.indexOf(german), entry.indexOf(english) + english.size());
            QString rest = entry;
            rest.remove(german);
            SetTranslated(false);
            QCOMPARE(rest, QString::fromUtf8(AutostartEntry(QStringLiteral("/usr/bin/kinetra"))));
        }
    }

    // A file of the user's language beside the English one (the help) is taken when the
    // program speaks that language and it is there; the English one otherwise.
    void fileOfTheLanguage_data()
    {
        QTest::addColumn<bool>("translated");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("own");
        QTest::newRow("English, a German file beside") << false << true << false;
        QTest::newRow("German, its file beside") << true << true << true;
        QTest::newRow("German, no file of its own") << true << false << false;
    }
    void fileOfTheLanguage()
    {
        QFETCH(bool, translated);
        QFETCH(bool, present);
        QFETCH(bool, own);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString english = QDir(dir.path()).filePath(QStringLiteral("KINETRA.HLP"));
        const QString german = QDir(dir.path()).filePath(QStringLiteral("KINETRA_de.HLP"));
        QFile file(english);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        if (present) {
            QFile g(german);
            QVERIFY(g.open(QIODevice::WriteOnly));
        }
        speak(translated);
        QCOMPARE(TranslatedFile(english), own ? german : english);
    }

    // --help: the whole text through translation as one message; English as it was.
    void helpText_data()
    {
        QTest::addColumn<bool>("marked");
        QTest::newRow("English") << false;
        QTest::newRow("every text marked") << true;
    }
    void helpText()
    {
        QFETCH(bool, marked);
        if (marked)
            markEverything();
        std::FILE *out = std::tmpfile();
        QVERIFY(out);
        PrintUsage(out);
        std::rewind(out);
        QByteArray bytes;
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;)
            bytes.append(buffer, qsizetype(n));
        std::fclose(out);
        const QString text = QString::fromUtf8(bytes);
        const QString first = QStringLiteral("Usage: kinetra [-STARTUP] [-QWM]\n");
        const QString last = QStringLiteral("3 when no Kinetra is running.\n");
        QCOMPARE(text.startsWith(u'\u00AB' + first), marked);
        QCOMPARE(text.endsWith(last + u'\u00BB'), marked);
        if (!marked) {
            QVERIFY(text.startsWith(first));
            QVERIFY(text.endsWith(last));
        }
    }

    // With a translator that marks every text, nothing of the status icon's menu, its
    // tool tip or the status sentence in any state is left unmarked.
    void everyTextTranslated()
    {
        markEverything();
        TrayIcon tray(*m_cycle, services());
        const auto actionsOf = [](QMenu *menu) { return menu->actions(); };
        QList<QAction *> actions = actionsOf(tray.menu());
        actions += actionsOf(tray.actPause->menu());
        int captions = 0;
        for (QAction *action : std::as_const(actions)) {
            if (action->isSeparator())
                continue;
            ++captions;
            QVERIFY2(AllMarked(action->text()), qPrintable(action->text()));
        }
        QCOMPARE(captions, 15);
        QVERIFY2(AllMarked(tray.toolTipText()), qPrintable(tray.toolTipText()));
        QVERIFY2(AllMarked(m_cycle->statusText()), qPrintable(m_cycle->statusText()));

        // The D-Bus interface's error messages (their error names stay as they are).
        ControlObject control(*m_cycle, services());
        const ControlAnswer unknown = control.adaptor()->call(QStringLiteral("NoSuchMethod"));
        QCOMPARE(unknown.error, QDBusError::errorString(QDBusError::UnknownMethod));
        QVERIFY2(AllMarked(unknown.message), qPrintable(unknown.message));

        QStringList sentences;
        const auto now = [this, &sentences] { sentences << m_cycle->statusText(); };
        m_clock.advanceSeconds(29 * 60 + 30);
        now(); // less than a minute
        QCOMPARE(m_cycle->PauseFor(3600), QString());
        now(); // paused until
        QCOMPARE(m_cycle->PauseFor(0), QString());
        now(); // until resumed
        QVERIFY(AllMarked(m_cycle->PauseFor(60)));
        QVERIFY(AllMarked(m_cycle->SkipNextBreak()));
        QCOMPARE(m_cycle->ResumeBreaks(), QString());
        QVERIFY(AllMarked(m_cycle->ResumeBreaks()));
        {
            const BreakSchedule::PromptHold hold =
                m_cycle->HoldPrompt(QCoreApplication::translate("WindowCommands", "Options"));
            m_clock.advanceSeconds(31 * 60);
            now(); // due, waiting for Options to close
        }
        gSettings.Interval = 0;
        m_cycle->schedule->Tick();
        now();
        gSettings.Interval = 30;
        m_window->setState(0);
        now(); // an exercise on show
        QVERIFY(AllMarked(m_cycle->StretchNowChecked()));
        const ControlAnswer running = control.adaptor()->call(QStringLiteral("SkipNextBreak"));
        QCOMPARE(running.error, ControlBus::NotNow);
        QVERIFY2(AllMarked(running.message), qPrintable(running.message));
        ControlLoaded = true;
        now(); // the prompt
        ControlLoaded = false;
        // One sentence for each state.
        QCOMPARE(QSet<QString>(sentences.cbegin(), sentences.cend()).size(), sentences.size());
        for (const QString &sentence : std::as_const(sentences))
            QVERIFY2(AllMarked(sentence), qPrintable(sentence));
    }
};

QTEST_MAIN(TestTranslated)
#include "test_translated.moc"
