// The status icon as a panel sees it. The real program runs on a private X display
// and a private session bus where the tests' own StatusNotifierWatcher stands for
// the panel's; its item's tool tip is read and its com.canonical.dbusmenu menu
// opened and clicked over D-Bus. Without a session bus it starts as it always has.
#include "privatebus.h"
#include "realprogram.h"
#include "shortdir.h"
#include "snwatcher.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <xcb/xcb.h>

namespace {

const QString ItemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString MenuInterface = QStringLiteral("com.canonical.dbusmenu");

struct MenuItem
{
    int id = 0;
    QString label;
    bool enabled = true;
    bool separator = false;
    bool checkable = false;
    bool checked = false;
    bool visible = true;
};

// One (ia{sv}av) layout node's children, flattened one level.
QVector<MenuItem> readLayout(const QDBusArgument &layout)
{
    QVector<MenuItem> items;
    int rootId = 0;
    QVariantMap rootProperties;
    layout.beginStructure();
    layout >> rootId >> rootProperties;
    layout.beginArray();
    while (!layout.atEnd()) {
        QDBusVariant child;
        layout >> child;
        const QDBusArgument node = child.variant().value<QDBusArgument>();
        MenuItem item;
        QVariantMap properties;
        node.beginStructure();
        node >> item.id >> properties;
        node.endStructure();
        item.label = properties.value(QStringLiteral("label")).toString();
        item.enabled = properties.value(QStringLiteral("enabled"), true).toBool();
        item.separator = properties.value(QStringLiteral("type")).toString() == u"separator";
        item.checkable = properties.contains(QStringLiteral("toggle-type"));
        item.checked = properties.value(QStringLiteral("toggle-state")).toInt() == 1;
        item.visible = properties.value(QStringLiteral("visible"), true).toBool();
        items << item;
    }
    layout.endArray();
    layout.endStructure();
    return items;
}

// An XEmbed system tray as an older panel keeps one: it owns the screen's tray selection,
// announces itself to every client, and takes the icons' dock requests.
class XEmbedTray
{
public:
    ~XEmbedTray()
    {
        if (m_c)
            xcb_disconnect(m_c);
    }
    bool start(const QString &display)
    {
        m_c = xcb_connect(display.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(m_c))
            return false;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        m_window = xcb_generate_id(m_c);
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        const xcb_atom_t selection = atom("_NET_SYSTEM_TRAY_S0");
        m_opcode = atom("_NET_SYSTEM_TRAY_OPCODE");
        xcb_set_selection_owner(m_c, m_window, selection, XCB_CURRENT_TIME);
        xcb_client_message_event_t manager{};
        manager.response_type = XCB_CLIENT_MESSAGE;
        manager.format = 32;
        manager.window = screen->root;
        manager.type = atom("MANAGER");
        manager.data.data32[0] = XCB_CURRENT_TIME;
        manager.data.data32[1] = selection;
        manager.data.data32[2] = m_window;
        xcb_send_event(m_c, 0, screen->root, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&manager));
        return xcb_flush(m_c) > 0;
    }
    // An icon asked to be docked (SYSTEM_TRAY_REQUEST_DOCK).
    bool dockRequested()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_c)) {
            const auto *message = reinterpret_cast<const xcb_client_message_event_t *>(event);
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE && message->type == m_opcode &&
                message->data.data32[1] == 0)
                m_docked = true;
            free(event);
        }
        return m_docked;
    }

private:
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return a;
    }

    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_window = 0;
    xcb_atom_t m_opcode = 0;
    bool m_docked = false;
};

} // namespace

class TestPanel : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_runtime{ShortDirTemplate()};
    QString m_root;
    QString m_program;
    PrivateDisplay m_display;
    QProcess m_bus;
    QString m_busAddress;
    std::unique_ptr<QDBusConnection> m_panel;
    std::unique_ptr<StatusNotifierWatcher> m_watcher;
    std::unique_ptr<QProcess> m_kinetra;

    // A reply of the program's item, waited for with events running: the watcher
    // lives in this thread and answers the program's own questions meanwhile.
    QDBusMessage call(const QString &path, const QString &interface, const QString &method,
                      const QVariantList &arguments = {})
    {
        QDBusMessage message =
            QDBusMessage::createMethodCall(m_watcher->firstItemService(), path, interface, method);
        message.setArguments(arguments);
        QDBusPendingCallWatcher pending(m_panel->asyncCall(message, 10000));
        [&] { QTRY_VERIFY_WITH_TIMEOUT(pending.isFinished(), 15000); }();
        return pending.reply();
    }

    QString toolTip()
    {
        const QDBusMessage reply =
            call(QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.freedesktop.DBus.Properties"),
                 QStringLiteral("Get"), {ItemInterface, QStringLiteral("ToolTip")});
        if (reply.type() != QDBusMessage::ReplyMessage)
            return QStringLiteral("<error %1>").arg(reply.errorMessage());
        // (sa(iiay)ss): icon name, icon pixmaps, title, text.
        const QDBusArgument tip =
            reply.arguments().value(0).value<QDBusVariant>().variant().value<QDBusArgument>();
        QString iconName, title, text;
        tip.beginStructure();
        tip >> iconName;
        tip.beginArray();
        while (!tip.atEnd()) {
            int w = 0, h = 0;
            QByteArray pixels;
            tip.beginStructure();
            tip >> w >> h >> pixels;
            tip.endStructure();
        }
        tip.endArray();
        tip >> title >> text;
        tip.endStructure();
        return title;
    }

    // Opens the menu as a panel does: AboutToShow, then the layout.
    QVector<MenuItem> openMenu()
    {
        call(QStringLiteral("/MenuBar"), MenuInterface, QStringLiteral("AboutToShow"), {0});
        const QDBusMessage reply = call(QStringLiteral("/MenuBar"), MenuInterface,
                                        QStringLiteral("GetLayout"), {0, -1, QStringList()});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 2)
            return {};
        return readLayout(reply.arguments().at(1).value<QDBusArgument>());
    }

    MenuItem item(const QVector<MenuItem> &menu, const QString &label)
    {
        for (const MenuItem &i : menu)
            if (i.label == label)
                return i;
        return MenuItem{-1, QStringLiteral("<none>")};
    }

    void click(const QString &label)
    {
        const MenuItem chosen = item(openMenu(), label);
        QVERIFY2(chosen.id >= 0, qPrintable(label));
        QVERIFY2(chosen.enabled, qPrintable(label + QStringLiteral(" is disabled")));
        call(QStringLiteral("/MenuBar"), MenuInterface, QStringLiteral("Event"),
             {chosen.id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
    }

    QProcessEnvironment programEnvironment(const QString &busAddress) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("DISPLAY"), m_display.name());
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        // libxkbcommon-x11 under the xcb platform copies atom names with strndup from
        // buffers that are not NUL-terminated: valid, but the strict check trips on it.
        if (env.contains(QStringLiteral("ASAN_OPTIONS")))
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                       env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":strict_string_checks=0"));
        return env;
    }

    void startProgram(const QString &busAddress, const QStringList &arguments)
    {
        m_kinetra = std::make_unique<QProcess>();
        m_kinetra->setProcessEnvironment(programEnvironment(busAddress));
        m_kinetra->setProcessChannelMode(QProcess::SeparateChannels);
        m_kinetra->start(m_program, arguments);
        QVERIFY2(m_kinetra->waitForStarted(10000), qPrintable(m_kinetra->errorString()));
    }

    void endProgram()
    {
        if (m_kinetra && m_kinetra->state() != QProcess::NotRunning) {
            m_kinetra->kill();
            m_kinetra->waitForFinished(10000);
        }
        m_kinetra.reset();
    }

    QStringList leftoverAnimations() const
    {
        return QDir(QDir::tempPath()).entryList({QStringLiteral("KNT*.tmp")}, QDir::Files);
    }

    QString autostartEntry() const
    {
        return QDir(qEnvironmentVariable("XDG_CONFIG_HOME"))
            .filePath(QStringLiteral("autostart/kinetra.desktop"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        m_root = QDir::currentPath();
        // A program directory with a space in its path, as a build tree may have.
        CopyProgram(m_root + QStringLiteral("/program copy"), &m_program);
        m_display.start();

        EndWithTheTest(m_bus);
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"),
                     QStringLiteral("--print-address=1"),
                     QStringLiteral("--address=unix:dir=") + m_runtime.path()});
        QVERIFY2(m_bus.waitForStarted(10000), "dbus-daemon is not installed (scripts/install-deps.sh)");
        QTRY_VERIFY_WITH_TIMEOUT(m_bus.canReadLine(), 20000);
        m_busAddress = QString::fromLatin1(m_bus.readLine().trimmed());

        m_panel = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(m_busAddress, QStringLiteral("panel")));
        QVERIFY2(m_panel->isConnected(), qPrintable(m_panel->lastError().message()));
        m_watcher = std::make_unique<StatusNotifierWatcher>();
        QVERIFY(m_watcher->start(*m_panel));
    }

    void cleanup()
    {
        endProgram();
        // The panel lets go of the icon of a program that has ended.
        QTRY_VERIFY_WITH_TIMEOUT(m_watcher->registeredItems().isEmpty(), 10000);
        QFile::remove(autostartEntry());
    }

    void cleanupTestCase()
    {
        m_watcher.reset();
        m_panel.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("panel"));
        m_bus.terminate();
        if (!m_bus.waitForFinished(5000)) {
            m_bus.kill();
            m_bus.waitForFinished(5000);
        }
    }

    void theIconTellsTheNextBreakAndItsMenuStartsOne()
    {
        const QDateTime started = QDateTime::currentDateTime();
        startProgram(m_busAddress, {QStringLiteral("-STARTUP")});
        QTRY_VERIFY_WITH_TIMEOUT(!m_watcher->firstItemService().isEmpty(), 20000);

        // Waiting: the default 30 minutes, and the local time they end at.
        QString tip;
        QTRY_VERIFY_WITH_TIMEOUT((tip = toolTip()).startsWith(u"Next stretch"), 10000);
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^Next stretch in (\\d+) minutes \\(at (\\d\\d):(\\d\\d)\\)$"))
                .match(tip);
        QVERIFY2(m.hasMatch(), qPrintable(tip));
        QCOMPARE(m.captured(1).toInt(), 30);
        // The time told is the tick the prompt comes at: up to one interval of the
        // schedule (10 s) after the 30 minutes.
        const QTime at(m.captured(2).toInt(), m.captured(3).toInt());
        const QTime earliest = started.time().addSecs(30 * 60);
        const QTime latest = QTime::currentTime().addSecs(30 * 60 + 10);
        const auto minuteOf = [](QTime t) { return QTime(t.hour(), t.minute()); };
        QVERIFY2(at == minuteOf(earliest) || at == minuteOf(latest), qPrintable(tip));

        // Every item has an access key; a break can be started from the menu.
        QVector<MenuItem> menu = openMenu();
        QStringList labels;
        for (const MenuItem &i : menu)
            if (!i.separator && i.visible)
                labels << i.label;
        QCOMPARE(labels, (QStringList{QStringLiteral("_Stretch Now"), QStringLiteral("_Pause Breaks"),
                                      QStringLiteral("S_kip the Next Break"),
                                      QStringLiteral("_Options\u2026"), QStringLiteral("P_references\u2026"),
                                      QStringLiteral("S_tatistics\u2026"), QStringLiteral("_Help"),
                                      QStringLiteral("Start at _Log-in"), QStringLiteral("E_xit Kinetra")}));
        QVERIFY(item(menu, QStringLiteral("_Stretch Now")).enabled);
        QVERIFY(item(menu, QStringLiteral("Start at _Log-in")).checkable);
        QVERIFY(!item(menu, QStringLiteral("Start at _Log-in")).checked);
        QVERIFY(leftoverAnimations().isEmpty());

        click(QStringLiteral("_Stretch Now"));
        QTRY_VERIFY_WITH_TIMEOUT((tip = toolTip()).startsWith(u"Stretch "), 15000);
        QVERIFY2(QRegularExpression(QStringLiteral("^Stretch 1 of 3: \\S.*$")).match(tip).hasMatch(),
                 qPrintable(tip));
        QCOMPARE(leftoverAnimations().size(), 1);
        // No second session while one plays.
        menu = openMenu();
        QVERIFY(!item(menu, QStringLiteral("_Stretch Now")).enabled);
        QVERIFY(item(menu, QStringLiteral("E_xit Kinetra")).enabled);

        // The same exit as the window's button: the animation file goes with it.
        click(QStringLiteral("E_xit Kinetra"));
        QTRY_VERIFY_WITH_TIMEOUT(m_kinetra->state() == QProcess::NotRunning, 15000);
        QCOMPARE(m_kinetra->exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_kinetra->exitCode(), 0);
        QCOMPARE(leftoverAnimations(), QStringList());
        QVERIFY(!QFile::exists(autostartEntry()));
    }

    void startAtLogInFollowsTheEntryFile()
    {
        startProgram(m_busAddress, {QStringLiteral("-STARTUP")});
        QTRY_VERIFY_WITH_TIMEOUT(!m_watcher->firstItemService().isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(toolTip().startsWith(u"Next stretch"), 10000);

        click(QStringLiteral("Start at _Log-in"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(autostartEntry()), 10000);
        QFile entry(autostartEntry());
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QByteArray text = entry.readAll();
        const QByteArray exec = "\nExec=\"" + QFile::encodeName(m_program) + "\" -STARTUP\n";
        QVERIFY2(text.contains(exec), text.constData());
        QTRY_VERIFY_WITH_TIMEOUT(item(openMenu(), QStringLiteral("Start at _Log-in")).checked, 10000);

        // Deleted by hand: the menu reads it as off and nothing writes it back.
        QVERIFY(QFile::remove(autostartEntry()));
        QTRY_VERIFY_WITH_TIMEOUT(!item(openMenu(), QStringLiteral("Start at _Log-in")).checked, 10000);
        QVERIFY(!QFile::exists(autostartEntry()));

        click(QStringLiteral("Start at _Log-in"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(autostartEntry()), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(item(openMenu(), QStringLiteral("Start at _Log-in")).checked, 10000);
        click(QStringLiteral("Start at _Log-in"));
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(autostartEntry()), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!item(openMenu(), QStringLiteral("Start at _Log-in")).checked, 10000);
    }

    // Started at log-in before the panel: the icon comes when the panel's watcher does.
    void aPanelThatComesLaterGetsTheIcon()
    {
        PrivateBus late;
        late.start();
        startProgram(late.address(), {QStringLiteral("-STARTUP"), QStringLiteral("-QWM")});
        // Waiting minimised, with no panel there yet.
        QByteArray traces;
        QTRY_VERIFY_WITH_TIMEOUT((traces += m_kinetra->readAllStandardError()).contains("minimized"), 20000);
        StatusNotifierWatcher watcher;
        QDBusConnection panel = late.connect(QStringLiteral("late-panel"));
        QVERIFY(panel.isConnected());
        QVERIFY(watcher.start(panel));
        QTRY_VERIFY_WITH_TIMEOUT(!watcher.firstItemService().isEmpty(), 20000);
        endProgram();
    }

    // A panel that restarts (a crash, a change of theme) gets the icon again.
    void aPanelThatRestartsGetsTheIconAgain()
    {
        PrivateBus bus;
        bus.start();
        auto watcher = std::make_unique<StatusNotifierWatcher>();
        QDBusConnection panel = bus.connect(QStringLiteral("first-panel"));
        QVERIFY(watcher->start(panel));
        startProgram(bus.address(), {QStringLiteral("-STARTUP")});
        QTRY_VERIFY_WITH_TIMEOUT(!watcher->firstItemService().isEmpty(), 20000);

        // The panel goes: its watcher's name leaves the bus.
        QVERIFY(panel.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher")));
        panel.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
        watcher.reset();
        StatusNotifierWatcher restarted;
        QDBusConnection again = bus.connect(QStringLiteral("restarted-panel"));
        QTRY_VERIFY_WITH_TIMEOUT(
            !again.interface()->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher")).value(),
            10000);
        QVERIFY(restarted.start(again));
        QTRY_VERIFY_WITH_TIMEOUT(!restarted.firstItemService().isEmpty(), 20000);
        endProgram();
    }

    // Without a session bus, an XEmbed tray that starts later (a panel of a tiling window
    // manager) gets the icon too.
    void anXEmbedTrayThatComesLaterGetsTheIcon()
    {
        startProgram(QStringLiteral("disabled:"), {QStringLiteral("-STARTUP"), QStringLiteral("-QWM")});
        QByteArray traces;
        QTRY_VERIFY_WITH_TIMEOUT((traces += m_kinetra->readAllStandardError()).contains("minimized"), 20000);
        XEmbedTray tray;
        QVERIFY(tray.start(m_display.name()));
        QTRY_VERIFY_WITH_TIMEOUT(tray.dockRequested(), 20000);
        endProgram();
    }

    void withoutASessionBusTheProgramStartsAsBefore()
    {
        const QStringList before = m_watcher->registeredItems();
        // The diagnostic switch traces the minimise that begins the wait.
        startProgram(QStringLiteral("disabled:"), {QStringLiteral("-STARTUP"), QStringLiteral("-QWM")});
        QByteArray errors;
        QTRY_VERIFY_WITH_TIMEOUT(
            (errors += m_kinetra->readAllStandardError()).contains("minimized, next pop in"), 20000);
        QVERIFY(m_kinetra->state() == QProcess::Running);
        QCOMPARE(m_watcher->registeredItems(), before);
        // No word about a missing bus or tray.
        QVERIFY2(!errors.contains("DBus") && !errors.contains("D-Bus") && !errors.contains("tray"),
                 errors.constData());
    }
};

QTEST_GUILESS_MAIN(TestPanel)
#include "test_panel.moc"
