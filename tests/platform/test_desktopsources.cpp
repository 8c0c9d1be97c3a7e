// The D-Bus sources of idle time and suspends, against a private session bus with
// small services of the test's own in the desktop's and logind's places.
#include "fakes.h"
#include "platform/idletime.h"
#include "platform/sleepwatch.h"
#include "privatebus.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QThread>
#include <QtTest>
#include <memory>

namespace {
// The services answer in a thread of their own: the sources call and wait on the
// test's thread, as on the program's one thread.
class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    std::atomic<uint> idle{0};
    std::atomic<int> delayMs{0};
public slots:
    uint GetSessionIdleTime()
    {
        if (delayMs > 0)
            QThread::msleep(delayMs);
        return idle;
    }
};

class FakeIdleMonitor : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Mutter.IdleMonitor")
public:
    std::atomic<qulonglong> idle{0};
    std::atomic<int> asked{0};
    std::atomic<uint> lastWatch{0};
public slots:
    qulonglong GetIdletime()
    {
        ++asked;
        return idle;
    }
    uint AddUserActiveWatch() { return ++lastWatch; }
};

// A service object living in the services' thread, deleted there.
template <class T> class InThread
{
public:
    explicit InThread(QThread &thread) : m_object(new T) { m_object->moveToThread(&thread); }
    ~InThread()
    {
        QMetaObject::invokeMethod(
            m_object, [object = m_object] { delete object; }, Qt::BlockingQueuedConnection);
    }
    InThread(const InThread &) = delete;
    InThread &operator=(const InThread &) = delete;
    T *get() const { return m_object; }
    T *operator->() const { return m_object; }

private:
    T *m_object;
};

// A service name taken and an object registered on a connection of its own.
struct Service
{
    QDBusConnection bus;
    bool publish(const QString &name, const QString &path, QObject *object)
    {
        return bus.registerService(name) && bus.registerObject(path, object, QDBusConnection::ExportAllSlots);
    }
};
// logind's PrepareForSleep: true before a suspend, false at the wake.
bool AnnounceSleep(const QDBusConnection &logind, bool starting)
{
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                     QStringLiteral("org.freedesktop.login1.Manager"),
                                                     QStringLiteral("PrepareForSleep"));
    signal << starting;
    return logind.send(signal);
}
} // namespace

class TestDesktopSources : public QObject
{
    Q_OBJECT

    std::unique_ptr<PrivateBus> m_bus;
    QThread m_serviceThread;
    int m_connections = 0;

    QDBusConnection connection() { return m_bus->connect(QStringLiteral("c%1").arg(++m_connections)); }

private slots:
    void initTestCase() { m_serviceThread.start(); }
    void cleanupTestCase()
    {
        m_serviceThread.quit();
        m_serviceThread.wait();
    }
    void init()
    {
        m_bus = std::make_unique<PrivateBus>();
        m_bus->start();
    }
    void cleanup() { m_bus.reset(); }

    void noServiceIsUnavailableWithAReason()
    {
        const auto idle = CreateDBusIdleTime(connection());
        QCOMPARE(idle->idleMilliseconds(), -1);
        QVERIFY(!idle->unavailableReason().isEmpty());
    }

    void noBusIsUnavailableWithAReason()
    {
        const auto idle =
            CreateDBusIdleTime(QDBusConnection::connectToBus(QStringLiteral("disabled:"), "none"));
        QCOMPARE(idle->idleMilliseconds(), -1);
        QCOMPARE(idle->unavailableReason(), QStringLiteral("no session bus"));
        QDBusConnection::disconnectFromBus(QStringLiteral("none"));
    }

    void screenSaverIdleTime()
    {
        InThread<FakeScreenSaver> saver(m_serviceThread);
        Service service{connection()};
        QVERIFY(service.publish(QStringLiteral("org.freedesktop.ScreenSaver"),
                                QStringLiteral("/org/freedesktop/ScreenSaver"), saver.get()));
        saver->idle = 4321;
        const auto idle = CreateDBusIdleTime(connection());
        QVERIFY2(idle->unavailableReason().isEmpty(), qPrintable(idle->unavailableReason()));
        QCOMPARE(idle->idleMilliseconds(), 4321);
        saver->idle = 65000;
        QCOMPARE(idle->idleMilliseconds(), 65000);
        // The service going away leaves the source without an answer, not with an old one.
        QVERIFY(service.bus.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver")));
        QCOMPARE(idle->idleMilliseconds(), -1);
    }

    void mutterIsAskedFirst()
    {
        InThread<FakeScreenSaver> saver(m_serviceThread);
        InThread<FakeIdleMonitor> monitor(m_serviceThread);
        Service screenSaver{connection()};
        Service mutter{connection()};
        QVERIFY(screenSaver.publish(QStringLiteral("org.freedesktop.ScreenSaver"),
                                    QStringLiteral("/org/freedesktop/ScreenSaver"), saver.get()));
        QVERIFY(mutter.publish(QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                               QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"), monitor.get()));
        saver->idle = 1;
        monitor->idle = 777;
        const auto idle = CreateDBusIdleTime(connection());
        QCOMPARE(idle->idleMilliseconds(), 777);
    }

    // Mutter tells of the next input: between two inputs the answers need no call, they
    // grow with the clock; after an input, and once the service is gone, it is asked again.
    void mutterIsAskedAgainOnlyAfterAnInput()
    {
        InThread<FakeIdleMonitor> monitor(m_serviceThread);
        Service mutter{connection()};
        QVERIFY(mutter.publish(QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                               QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"), monitor.get()));
        monitor->idle = 60000;
        const auto idle = CreateDBusIdleTime(connection());
        const qint64 first = idle->idleMilliseconds();
        QVERIFY(first >= 60000);
        const int asked = monitor->asked;
        QTest::qWait(100);
        const qint64 later = idle->idleMilliseconds();
        QVERIFY2(later >= first + 90 && later < first + 5000, qPrintable(QString::number(later - first)));
        QCOMPARE(int(monitor->asked), asked);

        // The user touches a key: the watch asked for fires. Half a second later the idle
        // time is asked once, and the next watch taken.
        monitor->idle = 500;
        QDBusMessage fired = QDBusMessage::createSignal(QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                                                        QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                                                        QStringLiteral("WatchFired"));
        fired << uint(monitor->lastWatch);
        QVERIFY(mutter.bus.send(fired));
        QTRY_VERIFY(idle->idleMilliseconds() < 5000);
        QCOMPARE(int(monitor->asked), asked + 1);

        monitor->idle = 70000;
        QVERIFY(mutter.bus.unregisterService(QStringLiteral("org.gnome.Mutter.IdleMonitor")));
        QTRY_COMPARE(idle->idleMilliseconds(), -1);
    }

    // A service that holds its answer back does not hold the caller: the call gives up.
    void aServiceThatHangsGivesNoAnswer()
    {
        InThread<FakeScreenSaver> saver(m_serviceThread);
        Service service{connection()};
        QVERIFY(service.publish(QStringLiteral("org.freedesktop.ScreenSaver"),
                                QStringLiteral("/org/freedesktop/ScreenSaver"), saver.get()));
        saver->idle = 9000;
        const auto idle = CreateDBusIdleTime(connection());
        QCOMPARE(idle->idleMilliseconds(), 9000);
        // Twice the call's time-out (250 ms), so that a busy machine still sees it given up.
        saver->delayMs = 500;
        QCOMPARE(idle->idleMilliseconds(), -1);
        saver->delayMs = 0;
        // The late answer of the call given up is not taken for the next one.
        saver->idle = 12;
        QTRY_COMPARE_WITH_TIMEOUT(idle->idleMilliseconds(), 12, 10000);
    }

    // logind's PrepareForSleep, sent by a service that owns logind's name.
    void suspendsAnnouncedByLogind()
    {
        QDBusConnection logind = connection();
        QVERIFY(logind.registerService(QStringLiteral("org.freedesktop.login1")));
        const SystemClock clock;
        const auto watch = CreateSleepWatch(connection(), clock);
        QVERIFY2(watch->unavailableReason().isEmpty(), qPrintable(watch->unavailableReason()));
        QVERIFY(!watch->lastSleep().began.isValid());
        const auto announce = [&logind](bool starting) { QVERIFY(AnnounceSleep(logind, starting)); };
        const QDateTime before = QDateTime::currentDateTime();
        announce(true);
        QTRY_VERIFY(watch->lastSleep().began.isValid());
        QVERIFY(watch->lastSleep().began >= before);
        QVERIFY(!watch->lastSleep().ended.isValid());
        announce(false);
        QTRY_VERIFY(watch->lastSleep().ended.isValid());
        QVERIFY(watch->lastSleep().ended >= watch->lastSleep().began);
        const QDateTime first = watch->lastSleep().began;

        // The next suspend takes the place of the last one.
        announce(true);
        QTRY_VERIFY(!watch->lastSleep().ended.isValid());
        QVERIFY(watch->lastSleep().began >= first);
        // Signals arrive in order: a wake, then the next suspend.
        announce(false);
        QTRY_VERIFY(watch->lastSleep().ended.isValid());
        const QDateTime woke = watch->lastSleep().ended;
        announce(true);
        QTRY_VERIFY(!watch->lastSleep().ended.isValid());
        QVERIFY(watch->lastSleep().began >= woke);
    }

    // The times of a suspend are the clock's readings at its announcements, not the system's.
    void suspendsAreTimedByTheClockHandedIn()
    {
        QDBusConnection logind = connection();
        QVERIFY(logind.registerService(QStringLiteral("org.freedesktop.login1")));
        FakeClock clock(QDateTime(QDate(2031, 7, 14), QTime(23, 50, 0)));
        const auto watch = CreateSleepWatch(connection(), clock);
        QVERIFY2(watch->unavailableReason().isEmpty(), qPrintable(watch->unavailableReason()));
        const auto announce = [&logind](bool starting) { QVERIFY(AnnounceSleep(logind, starting)); };
        announce(true);
        QTRY_VERIFY(watch->lastSleep().began.isValid());
        QCOMPARE(watch->lastSleep().began, QDateTime(QDate(2031, 7, 14), QTime(23, 50, 0)));
        clock.advanceSeconds(20 * 60);
        announce(false);
        QTRY_VERIFY(watch->lastSleep().ended.isValid());
        QCOMPARE(watch->lastSleep().ended, QDateTime(QDate(2031, 7, 15), QTime(0, 10, 0)));
    }

    void noSystemBusIsUnavailableWithAReason()
    {
        const SystemClock clock;
        const auto watch =
            CreateSleepWatch(QDBusConnection::connectToBus(QStringLiteral("disabled:"), "none"), clock);
        QVERIFY(!watch->unavailableReason().isEmpty());
        QVERIFY(!watch->lastSleep().began.isValid());
        QDBusConnection::disconnectFromBus(QStringLiteral("none"));
    }
};

QTEST_GUILESS_MAIN(TestDesktopSources)
#include "test_desktopsources.moc"
