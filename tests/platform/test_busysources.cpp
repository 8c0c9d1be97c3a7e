// The real busy sources against fixtures: a fake /proc tree for the camera, a private
// session bus with a notifications service of the test's own, no sound server.
#include "content/programstate.h"
#include "cycle/breakschedule.h"
#include "fakes.h"
#include "platform/busy.h"
#include "prompthost.h"
#include "shell/globals.h"
#include "shell/settings.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <thread>
#include <unistd.h>

namespace {
// The notifications service as a desktop offers it, answering from its own thread so
// that the blocking question from the main thread gets its answer.
class Notifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
    Q_PROPERTY(bool Inhibited READ inhibited)
public:
    std::atomic<bool> value{false};
    bool inhibited() const { return value; }
};

// A source that keeps its answer until the test lets it go: `entered` is released as a
// question reaches it, and it answers once `gate` lets it. What the test reads lives in
// the test, since the source ends with the object that asks it.
struct Held
{
    QSemaphore entered;
    QSemaphore gate;
    std::atomic<int> asks{0};
    std::mutex mutex;
    QString reason;
    void setReason(const QString &r)
    {
        const std::lock_guard lock(mutex);
        reason = r;
    }
};
class HeldSource final : public IBusy
{
public:
    explicit HeldSource(Held &held) : m_held(held) {}
    QString busyReason() const override
    {
        ++m_held.asks;
        m_held.entered.release();
        m_held.gate.acquire();
        const std::lock_guard lock(m_held.mutex);
        return m_held.reason;
    }

private:
    Held &m_held;
};

// A source with a fixed answer, counting its questions and preparations.
struct Fixed final : IBusy
{
    explicit Fixed(QString reason) : r(std::move(reason)) {}
    QString r;
    mutable std::atomic<int> asks{0};
    int prepared = 0;
    void prepare() override { ++prepared; }
    QString busyReason() const override
    {
        ++asks;
        return r;
    }
};

// Makes <root>/<pid>/fd/<n> links to the given targets.
void addProcess(const QString &root, const QString &pid, const QStringList &targets)
{
    QVERIFY(QDir().mkpath(root + '/' + pid + "/fd"));
    int n = 0;
    for (const QString &target : targets)
        QVERIFY(QFile::link(target, QStringLiteral("%1/%2/fd/%3").arg(root, pid).arg(n++)));
}
} // namespace

class TestBusySources : public QObject
{
    Q_OBJECT

private slots:
    void cameraHeldOpen_data()
    {
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no process holds a camera")
            << QStringList{"/dev/null", "/dev/pts/3", "socket:[1234]"} << QString();
        QTest::newRow("a process holds /dev/video0 open")
            << QStringList{"/dev/null", "/dev/video0"} << QStringLiteral("camera in use");
        QTest::newRow("/dev/video12 as well")
            << QStringList{"/dev/video12"} << QStringLiteral("camera in use");
        QTest::newRow("a file named like a camera elsewhere is none")
            << QStringList{"/home/u/dev/video0", "/dev/videos/x"} << QString();
        QTest::newRow("a media device that is not a camera") << QStringList{"/dev/media0"} << QString();
    }

    void cameraHeldOpen()
    {
        QFETCH(QStringList, targets);
        QFETCH(QString, reason);
        QTemporaryDir proc;
        QVERIFY(proc.isValid());
        addProcess(proc.path(), QStringLiteral("1"), {QStringLiteral("/dev/null")});
        addProcess(proc.path(), QStringLiteral("4242"), targets);
        // Entries that are no process are passed over.
        QVERIFY(QDir().mkpath(proc.path() + "/self-like"));
        QFile(proc.path() + "/uptime").open(QIODevice::WriteOnly);
        QCOMPARE(CameraInUse(proc.path()).busyReason(), reason);
    }

    void cameraSourceWithoutProcTreeIsNotBusy()
    {
        QCOMPARE(CameraInUse(QStringLiteral("/nonexistent/proc")).busyReason(), QString());
    }

    // On the real /proc: this process opening a fake device matched by the glob.
    void cameraOnTheRealProcTree()
    {
        QTemporaryDir dev;
        QVERIFY(dev.isValid());
        const QString device = dev.filePath(QStringLiteral("video7"));
        QFile f(device);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QString glob = dev.path() + QStringLiteral("/video*");
        QCOMPARE(CameraInUse(QStringLiteral("/proc"), glob).busyReason(), QStringLiteral("camera in use"));
        f.close();
        QCOMPARE(CameraInUse(QStringLiteral("/proc"), glob).busyReason(), QString());
    }

    void notificationsInhibited()
    {
        QProcess daemon;
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                      QStringLiteral("--print-address=1")});
        if (!daemon.waitForStarted(5000))
            QSKIP("dbus-daemon is not installed (scripts/install-deps.sh)");
        QTRY_VERIFY(daemon.canReadLine());
        const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
        {
            QDBusConnection client = QDBusConnection::connectToBus(address, QStringLiteral("client"));
            QVERIFY(client.isConnected());
            NotificationsInhibited source(client);
            QCOMPARE(source.busyReason(), QString()); // no one offers the service

            QThread thread;
            Notifications service;
            service.moveToThread(&thread);
            thread.start();
            QDBusConnection serviceBus = QDBusConnection::connectToBus(address, QStringLiteral("service"));
            QVERIFY(serviceBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                                              QDBusConnection::ExportAllProperties));
            QVERIFY(serviceBus.registerService(QStringLiteral("org.freedesktop.Notifications")));
            QCOMPARE(source.busyReason(), QString());
            service.value = true;
            QCOMPARE(source.busyReason(), QStringLiteral("do not disturb"));
            service.value = false;
            QCOMPARE(source.busyReason(), QString());

            // The same question from a thread of its own, as the program asks it.
            {
                std::vector<std::unique_ptr<IBusy>> slow;
                slow.push_back(std::make_unique<NotificationsInhibited>(client));
                BusyInBackground background(std::move(slow));
                service.value = true;
                background.prepare();
                QTRY_COMPARE(background.busyReason(), QStringLiteral("do not disturb"));
                service.value = false;
                background.prepare();
                QTRY_COMPARE(background.busyReason(), QString());
            }

            serviceBus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
            service.value = true;
            QCOMPARE(source.busyReason(), QString());
            serviceBus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
            thread.quit();
            thread.wait();
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        daemon.terminate();
        QVERIFY(daemon.waitForFinished(5000));
    }

    void notificationsWithoutABusAreNotBusy()
    {
        QDBusConnection none =
            QDBusConnection::connectToBus(QStringLiteral("disabled:"), QStringLiteral("none"));
        QCOMPARE(NotificationsInhibited(none).busyReason(), QString());
    }

    void microphoneWithoutASoundServerIsNotBusy()
    {
        qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
        QCOMPARE(MicrophoneInUse().busyReason(), QString());
    }

    // In order, the first reason; the sources after it are not asked. A preparation
    // reaches every source of AnyBusy, and in the background the same order holds.
    void theFirstReasonOfAnySourceCounts_data()
    {
        QTest::addColumn<bool>("background");
        QTest::newRow("asked at once") << false;
        QTest::newRow("asked in the background") << true;
    }
    void theFirstReasonOfAnySourceCounts()
    {
        QFETCH(bool, background);
        std::vector<std::unique_ptr<IBusy>> sources;
        std::vector<Fixed *> fixed;
        for (const QString &reason :
             {QString(), QStringLiteral("camera in use"), QStringLiteral("microphone in use")}) {
            auto source = std::make_unique<Fixed>(reason);
            fixed.push_back(source.get());
            sources.push_back(std::move(source));
        }
        // The sources end with the object that owns them: their counts are read before.
        const auto askedInOrder = [&fixed] {
            QCOMPARE(fixed.at(0)->asks.load(), 1);
            QCOMPARE(fixed.at(1)->asks.load(), 1);
            QCOMPARE(fixed.at(2)->asks.load(), 0);
        };
        if (background) {
            BusyInBackground busy(std::move(sources));
            QCOMPARE(busy.busyReason(), QString()); // nothing asked yet
            busy.prepare();
            QTRY_COMPARE(busy.busyReason(), QStringLiteral("camera in use"));
            askedInOrder();
        } else {
            AnyBusy busy(std::move(sources));
            QCOMPARE(busy.busyReason(), QStringLiteral("camera in use"));
            askedInOrder();
            busy.prepare();
            for (const Fixed *f : fixed)
                QCOMPARE(f->prepared, 1);
        }
        QCOMPARE(AnyBusy({}).busyReason(), QString());
    }

    // A source that takes its time never holds up the thread that asks: its question runs
    // on a thread of its own while this one answers "not busy" at once and goes on with
    // its events. The answer serves while fresh, from the moment its question began.
    void aSlowSourceNeverHoldsUpTheAsker()
    {
        Held source;
        source.reason = QStringLiteral("microphone in use");
        std::vector<std::unique_ptr<IBusy>> sources;
        sources.push_back(std::make_unique<HeldSource>(source));
        std::atomic<qint64> clockMs{5000};
        BusyInBackground busy(std::move(sources), [&clockMs] { return clockMs.load(); });

        busy.prepare();
        source.entered.acquire(); // the question waits inside the source
        QCOMPARE(busy.busyReason(), QString());
        bool ran = false;
        QTimer::singleShot(0, [&ran] { ran = true; });
        QCoreApplication::processEvents();
        QVERIFY(ran);
        source.gate.release();
        QTRY_COMPARE(busy.busyReason(), QStringLiteral("microphone in use"));
        clockMs += BusyInBackground::AnswerLifeMs;
        QCOMPARE(busy.busyReason(), QStringLiteral("microphone in use"));
        clockMs += 1;
        QCOMPARE(busy.busyReason(), QString()); // grown old: not busy, as a time-out
        QCOMPARE(source.asks.load(), 1);
    }

    // Preparations while a question is under way give one more question after it; the
    // last answer serves until that one has come.
    void preparationsDuringAQuestionAskOnceMore()
    {
        Held source;
        source.reason = QStringLiteral("camera in use");
        std::vector<std::unique_ptr<IBusy>> sources;
        sources.push_back(std::make_unique<HeldSource>(source));
        {
            BusyInBackground busy(std::move(sources));
            busy.prepare();
            source.entered.acquire();
            busy.prepare();
            busy.prepare();
            busy.prepare();
            source.setReason(QStringLiteral("fullscreen window"));
            source.gate.release();
            source.entered.acquire(); // the one more question
            QCOMPARE(busy.busyReason(), QStringLiteral("fullscreen window"));
            source.setReason(QString());
            // Room for questions that should not come, so that they would show in the count.
            source.gate.release(3);
            QTRY_COMPARE(busy.busyReason(), QString());
        }
        QCOMPARE(source.asks.load(), 2);
    }

    // The schedule with the background asker and a source that waits for the test: the
    // question is begun before the due tick. Answered by then, it holds the due prompt;
    // still waiting, the due tick does not wait for it (it would never return) and the
    // prompt comes, as after a time-out.
    void theScheduleNeverWaitsForASource_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::newRow("answered before the due tick: held") << true;
        QTest::newRow("still waiting at the due tick: the prompt comes") << false;
    }
    void theScheduleNeverWaitsForASource()
    {
        QFETCH(bool, answered);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        ResetProgramState();
        ProgramDir = WriteDir = dir.path();
        gSettings.Warning = FlagFalse;
        gSettings.WarningSound = FlagFalse;
        FakeServices fakes;
        Held source;
        source.reason = QStringLiteral("camera in use");
        std::vector<std::unique_ptr<IBusy>> sources;
        sources.push_back(std::make_unique<HeldSource>(source));
        BusyInBackground busy(std::move(sources));
        Services services = fakes.services();
        services.busy = &busy;
        PromptHost host;
        host.clock = &fakes.m_clock;
        {
            BreakSchedule schedule(host, services);
            host.schedule = &schedule;
            schedule.tmrPop->setInterval(10000);
            const QDateTime due = fakes.m_clock.peek().addSecs(30 * 60 + 10);
            schedule.Resize(1);
            // Up to the tick before the due one: the question has been begun by then.
            while (fakes.m_clock.peek() < due.addSecs(-10)) {
                fakes.m_clock.advanceSeconds(10);
                schedule.Tick();
            }
            QVERIFY2(source.entered.tryAcquire(1, 20000), "no question begun before the due tick");
            if (answered) {
                source.gate.release();
                QTRY_COMPARE(busy.busyReason(), QStringLiteral("camera in use"));
            }
            while (fakes.m_clock.peek() < due) {
                fakes.m_clock.advanceSeconds(10);
                schedule.Tick();
            }
            QCOMPARE(host.promptsAt, answered ? QVector<QDateTime>() : QVector<QDateTime>{due});
            QCOMPARE(schedule.waitReason(), answered ? QStringLiteral("camera in use") : QString());
            host.schedule = nullptr;
        }
        // Whatever is still asked may answer, so that the thread can end.
        source.gate.release(100);
    }

    // The program ends while a question waits inside a source: the object's end waits
    // for the source to return and ends the thread with it (the sanitizer build would
    // tell a thread that outlived it).
    void theThreadEndsWithTheObject()
    {
        Held source;
        std::vector<std::unique_ptr<IBusy>> sources;
        sources.push_back(std::make_unique<HeldSource>(source));
        auto busy = std::make_unique<BusyInBackground>(std::move(sources));
        busy->prepare();
        source.entered.acquire();
        std::thread ending([&busy] { busy.reset(); });
        source.gate.release();
        ending.join();
        QVERIFY(!busy);
        QCOMPARE(source.asks.load(), 1);
        // An object that never asked has no thread to end.
        std::vector<std::unique_ptr<IBusy>> none;
        BusyInBackground idle(std::move(none));
    }
};

QTEST_GUILESS_MAIN(TestBusySources)
#include "test_busysources.moc"
