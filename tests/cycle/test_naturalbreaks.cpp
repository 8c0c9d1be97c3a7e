// The schedule's natural breaks and wake-ups, tick by tick with a fake clock, a
// fake idle source and a fake announcer of suspends.
#include "content/answerlog.h"
#include "content/programstate.h"
#include "cycle/breakschedule.h"
#include "fakes.h"
#include "logrecords.h"
#include "prompthost.h"
#include "shell/desktopsettings.h"
#include "shell/globals.h"
#include "shell/settings.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QDateTime Start(QDate(2026, 3, 2), QTime(10, 0, 0));
constexpr int NoPrompt = -1;
} // namespace

class TestNaturalBreaks : public QObject, protected FakeServices
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    FakeIdleTime m_idle;
    FakeSleepWatch m_sleep;

    Services services()
    {
        Services s = FakeServices::services();
        s.idle = &m_idle;
        s.sleep = &m_sleep;
        return s;
    }

private slots:
    void init()
    {
        ResetProgramState();
        QVERIFY(m_dir.isValid());
        QFile::remove(m_dir.filePath(LOG_FILE));
        ProgramDir = WriteDir = m_dir.path();
        gSettings.Interval = 30;
        gSettings.WarningSound = FlagFalse;
        m_clock = FakeClock(Start);
        m_idle = FakeIdleTime();
        m_sleep = FakeSleepWatch();
    }

    // Minimised at 10:00 with 30 minutes to wait, the schedule ticks every 10 s. The
    // user is away (no input) from awayFrom for awayFor seconds; at minute 10 the
    // wall clock moves on by jumpFor minutes, as a suspend (announced or not) or a
    // clock set forward, which the monotonic clock sees or not. prompt is the second
    // after the minimise at which the first prompt comes; counted is the record the
    // return or the wake writes (-1 none).
    void firstPrompt_data()
    {
        QTest::addColumn<bool>("natural");
        QTest::addColumn<bool>("wake");
        QTest::addColumn<bool>("idleAvailable");
        QTest::addColumn<int>("awayFrom");
        QTest::addColumn<int>("awayFor");
        QTest::addColumn<int>("jumpFor");
        QTest::addColumn<bool>("announced");
        QTest::addColumn<bool>("monotonicSees");
        QTest::addColumn<int>("prompt");
        QTest::addColumn<bool>("countedAway");
        QTest::addColumn<int>("counted");

        // The wait is due on the first tick after 30 minutes.
        const int due = 1810;
        QTest::newRow("nothing happens: due after 30 minutes")
            << true << true << true << 0 << 0 << 0 << false << false << due << false << int(-1);
        QTest::newRow("natural breaks off: 20 minutes away change nothing")
            << false << true << true << 600 << 1200 << 0 << false << false << due << false << int(-1);
        QTest::newRow("away 4:50, shorter than 5 minutes: the wait goes on")
            << true << true << true << 600 << 290 << 0 << false << false << due << false << int(-1);
        QTest::newRow("away 5:10: the return at 15:10 takes a new wait")
            << true << true << true << 600 << 310 << 0 << false << false << 910 + due << true
            << int(LogCode::Away);
        QTest::newRow("away 20 minutes: the return at 30:00 takes a new wait")
            << true << true << true << 600 << 1200 << 0 << false << false << 1800 + due << true
            << int(LogCode::Away);
        QTest::newRow("away across the due moment: no prompt until the return at 40:00")
            << true << true << true << 1500 << 900 << 0 << false << false << 2400 + due << true
            << int(LogCode::Away);
        QTest::newRow("the idle source cannot tell: the wait goes on")
            << true << true << false << 600 << 1200 << 0 << false << false << due << false << int(-1);
        QTest::newRow("a suspend of 2 minutes: the wait goes on")
            << false << true << true << 0 << 0 << 2 << true << false << due << false << int(-1);
        QTest::newRow("a suspend of 2 hours: a new wait from the wake")
            << false << true << true << 0 << 0 << 120 << true << false << 7810 + due << false
            << int(LogCode::Woken);
        QTest::newRow("a suspend of 2 hours, wake setting off: the prompt at once")
            << false << false << true << 0 << 0 << 120 << true << false << 7810 << false << int(-1);
        QTest::newRow("a suspend of 2 hours announced, on a monotonic clock that counts it")
            << false << true << true << 0 << 0 << 120 << true << true << 7810 + due << false
            << int(LogCode::Woken);
        QTest::newRow("a suspend of 2 hours not announced: the clocks tell")
            << false << true << true << 0 << 0 << 120 << false << false << 7810 + due << false
            << int(LogCode::Woken);
        QTest::newRow("a clock jump forward of 3 minutes the monotonic clock did not see: the wait goes on")
            << false << true << true << 0 << 0 << 3 << false << false << due << false << int(-1);
        QTest::newRow("a clock jump forward of 2 hours the monotonic clock saw: the prompt at once")
            << false << true << true << 0 << 0 << 120 << false << true << 7810 << false << int(-1);
        QTest::newRow("a clock jump forward of 2 hours, wake setting off: the prompt at once")
            << false << false << true << 0 << 0 << 120 << false << false << 7810 << false << int(-1);
        QTest::newRow("every setting off, away 20 minutes and a suspend of 2 hours: the prompt at once")
            << false << false << true << 0 << 1200 << 120 << true << false << 7810 << false << int(-1);
    }

    void firstPrompt()
    {
        QFETCH(bool, natural);
        QFETCH(bool, wake);
        QFETCH(bool, idleAvailable);
        QFETCH(int, awayFrom);
        QFETCH(int, awayFor);
        QFETCH(int, jumpFor);
        QFETCH(bool, announced);
        QFETCH(bool, monotonicSees);
        QFETCH(int, prompt);
        QFETCH(bool, countedAway);
        QFETCH(int, counted);

        gDesktop.NaturalBreaks = natural;
        gDesktop.NoPromptAtWake = wake;
        if (!idleAvailable) {
            m_idle.idleMs = -1;
            m_idle.reason = QStringLiteral("no idle source");
        }
        PromptHost host;
        BreakSchedule schedule(host, services());
        host.schedule = &schedule;
        QSignalSpy awayChanges(&schedule, &BreakSchedule::countedAwayChanged);
        schedule.Resize(1);
        QVERIFY(schedule.tmrPop->isEnabled());

        // No prompt record until the prompt's answer: a natural break or a wake writes only its own.
        const auto log = [] {
            QFile file(AnswerLogPath());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        int promptAt = NoPrompt;
        bool awaySeen = false;
        for (int t = 0; t < 5 * 3600 && promptAt == NoPrompt; t += 10) {
            if (t == 600 && jumpFor > 0) {
                const QDateTime began = m_clock.peek();
                if (monotonicSees)
                    m_clock.advanceMs(qint64(jumpFor) * 60000);
                else
                    m_clock.jumpMs(qint64(jumpFor) * 60000);
                if (announced)
                    m_sleep.span = {began, m_clock.peek()};
                t += jumpFor * 60;
            }
            m_clock.advanceSeconds(10);
            const int now = t + 10;
            if (idleAvailable)
                // Present, the user last touched a key 3 s ago: not away, and no longer typing.
                m_idle.idleMs =
                    now >= awayFrom && now < awayFrom + awayFor ? qint64(now - awayFrom) * 1000 : 3000;
            QCOMPARE(PromptRecords(log()), QByteArray());
            schedule.Tick();
            awaySeen = awaySeen || schedule.countedAway();
            if (host.prompts() > 0)
                promptAt = now;
        }
        QCOMPARE(promptAt, prompt);
        // The break counted before the prompt, then the prompt's own answer.
        QList<qint16> codes;
        if (counted >= 0)
            codes << qint16(counted);
        codes << Answer::NoAnswer;
        QCOMPARE(LogCodes(log()), codes);
        QCOMPARE(awaySeen, countedAway);
        // The prompt ends the note on the tool tip.
        QVERIFY(!schedule.countedAway());
        QCOMPARE(awayChanges.size(), countedAway ? 2 : 0);
        // The idle source is asked at the ticks, no more than once each for the natural
        // break and once when the prompt comes due.
        QVERIFY(m_idle.asked <= promptAt / 10 + 1);
    }

    // A user who is here cannot count as away before the break length less their idle
    // time has passed: the idle source is asked that seldom, and an absence is still seen
    // at the first tick that can tell it.
    void aPresentUserIsAskedOncePerBreakLength()
    {
        gDesktop.NaturalBreaks = true;
        gSettings.Interval = 60;
        PromptHost host;
        BreakSchedule schedule(host, services());
        host.schedule = &schedule;
        schedule.Resize(1);
        // Here for 40 minutes, the last key 3 s before each tick: asked at the first tick and
        // then at the first tick 4:57 after each answer, 8 times instead of 240.
        for (int t = 10; t <= 2400; t += 10) {
            m_clock.advanceSeconds(10);
            m_idle.idleMs = 3000;
            schedule.Tick();
        }
        QCOMPARE(m_idle.asked, 8);
        // Then away: no input after 40:00. The 5 minutes are up at 45:00, a tick that asks.
        int awayAt = -1;
        for (int t = 2410; t <= 3000 && awayAt < 0; t += 10) {
            m_clock.advanceSeconds(10);
            m_idle.idleMs = qint64(t - 2400) * 1000;
            schedule.Tick();
            if (schedule.countedAway())
                awayAt = t;
        }
        QCOMPARE(awayAt, 2700);
        QCOMPARE(host.prompts(), 0);
    }

    // The tick that comes before the wake is announced: the time since the suspend
    // began counts, and the wake announced later is not counted a second time.
    void tickBeforeTheWakeIsAnnounced()
    {
        PromptHost host;
        BreakSchedule schedule(host, services());
        host.schedule = &schedule;
        schedule.Resize(1);
        m_clock.advanceSeconds(600);
        schedule.Tick();
        m_sleep.span = {m_clock.peek(), {}};
        // On this clock the monotonic reading counts the suspend: only the announcement tells.
        m_clock.advanceSeconds(2 * 3600);
        schedule.Tick();
        QCOMPARE(BaseTime, m_clock.peek().toSecsSinceEpoch());
        const qint64 base = BaseTime;
        m_clock.advanceSeconds(10);
        m_sleep.span.ended = m_clock.peek();
        schedule.Tick();
        QCOMPARE(BaseTime, base);
        m_clock.advanceSeconds(1790);
        schedule.Tick();
        QCOMPARE(host.prompts(), 0);
        m_clock.advanceSeconds(10);
        schedule.Tick();
        QCOMPARE(host.prompts(), 1);
    }

    // A short suspend still announcing no wake may yet grow long enough to count.
    void shortSuspendNotYetWoken()
    {
        PromptHost host;
        BreakSchedule schedule(host, services());
        host.schedule = &schedule;
        schedule.Resize(1);
        m_sleep.span = {m_clock.peek(), {}};
        m_clock.advanceSeconds(60);
        schedule.Tick();
        const qint64 base = BaseTime;
        m_clock.advanceSeconds(600);
        schedule.Tick();
        QVERIFY(BaseTime > base);
    }
};

QTEST_GUILESS_MAIN(TestNaturalBreaks)
#include "test_naturalbreaks.moc"
