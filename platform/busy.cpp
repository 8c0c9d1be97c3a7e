/*
 * Answers whether the user is busy now, as a short reason text or an empty string, by looking at
 * open camera devices, the notification service, recording streams and the active window. A source
 * that cannot find out answers empty, so a failure counts as not busy. AnyBusy asks its sources in
 * turn and takes the first reason. BusyInBackground puts slow sources on a thread of its own:
 * prepare() requests a round, run() asks the sources and stores the answer under the mutex, and
 * busyReason() only reads it, so prepare() has to come some time before.
 */
#include "platform/busy.h"

#include "platform/x11.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

CameraInUse::CameraInUse(const QString &procRoot, const QString &deviceGlob)
    : m_procRoot(procRoot.toLocal8Bit()), m_glob(deviceGlob.toLocal8Bit())
{
}

// Walks the numeric directories under the proc root and compares what each open descriptor links
// to with the device glob. The first match ends both loops.
QString CameraInUse::busyReason() const
{
    DIR *proc = opendir(m_procRoot.constData());
    if (!proc)
        return QString();
    const uid_t me = getuid();
    bool held = false;
    while (!held) {
        const dirent *entry = readdir(proc);
        if (!entry)
            break;
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9')
            continue;
        struct stat st;
        // Other users' processes are passed over. A process that exits during the walk fails here
        // or at opendir and is skipped too.
        if (fstatat(dirfd(proc), entry->d_name, &st, 0) != 0 || st.st_uid != me)
            continue;
        const QByteArray fdPath = m_procRoot + '/' + entry->d_name + "/fd";
        DIR *fds = opendir(fdPath.constData());
        if (!fds)
            continue;
        while (const dirent *fd = readdir(fds)) {
            if (fd->d_name[0] == '.')
                continue;
            char target[256];
            // readlinkat adds no NUL, so one byte is kept back for it; a longer target is cut at
            // 255 bytes.
            const ssize_t n = readlinkat(dirfd(fds), fd->d_name, target, sizeof target - 1);
            if (n <= 0)
                continue;
            target[n] = '\0';
            // With FNM_PATHNAME a wildcard does not match a slash: a glob like /dev/video* takes
            // /dev/video0 but not /dev/video/0.
            if (fnmatch(m_glob.constData(), target, FNM_PATHNAME) == 0) {
                held = true;
                break;
            }
        }
        closedir(fds);
    }
    closedir(proc);
    // The macro only marks the text for translation; the caller receives it untranslated.
    return held ? QStringLiteral(QT_TRANSLATE_NOOP("Busy", "camera in use")) : QString();
}

NotificationsInhibited::NotificationsInhibited(QDBusConnection bus) : m_bus(std::move(bus)) {}

// Makes up to two blocking calls, each with its own TimeoutMs, so the worst case is twice that
// wait.
QString NotificationsInhibited::busyReason() const
{
    if (!m_bus.isConnected())
        return QString();
    const QString service = QStringLiteral("org.freedesktop.Notifications");
    // Asked of the bus first: a call to a name no one owns would start the desktop's
    // notification daemon through activation.
    QDBusMessage owner = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    owner << service;
    const QDBusMessage hasOwner = m_bus.call(owner, QDBus::Block, TimeoutMs);
    if (hasOwner.type() != QDBusMessage::ReplyMessage || hasOwner.arguments().value(0).toBool() != true)
        return QString();
    QDBusMessage get = QDBusMessage::createMethodCall(
        service, QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << service << QStringLiteral("Inhibited");
    // The owner may leave the bus between the two calls; this keeps the second from starting it
    // again.
    get.setAutoStartService(false);
    const QDBusMessage reply = m_bus.call(get, QDBus::Block, TimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return QString();
    // A reply of another type converts to an invalid variant, which reads as false.
    const bool inhibited = reply.arguments().first().value<QDBusVariant>().variant().toBool();
    return inhibited ? QStringLiteral(QT_TRANSLATE_NOOP("Busy", "do not disturb")) : QString();
}

namespace {
// Entry points of libpulse looked up at run time, so the program also starts where the library is
// absent. Taking the types from the headers keeps the signatures in step; ok is true only when
// every lookup succeeded.
struct Pulse
{
    decltype(&pa_mainloop_new) mainloopNew = nullptr;
    decltype(&pa_mainloop_free) mainloopFree = nullptr;
    decltype(&pa_mainloop_get_api) mainloopApi = nullptr;
    decltype(&pa_mainloop_prepare) prepare = nullptr;
    decltype(&pa_mainloop_poll) poll = nullptr;
    decltype(&pa_mainloop_dispatch) dispatch = nullptr;
    decltype(&pa_context_new) contextNew = nullptr;
    decltype(&pa_context_unref) contextUnref = nullptr;
    decltype(&pa_context_connect) connect = nullptr;
    decltype(&pa_context_disconnect) disconnect = nullptr;
    decltype(&pa_context_get_state) state = nullptr;
    decltype(&pa_context_get_source_output_info_list) sourceOutputs = nullptr;
    decltype(&pa_operation_get_state) operationState = nullptr;
    decltype(&pa_operation_unref) operationUnref = nullptr;
    bool ok = false;
};

const Pulse &pulse()
{
    // Loaded once, on first use, and a failure is remembered as well. The handle stays open
    // because the pointers are used until the process ends.
    static const Pulse p = [] {
        Pulse l;
        void *h = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!h)
            return l;
        const auto get = [h](auto &f, const char *name) {
            f = reinterpret_cast<std::decay_t<decltype(f)>>(dlsym(h, name));
            return f != nullptr;
        };
        l.ok = get(l.mainloopNew, "pa_mainloop_new") && get(l.mainloopFree, "pa_mainloop_free") &&
               get(l.mainloopApi, "pa_mainloop_get_api") && get(l.prepare, "pa_mainloop_prepare") &&
               get(l.poll, "pa_mainloop_poll") && get(l.dispatch, "pa_mainloop_dispatch") &&
               get(l.contextNew, "pa_context_new") && get(l.contextUnref, "pa_context_unref") &&
               get(l.connect, "pa_context_connect") && get(l.disconnect, "pa_context_disconnect") &&
               get(l.state, "pa_context_get_state") &&
               get(l.sourceOutputs, "pa_context_get_source_output_info_list") &&
               get(l.operationState, "pa_operation_get_state") && get(l.operationUnref, "pa_operation_unref");
        return l;
    }();
    return p;
}

// Runs the loop until done() or the deadline; the poll sleeps, it never spins.
template <typename Done>
bool runUntil(const Pulse &p, pa_mainloop *loop, const QElapsedTimer &clock, Done done)
{
    while (!done()) {
        // The clock is the caller's and runs on across calls, so successive waits share one
        // TimeoutMs. With 40 ms gone, the poll may sleep TimeoutMs - 40 ms, passed on in
        // microseconds.
        const qint64 left = MicrophoneInUse::TimeoutMs - clock.elapsed();
        if (left <= 0 || p.prepare(loop, int(left) * 1000) < 0 || p.poll(loop) < 0 || p.dispatch(loop) < 0)
            return false;
    }
    return true;
}
} // namespace

QString MicrophoneInUse::busyReason() const
{
    const Pulse &p = pulse();
    if (!p.ok)
        return QString();
    QElapsedTimer clock;
    clock.start();
    pa_mainloop *loop = p.mainloopNew();
    if (!loop)
        return QString();
    pa_context *context = p.contextNew(p.mainloopApi(loop), "Kinetra");
    int recording = 0;
    // NOAUTOSPAWN: asking must not start a sound server where none is running.
    if (context && p.connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        const bool ready = runUntil(p, loop, clock, [&] {
            const pa_context_state_t s = p.state(context);
            // A failed or terminated context also ends the wait, hence the second look at the
            // state below.
            return s == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(s);
        });
        if (ready && p.state(context) == PA_CONTEXT_READY) {
            const auto each = [](pa_context *, const pa_source_output_info *info, int eol, void *data) {
                // The callback runs once per stream and a last time with eol set and no stream.
                // Corked streams are paused and do not count.
                if (eol == 0 && info && !info->corked)
                    ++*static_cast<int *>(data);
            };
            if (pa_operation *op = p.sourceOutputs(context, each, &recording)) {
                // The result is not needed: after a time-out, the streams counted so far still
                // decide.
                runUntil(p, loop, clock, [&] { return p.operationState(op) != PA_OPERATION_RUNNING; });
                p.operationUnref(op);
            }
        }
        p.disconnect(context);
    }
    if (context)
        p.contextUnref(context);
    // The context works through the loop's API, so it is released before the loop is freed.
    p.mainloopFree(loop);
    return recording > 0 ? QStringLiteral(QT_TRANSLATE_NOOP("Busy", "microphone in use")) : QString();
}

QString FullscreenWindow::busyReason() const
{
    return X11ActiveWindowFullscreen() ? QStringLiteral(QT_TRANSLATE_NOOP("Busy", "fullscreen window"))
                                       : QString();
}

// Reaches every source, while busyReason() stops at the first reason; the order of the list
// therefore decides which reason is shown.
void AnyBusy::prepare()
{
    for (const auto &source : m_sources)
        source->prepare();
}

QString AnyBusy::busyReason() const
{
    for (const auto &source : m_sources) {
        QString reason = source->busyReason();
        if (!reason.isEmpty())
            return reason;
    }
    return QString();
}

namespace {
qint64 BootClockMs()
{
    // CLOCK_BOOTTIME goes on counting during suspend, so an answer from before a sleep is out of
    // date afterwards. 12 s and 345678901 ns give 12345.
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}
} // namespace

// An empty clock function selects BootClockMs. No thread is started until the first prepare().
BusyInBackground::BusyInBackground(std::vector<std::unique_ptr<IBusy>> sources,
                                   std::function<qint64()> monotonicMs)
    : m_sources(std::move(sources)), m_monotonicMs(monotonicMs ? std::move(monotonicMs) : BootClockMs)
{
}

BusyInBackground::~BusyInBackground()
{
    {
        // Set under the mutex, so the worker cannot miss it between testing its condition and
        // going to sleep. The join then waits for a source still being asked.
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void BusyInBackground::prepare()
{
    const std::lock_guard lock(m_mutex);
    // Requests are counted, not queued: if m_asked goes from 3 to 5 during a round, the worker
    // takes 5 and runs one more round, not two.
    ++m_asked;
    if (!m_thread.joinable())
        m_thread = std::thread(&BusyInBackground::run, this);
    m_wake.notify_one();
}

QString BusyInBackground::busyReason() const
{
    const std::lock_guard lock(m_mutex);
    const qint64 age = m_monotonicMs() - m_answerAskedAt;
    // No answer yet, or one older than AnswerLifeMs, reads as not busy. A negative age, from a
    // clock that went back, is refused too.
    return m_answered && age >= 0 && age <= AnswerLifeMs ? m_answer : QString();
}

void BusyInBackground::run()
{
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || m_taken != m_asked; });
            if (m_stop)
                return;
            m_taken = m_asked;
        }
        // Taken before the sources are asked, so their delay counts as age: asked at 1000 and
        // finished at 3000, the answer is 2500 ms old at 3500.
        const qint64 askedAt = m_monotonicMs();
        QString reason;
        // Asked without holding the mutex, so prepare() and busyReason() do not wait for a slow
        // source.
        for (const auto &source : m_sources) {
            if (m_stop)
                return;
            reason = source->busyReason();
            if (!reason.isEmpty())
                break;
        }
        const std::lock_guard lock(m_mutex);
        // An empty reason is stored as well, replacing an earlier busy answer.
        m_answer = reason;
        m_answerAskedAt = askedAt;
        m_answered = true;
    }
}

std::unique_ptr<IBusy> CreateDesktopBusy()
{
    // The active window's state is a quick question to the X server, through Qt's own
    // connection: asked on the user-interface thread, when the schedule asks. The others
    // can take their time-outs, and are asked in the background one tick ahead.
    std::vector<std::unique_ptr<IBusy>> slow;
    slow.push_back(std::make_unique<NotificationsInhibited>(QDBusConnection::sessionBus()));
    slow.push_back(std::make_unique<CameraInUse>());
    slow.push_back(std::make_unique<MicrophoneInUse>());
    std::vector<std::unique_ptr<IBusy>> sources;
    // First in the list, so a fullscreen window is reported before any background answer.
    sources.push_back(std::make_unique<FullscreenWindow>());
    sources.push_back(std::make_unique<BusyInBackground>(std::move(slow)));
    return std::make_unique<AnyBusy>(std::move(sources));
}
