// The clock moved while the program waits for the next break: set back a day,
// forward a week, across a daylight-saving change. The wait is real time from
// the base; a clock set back before the base starts the wait anew from the
// corrected time. The log gets one record per answer, in local time, and what
// was logged before stays.
#include "faultfixture.h"
#include "windowstate.h"

#include "content/answerlog.h"
#include "shell/qpro.h"
#include "shell/timercontrol.h"

#include <QPushButton>
#include <QTimeZone>
#include <QtEndian>

class TestWaiting : public QObject
{
    Q_OBJECT

private:
    FaultFixture f;
    frmMainMenu *w = nullptr;
    int16_t m_answer = 6;

    void waitMinimised()
    {
        w = new frmMainMenu(f.services());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        SetWindowState(w, Qt::WindowMinimized);
        QCOMPARE(w->schedule->lastWindowState(), 1);
        QVERIFY(w->tmrPop->isEnabled());
    }

    // One tick of the schedule at the clock's time; true when it raised the prompt.
    bool tick()
    {
        const ModalAnswer prompt =
            answerModal("frmControl", ModalAction::click(QStringLiteral("cmdDelay_%1").arg(m_answer)));
        w->schedule->Tick();
        return prompt.answered();
    }

    // The day of the prompt's record number `record`: records of breaks begun otherwise do not count.
    int16_t loggedDay(int record) const
    {
        const QByteArray log = PromptRecords(FileBytes(AnswerLogPath()));
        return qFromLittleEndian<qint16>(log.constData() + record * LogRecordLength);
    }

private slots:
    void init()
    {
        f.setUp(QString::fromLatin1(QTest::currentTestFunction()) +
                QString::fromLatin1(QTest::currentDataTag()));
        m_answer = 6;
        for (int i = 1; i <= 2; ++i)
            QVERIFY(!WriteExercise(f.programDir, i).isEmpty());
        f.writeEarlierRun(WriteDir);
        LoadSettings();
        QCOMPARE(gSettings.Interval, 45);
        QCOMPARE(LoadStretchList(), 2);
    }

    void cleanup() { CloseMainWindow(w); }

    void theClockSetBackADayStartsTheWaitAnew()
    {
        const QByteArray earlierLog = FileBytes(AnswerLogPath());
        waitMinimised();
        const QDateTime base = f.clock.now();
        f.clock.set(base.addDays(-1));
        QVERIFY(!tick());
        f.clock.advanceSeconds(45 * 60);
        QVERIFY(!tick());
        f.clock.advanceSeconds(1);
        QVERIFY(tick());
        QCOMPARE(loggedDay(1), LogDayField(Date2Num(base.date().addDays(-1))));

        // A restore and a new minimise take a fresh time base: the user's way out of the wait.
        m_answer = 1;
        f.clock.set(base.addDays(-1));
        SetWindowState(w, Qt::WindowNoState);
        SetWindowState(w, Qt::WindowMinimized);
        QCOMPARE(w->schedule->lastWindowState(), 1);
        f.clock.advanceSeconds(45 * 60 + 1);
        QVERIFY(tick());
        QTRY_COMPARE(w->WindowStateCode(), 0);
        QCOMPARE(PromptRecords(FileBytes(AnswerLogPath())).size(), 3 * LogRecordLength);
        QVERIFY(FileBytes(AnswerLogPath()).startsWith(earlierLog));
        // The restore began a break of its own, between the two answers.
        QCOMPARE(AppendedCodes(earlierLog, FileBytes(AnswerLogPath())),
                 (QList<qint16>{Answer::Cancel, LogCode::Restored, Answer::Begin}));
        QCOMPARE(loggedDay(2), LogDayField(Date2Num(base.date().addDays(-1))));
    }

    void theClockSetForwardAWeekBringsTheBreakAtTheNextTick()
    {
        const QByteArray earlierLog = FileBytes(AnswerLogPath());
        waitMinimised();
        const QDateTime base = f.clock.now();
        QVERIFY(!tick());
        m_answer = 3;
        f.clock.set(base.addDays(7));
        QVERIFY(tick());
        QCOMPARE(w->schedule->minutesToBreak(), 1);
        // The delay is measured from the answer, on the new day.
        f.clock.advanceSeconds(60);
        QVERIFY(!tick());
        f.clock.advanceSeconds(1);
        QVERIFY(tick());
        const QByteArray log = FileBytes(AnswerLogPath());
        QCOMPARE(log.size(), 3 * LogRecordLength);
        QVERIFY(log.startsWith(earlierLog));
        QCOMPARE(loggedDay(1), LogDayField(Date2Num(base.date().addDays(7))));
        QCOMPARE(loggedDay(2), LogDayField(Date2Num(base.date().addDays(7))));
        QCOMPARE(f.messages.texts(), QStringList());
    }

    // 29 March 2026 in Berlin: at 02:00 winter time the clock jumps to 03:00.
    void theSpringChangeKeepsTheWholeInterval()
    {
        const QDateTime base(QDate(2026, 3, 29), QTime(1, 30), QTimeZone("Europe/Berlin"));
        QVERIFY(base.isValid());
        f.clock.set(base);
        waitMinimised();
        f.clock.set(base.addSecs(30 * 60 + 10)); // 03:00:10 summer time
        QVERIFY(!tick());
        f.clock.set(base.addSecs(45 * 60));
        QVERIFY(!tick());
        f.clock.advanceSeconds(1);
        QVERIFY(tick());
        // The log keeps the local time: 03:15:01 summer time.
        const QByteArray log = FileBytes(AnswerLogPath());
        QCOMPARE(log.size(), 2 * LogRecordLength);
        QCOMPARE(loggedDay(1), LogDayField(Date2Num(QDate(2026, 3, 29))));
        QCOMPARE(qFromLittleEndian<qint32>(log.constData() + LogRecordLength + 2), 3 * 3600 + 15 * 60 + 1);
    }
};

QTEST_MAIN(TestWaiting)
#include "test_waiting.moc"
