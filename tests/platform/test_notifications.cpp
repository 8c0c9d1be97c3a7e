// The notice before a break as a desktop notification, against a notification server of
// the test's own on a private session bus: the real break cycle behind it, with a fake
// window and the fake clock. A monitor on the bus sees every call the program makes.
#include "app/breaknotice.h"
#include "cyclewindow.h"
#include "exercisefixture.h"
#include "fakes.h"
#include "platform/notifications.h"
#include "privatebus.h"
#include "shell/desktopsettings.h"
#include "shell/globals.h"
#include "shell/settings.h"

#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVirtualObject>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
const QDateTime Start(QDate(2026, 3, 2), QTime(10, 0, 0), QTimeZone::utc());
const QStringList TwoButtons{QStringLiteral("delay"), QStringLiteral("Delay 5 Minutes"),
                             QStringLiteral("skip"), QStringLiteral("Skip This Break")};

QDBusMessage BusCall(const QString &method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                          QStringLiteral("/org/freedesktop/DBus"),
                                          QStringLiteral("org.freedesktop.DBus"), method);
}
} // namespace

// A notification server as a desktop runs one: it shows what it is asked to, answers
// whether it shows actions, and may hold its answers back until the test lets them go.
class NotificationServer : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Shown
    {
        QString app;
        uint replaces = 0;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
        int timeout = 0;
        uint id = 0;
    };
    bool withActions = true;
    bool holdCapabilities = false;
    bool holdNotify = false;
    QList<Shown> shown;
    QList<uint> closed;
    int capabilityAsks = 0;

    bool start(const QDBusConnection &bus)
    {
        m_bus = std::make_unique<QDBusConnection>(bus);
        return m_bus->registerObject(Path, this,
                                     QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) &&
               m_bus->registerService(Service);
    }
    // The answers held back go out.
    void release()
    {
        for (const QDBusMessage &reply : std::exchange(m_held, {}))
            m_bus->send(reply);
    }
    int held() const { return int(m_held.size()); }
    // The user clicks a button of the notice.
    void invoke(uint id, const QString &action) { emit ActionInvoked(id, action); }

public slots:
    QStringList GetCapabilities()
    {
        ++capabilityAsks;
        QStringList capabilities{QStringLiteral("body")};
        if (withActions)
            capabilities << QStringLiteral("actions");
        if (holdCapabilities)
            hold(QVariant(capabilities));
        return capabilities;
    }
    uint Notify(const QString &app, uint replaces, const QString &icon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &, int timeout)
    {
        const uint id = replaces ? replaces : ++m_lastId;
        shown << Shown{app, replaces, icon, summary, body, actions, timeout, id};
        if (holdNotify)
            hold(QVariant::fromValue(id));
        return id;
    }
    void CloseNotification(uint id)
    {
        closed << id;
        emit NotificationClosed(id, 3);
    }

signals:
    void ActionInvoked(uint id, const QString &action);
    void NotificationClosed(uint id, uint reason);

private:
    void hold(const QVariant &answer)
    {
        setDelayedReply(true);
        m_held << message().createReply(answer);
    }

    std::unique_ptr<QDBusConnection> m_bus;
    QList<QDBusMessage> m_held;
    uint m_lastId = 40;
};

// Sees every method call on the bus, whoever it is for, as dbus-monitor does.
class BusMonitor final : public QDBusVirtualObject
{
public:
    // Fails the running test when the bus does not take the connection as a monitor.
    void start(QDBusConnection bus)
    {
        QVERIFY(bus.registerVirtualObject(QStringLiteral("/"), this, QDBusConnection::SubPath));
        QDBusMessage become = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus.Monitoring"), QStringLiteral("BecomeMonitor"));
        become << QStringList() << 0u;
        const QDBusMessage reply = bus.call(become);
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
    }
    // "interface.member" of each call the sender made.
    QStringList callsBy(const QString &sender) const { return m_calls.value(sender); }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &) override
    {
        m_calls[message.service()] << message.interface() + u'.' + message.member();
        return true; // a monitor answers nothing
    }
    QString introspect(const QString &) const override { return {}; }

private:
    QHash<QString, QStringList> m_calls;
};

class TestNotifications : public QObject, protected FakeServices
{
    Q_OBJECT

    QTemporaryDir m_program;
    QTemporaryDir m_services;
    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<BusMonitor> m_monitor;
    std::unique_ptr<NotificationServer> m_server;
    QDBusConnection m_programBus{QString()};
    FakeView m_view;
    std::unique_ptr<FakeWindow> m_window;
    std::unique_ptr<BreakCycle> m_cycle;
    std::unique_ptr<BreakNotice> m_notice;
    int m_connections = 0;

    QDBusConnection connection() { return m_bus->connect(QStringLiteral("c%1").arg(++m_connections)); }

    void startServer(bool withActions)
    {
        m_server = std::make_unique<NotificationServer>();
        m_server->withActions = withActions;
        QVERIFY(m_server->start(connection()));
    }

    // The cycle waiting minimised, a wait of 30 minutes just begun, its notices on the
    // program's connection.
    void startCycle(int noticeSeconds)
    {
        gDesktop.NoticeBeforeBreakSeconds = static_cast<int16_t>(noticeSeconds);
        m_window = std::make_unique<FakeWindow>();
        m_window->clock = &m_clock;
        m_cycle = std::make_unique<BreakCycle>(*m_window, m_view, services());
        m_window->cycle = m_cycle.get();
        m_notice = std::make_unique<BreakNotice>(*m_cycle, m_programBus);
        m_window->setState(1);
        QCOMPARE(m_cycle->state(), BreakCycle::State::Waiting);
        QCOMPARE(m_cycle->nextBreakDue(), Start.addSecs(30 * 60));
    }

    // The schedule's ticks, 10 s apart, until the clock reads secondsAfterStart.
    void tickTo(qint64 secondsAfterStart)
    {
        while (m_clock.peek() < Start.addSecs(secondsAfterStart)) {
            m_clock.advanceSeconds(10);
            m_cycle->schedule->Tick();
        }
    }

    // The cycle's notice of 30 s on show, with both buttons; its id, 0 when it failed.
    uint noticeShown()
    {
        startServer(true);
        startCycle(30);
        tickTo(30 * 60 - 30);
        if (!QTest::qWaitFor([this] { return m_notice->notice() && m_notice->notice()->shown(); }))
            return 0;
        return m_server->shown.size() == 1 ? m_server->shown.first().id : 0;
    }

    // Everything the program's connection had to do is done: the answers it had are
    // acted on, and what it sent since has reached the monitor.
    void settle()
    {
        for (int round = 0; round < 2; ++round) {
            QDBusPendingCallWatcher watcher(m_programBus.asyncCall(BusCall(QStringLiteral("GetId"))));
            QSignalSpy finished(&watcher, &QDBusPendingCallWatcher::finished);
            QTRY_COMPARE(finished.size(), 1);
        }
        QTRY_COMPARE(m_monitor->callsBy(m_programBus.baseService())
                         .count(QStringLiteral("org.freedesktop.DBus.GetId")),
                     2);
    }

    // The calls the program made for notices.
    QStringList noticeCalls() const
    {
        return m_monitor->callsBy(m_programBus.baseService())
            .filter(QRegularExpression(QStringLiteral("^org\\.freedesktop\\.Notifications\\.|NameHasOwner")));
    }

private slots:
    void initTestCase() { QVERIFY(m_program.isValid() && m_services.isValid()); }

    void init()
    {
        UseFreshProgramDir(m_program.path());
        gSettings.Interval = 30;
        gSettings.Warning = FlagFalse;
        gSettings.WarningSound = FlagFalse;
        gSettings.Sound = FlagFalse;
        m_clock = FakeClock(Start);
        m_bus = std::make_unique<PrivateBus>();
        m_bus->start(m_services.path());
        m_monitor = std::make_unique<BusMonitor>();
        m_monitor->start(connection());
        m_programBus = connection();
        QVERIFY(m_programBus.isConnected());
    }

    void cleanup()
    {
        m_notice.reset();
        if (m_cycle)
            m_cycle->Unload();
        m_cycle.reset();
        m_window.reset();
        m_server.reset();
        m_monitor.reset();
        m_programBus = QDBusConnection(QString());
        m_bus.reset();
        gDesktop = DesktopSettings();
    }

    void theNoticeSaysWhenTheBreakComes_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("summary");
        QTest::newRow("one second, in the singular") << 1 << QStringLiteral("Stretch break in 1 second");
        QTest::newRow("ten seconds") << 10 << QStringLiteral("Stretch break in 10 seconds");
        QTest::newRow("thirty seconds") << 30 << QStringLiteral("Stretch break in 30 seconds");
        QTest::newRow("sixty seconds are a minute") << 60 << QStringLiteral("Stretch break in a minute");
        QTest::newRow("a late notice tells the seconds truly left")
            << 25 << QStringLiteral("Stretch break in 25 seconds");
        QTest::newRow("whole minutes beyond one") << 120 << QStringLiteral("Stretch break in 2 minutes");
    }
    void theNoticeSaysWhenTheBreakComes()
    {
        QFETCH(int, seconds);
        QFETCH(QString, summary);
        startServer(true);
        DesktopNotice notice(m_programBus);
        notice.show(seconds);
        QTRY_COMPARE(m_server->shown.size(), 1);
        const NotificationServer::Shown shown = m_server->shown.first();
        QCOMPARE(shown.summary, summary);
        QCOMPARE(shown.app, QStringLiteral("Kinetra"));
        QCOMPARE(shown.icon, QStringLiteral("kinetra"));
        QCOMPARE(shown.replaces, 0u);
        // Shown about as long as is left before the prompt.
        QCOMPARE(shown.timeout, seconds * 1000);
        QTRY_VERIFY(notice.shown());
    }

    // The cycle's notice, at its moment: the buttons only where the server shows actions,
    // which is asked once.
    void theButtonsComeWhereTheServerShowsActions_data()
    {
        QTest::addColumn<bool>("withActions");
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("a server with actions is given both buttons") << true << TwoButtons;
        QTest::newRow("a server without actions is given none") << false << QStringList();
    }
    void theButtonsComeWhereTheServerShowsActions()
    {
        QFETCH(bool, withActions);
        QFETCH(QStringList, actions);
        startServer(withActions);
        startCycle(30);
        tickTo(30 * 60 - 40);
        QCoreApplication::processEvents();
        QCOMPARE(m_server->shown.size(), 0);
        tickTo(30 * 60 - 30);
        QTRY_COMPARE(m_server->shown.size(), 1);
        QCOMPARE(m_server->shown.first().summary, QStringLiteral("Stretch break in 30 seconds"));
        QCOMPARE(m_server->shown.first().actions, actions);

        // The next wait's notice: the server is not asked again.
        QTRY_VERIFY(m_notice->notice()->shown());
        QCOMPARE(m_cycle->SkipNextBreak(), QString());
        tickTo(60 * 60 - 30);
        QTRY_COMPARE(m_server->shown.size(), 2);
        QCOMPARE(m_server->shown.last().actions, actions);
        QCOMPARE(m_server->capabilityAsks, 1);
    }

    void theButtonsMoveTheNextBreak_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("fromTheServer");
        QTest::addColumn<qint64>("nextBreakAfterStart");
        QTest::newRow("Delay 5 Minutes: the break comes five minutes from now")
            << QStringLiteral("delay") << true << qint64(30 * 60 - 30 + 5 * 60);
        QTest::newRow("Skip This Break: a whole interval from now")
            << QStringLiteral("skip") << true << qint64(30 * 60 - 30 + 30 * 60);
        QTest::newRow("a button no notice has changes nothing")
            << QStringLiteral("snooze") << true << qint64(30 * 60);
        QTest::newRow("a click told by another than the server changes nothing")
            << QStringLiteral("delay") << false << qint64(30 * 60);
    }
    void theButtonsMoveTheNextBreak()
    {
        QFETCH(QString, action);
        QFETCH(bool, fromTheServer);
        QFETCH(qint64, nextBreakAfterStart);
        const uint id = noticeShown();
        QVERIFY(id != 0);
        QSignalSpy changed(m_cycle.get(), &BreakCycle::stateChanged);
        if (fromTheServer) {
            m_server->invoke(id, action);
        } else {
            QDBusConnection other = connection();
            QDBusMessage click = QDBusMessage::createSignal(Path, Interface, QStringLiteral("ActionInvoked"));
            click << id << action;
            QVERIFY(other.send(click));
        }
        // What the program made of the click has come back through the bus.
        settle();
        QCOMPARE(m_cycle->nextBreakDue(), Start.addSecs(nextBreakAfterStart));
        QCOMPARE(m_cycle->state(), BreakCycle::State::Waiting);
        QCOMPARE(changed.isEmpty(), nextBreakAfterStart == 30 * 60);
    }

    // The notice goes when it no longer tells the truth.
    void theNoticeGoesWhenTheWaitChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("the prompt opens") << QStringLiteral("prompt");
        QTest::newRow("the break is skipped from the status icon") << QStringLiteral("skip");
        QTest::newRow("the breaks are paused") << QStringLiteral("pause");
    }
    void theNoticeGoesWhenTheWaitChanges()
    {
        QFETCH(QString, change);
        const uint id = noticeShown();
        QVERIFY(id != 0);
        if (change == u"prompt") {
            bool closedForThePrompt = false;
            m_window->duringPrompt = [&] {
                QTRY_COMPARE(m_server->closed, QList<uint>{id});
                closedForThePrompt = true;
            };
            tickTo(30 * 60 + 10);
            QCOMPARE(m_window->promptsAt.size(), 1);
            QVERIFY(closedForThePrompt);
        } else if (change == u"skip") {
            QCOMPARE(m_cycle->SkipNextBreak(), QString());
        } else {
            QCOMPARE(change, QStringLiteral("pause"));
            QCOMPARE(m_cycle->PauseFor(3600), QString());
        }
        QTRY_COMPARE(m_server->closed, QList<uint>{id});
        QVERIFY(!m_notice->notice()->shown());
        // Nothing more is closed: the ticks that follow leave the server alone.
        tickTo(30 * 60 + 60);
        settle();
        QCOMPARE(m_server->closed, QList<uint>{id});
    }

    // The program's thread does not wait for the server: the notice is shown with the
    // buttons the server said it shows once it says so, however late.
    void aServerSlowToAnswerHoldsNothingUp()
    {
        startServer(true);
        m_server->holdCapabilities = true;
        DesktopNotice notice(m_programBus);
        notice.show(30);
        QTRY_COMPARE(m_server->held(), 1);
        QCOMPARE(m_server->shown.size(), 0);
        m_server->release();
        QTRY_COMPARE(m_server->shown.size(), 1);
        QCOMPARE(m_server->shown.first().actions, TwoButtons);
    }

    // A notice closed before the server said it was shown does not stay.
    void aNoticeClosedBeforeItWasShownGoes_data()
    {
        QTest::addColumn<bool>("holdCapabilities");
        QTest::addColumn<int>("shown");
        QTest::newRow("closed while the server is asked what it shows: never shown") << true << 0;
        QTest::newRow("closed while the server shows it: taken away") << false << 1;
    }
    void aNoticeClosedBeforeItWasShownGoes()
    {
        QFETCH(bool, holdCapabilities);
        QFETCH(int, shown);
        startServer(true);
        m_server->holdCapabilities = holdCapabilities;
        m_server->holdNotify = !holdCapabilities;
        DesktopNotice notice(m_programBus);
        notice.show(30);
        QTRY_COMPARE(m_server->held(), 1);
        notice.close();
        m_server->release();
        settle();
        QCOMPARE(m_server->shown.size(), shown);
        if (shown > 0)
            QTRY_COMPARE(m_server->closed, QList<uint>{m_server->shown.first().id});
        else
            QCOMPARE(m_server->closed, QList<uint>());
        QVERIFY(!notice.shown());
    }

    // With no notification server on the bus, only whether there is one is asked; and
    // one the bus could start is not started.
    void withoutAServerNothingIsCalledOrStarted_data()
    {
        QTest::addColumn<bool>("startable");
        QTest::newRow("no server at all") << false;
        QTest::newRow("a server the bus could start") << true;
    }
    void withoutAServerNothingIsCalledOrStarted()
    {
        QFETCH(bool, startable);
        const QString marker = m_program.filePath(QStringLiteral("started"));
        const QString activation =
            m_services.filePath(QStringLiteral("org.freedesktop.Notifications.service"));
        if (startable) {
            QFile file(activation);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[D-BUS Service]\nName=org.freedesktop.Notifications\nExec=/usr/bin/touch " +
                       QFile::encodeName(marker) + "\n");
            file.close();
            QDBusPendingCallWatcher reload(m_programBus.asyncCall(BusCall(QStringLiteral("ReloadConfig"))));
            QTRY_VERIFY(reload.isFinished());
        }
        startCycle(30);
        tickTo(30 * 60 - 30);
        settle();
        QVERIFY(!QFile::exists(marker));
        QCOMPARE(noticeCalls(), QStringList{QStringLiteral("org.freedesktop.DBus.NameHasOwner")});
        QVERIFY(!m_notice->notice()->shown());
        if (!startable)
            return;
        // The file is one the bus does start, for a caller that lets it.
        QDBusPendingCallWatcher started(connection().asyncCall(
            QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("GetCapabilities"))));
        QTRY_VERIFY(QFile::exists(marker));
    }

    // Off, the default: nothing of the notice reaches the bus, the whole wait long.
    void offNothingReachesTheBus()
    {
        startServer(true);
        startCycle(0);
        tickTo(30 * 60 + 10);
        QCOMPARE(m_window->promptsAt.size(), 1);
        settle();
        QStringList calls = m_monitor->callsBy(m_programBus.baseService());
        calls.removeAll(QStringLiteral("org.freedesktop.DBus.Hello"));
        calls.removeAll(QStringLiteral("org.freedesktop.DBus.GetId"));
        QCOMPARE(calls, QStringList());
        QCOMPARE(m_server->shown.size(), 0);
        QVERIFY(!m_notice->notice());
    }
};

QTEST_GUILESS_MAIN(TestNotifications)
#include "test_notifications.moc"
