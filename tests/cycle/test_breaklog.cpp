// Every break is counted in the answer log when it begins: one record for a break begun
// by Stretch Now, by restoring the window, by a return from time away or by a wake, and
// only its answer for one the prompt began. The cycle with a fake window and fake clock.
#include "answerrecord.h"
#include "content/answerlog.h"
#include "content/programstate.h"
#include "cyclewindow.h"
#include "exercisefixture.h"
#include "fakes.h"
#include "files.h"
#include "logrecords.h"
#include "shell/desktopsettings.h"
#include "shell/globals.h"
#include "shell/routines.h"
#include "shell/settings.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
enum class Begun
{
    StretchNow,
    Restore,
    PromptBegin,
    PromptBeginAfterRestoreBehindIt,
    ReturnFromAway,
    Wake,
};
} // namespace
Q_DECLARE_METATYPE(Begun)

class TestBreakLog : public QObject, protected FakeServices
{
    Q_OBJECT

private:
    QTemporaryDir m_program;
    FakeView m_view;
    FakeIdleTime m_idle;
    FakeWindow *m_window = nullptr;
    BreakCycle *m_cycle = nullptr;

    Services services()
    {
        Services s = FakeServices::services();
        s.idle = &m_idle;
        return s;
    }

    void makeCycle()
    {
        m_window = new FakeWindow;
        m_window->clock = &m_clock;
        m_cycle = new BreakCycle(*m_window, m_view, services());
        m_window->cycle = m_cycle;
    }

    // The record the log's own format gives the clock's present moment.
    QByteArray recordNow(qint16 code) const
    {
        const QDateTime now = m_clock.peek();
        return AnswerLogRecord(Today(now), SecondsNow(now), code);
    }

    static QByteArray log()
    {
        return QFileInfo::exists(AnswerLogPath()) ? readFile(AnswerLogPath()) : QByteArray();
    }

    void tick(qint64 seconds)
    {
        m_clock.advanceSeconds(seconds);
        m_cycle->schedule->Tick();
    }

private slots:
    void init()
    {
        QVERIFY(m_program.isValid());
        LoadQuietBreaks(m_program.path());
        gDesktop.NaturalBreaks = true;
        gDesktop.NaturalBreakMinutes = 5;
        gDesktop.NoPromptAtWake = true;
        m_clock = FakeClock(QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0)));
        m_messages = FakeMessages();
        // Present: the last key 3 s before each look.
        m_idle = FakeIdleTime();
        m_idle.idleMs = 3000;
        makeCycle();
    }

    void cleanup()
    {
        m_cycle->Unload();
        delete m_cycle;
        delete m_window;
        m_cycle = nullptr;
        m_window = nullptr;
    }

    // Minimised at 10:00 with 30 minutes to wait; each way a break begins writes the one
    // record of its code, at the moment it begins.
    void eachBreakWritesOneRecordWithItsCode_data()
    {
        QTest::addColumn<Begun>("begun");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("sessionStarts");
        QTest::newRow("Stretch Now from the status icon or a control interface writes code 8")
            << Begun::StretchNow << int(LogCode::StretchNow) << true;
        QTest::newRow("restoring the waiting window writes code 9")
            << Begun::Restore << int(LogCode::Restored) << true;
        QTest::newRow("the prompt's Begin writes its answer alone, code 1")
            << Begun::PromptBegin << int(Answer::Begin) << true;
        QTest::newRow("the prompt's Begin after a restore behind it writes its answer alone, code 1")
            << Begun::PromptBeginAfterRestoreBehindIt << int(Answer::Begin) << true;
        QTest::newRow("the return from time away writes code 10")
            << Begun::ReturnFromAway << int(LogCode::Away) << false;
        QTest::newRow("a wake after a suspend of two hours writes code 11")
            << Begun::Wake << int(LogCode::Woken) << false;
    }
    void eachBreakWritesOneRecordWithItsCode()
    {
        QFETCH(Begun, begun);
        QFETCH(int, code);
        QFETCH(bool, sessionStarts);

        m_window->setState(1);
        tick(60);
        QCOMPARE(log(), QByteArray());
        QByteArray expected;
        switch (begun) {
        case Begun::StretchNow:
            m_clock.advanceSeconds(17);
            expected = recordNow(qint16(code));
            QCOMPARE(m_cycle->StretchNowChecked(), QString());
            break;
        case Begun::Restore:
            m_clock.advanceSeconds(17);
            expected = recordNow(qint16(code));
            m_window->setState(0);
            break;
        case Begun::PromptBegin:
        case Begun::PromptBeginAfterRestoreBehindIt:
            m_window->answer = Answer::Begin;
            if (begun == Begun::PromptBeginAfterRestoreBehindIt)
                m_window->duringPrompt = [this] { m_window->setState(0); };
            m_clock.advanceSeconds(29 * 60 + 10);
            expected = recordNow(qint16(code));
            m_cycle->schedule->Tick();
            QCOMPARE(m_window->promptsAt.size(), 1);
            break;
        case Begun::ReturnFromAway: {
            // No input from 10:01 on: away at 10:06, back at 10:07:10.
            bool back = false;
            m_idle.idle = [this, &back] {
                return back ? 1000 : QDateTime(QDate(2026, 3, 2), QTime(10, 1, 0)).msecsTo(m_clock.peek());
            };
            for (int i = 0; i < 6 * 6; ++i)
                tick(10);
            QVERIFY(m_cycle->schedule->countedAway());
            QCOMPARE(log(), QByteArray());
            back = true;
            m_clock.advanceSeconds(10);
            expected = recordNow(qint16(code));
            m_cycle->schedule->Tick();
            m_idle.idle = nullptr;
            break;
        }
        case Begun::Wake:
            m_clock.jumpMs(2 * 3600 * 1000);
            m_clock.advanceSeconds(10);
            expected = recordNow(qint16(code));
            m_cycle->schedule->Tick();
            break;
        }
        QCOMPARE(log(), expected);
        QCOMPARE(m_cycle->state() == BreakCycle::State::Break, sessionStarts);
        if (sessionStarts)
            QCOMPARE(LoadedStretch, 2);
        else
            QCOMPARE(m_window->promptsAt.size(), 0);
        QCOMPARE(m_messages.texts(), QStringList());

        // Ending the break and the wait that follows write nothing more.
        if (sessionStarts)
            m_window->setState(1);
        tick(10);
        QCOMPARE(log(), expected);
    }

    // The start form's Stretch Now: the window is shown, never minimised, and the cycle
    // starts the session itself.
    void theStartFormsStretchNowWritesCode8()
    {
        m_clock.advanceSeconds(3);
        const QByteArray expected = recordNow(LogCode::StretchNow);
        QVERIFY(m_cycle->StartSession());
        QCOMPARE(LoadedStretch, 2);
        QCOMPARE(log(), expected);
    }

    // How the break began belongs to that break: a restore after a Stretch Now is a
    // restore, and each break writes its own record.
    void aStretchNowLeavesNothingForTheNextRestore()
    {
        m_window->setState(1);
        QCOMPARE(m_cycle->StretchNowChecked(), QString());
        m_window->setState(1);
        m_window->setState(0);
        QCOMPARE(LogCodes(log()), (QList<qint16>{LogCode::StretchNow, LogCode::Restored}));
        QCOMPARE(PromptRecords(log()), QByteArray());
    }

    // The log cannot be written: the break begins all the same, and the user is told why
    // from the event loop, once.
    void aLogThatCannotBeWrittenStillBeginsTheBreak()
    {
        QVERIFY(QDir().mkpath(AnswerLogPath()));
        m_window->setState(1);
        m_window->setState(0);
        QCOMPARE(m_cycle->state(), BreakCycle::State::Break);
        QCOMPARE(LoadedStretch, 2);
        QTRY_COMPARE(m_messages.shown.size(), 1);
        QVERIFY2(m_messages.shown[0].text.contains(AnswerLogPath()), qPrintable(m_messages.shown[0].text));
        QCOMPARE(m_messages.shown[0].icon, MessageIcon::Exclamation);
    }
};

QTEST_GUILESS_MAIN(TestBreakLog)
#include "test_breaklog.moc"
