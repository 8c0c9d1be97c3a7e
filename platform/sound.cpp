#include "platform/sound.h"

#include "platform/x11.h"

#include <QByteArray>
#include <QHash>
#include <canberra.h>
#include <dlfcn.h>

QString SoundThemeName(const QString &systemSound)
{
    static const QHash<QString, QString> names{
        {QStringLiteral("systemhand"), QStringLiteral("dialog-error")},
        {QStringLiteral("systemasterisk"), QStringLiteral("dialog-information")},
        {QStringLiteral("systemexclamation"), QStringLiteral("dialog-warning")},
        {QStringLiteral("systemquestion"), QStringLiteral("dialog-question")},
        {QStringLiteral("systemdefault"), QStringLiteral("bell")},
    };
    return names.value(systemSound.toLower(), systemSound);
}

namespace {
// The sound libraries are loaded when a sound is first asked for, not at start-up:
// most of a run is waiting, and they bring a dozen libraries of their own.
template <typename Function> Function *resolve(const char *library, const char *symbol)
{
    void *handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    return handle ? reinterpret_cast<Function *>(dlsym(handle, symbol)) : nullptr;
}

using CardNext = int(int *);
using ContextCreate = int(ca_context **);
using ContextDestroy = int(ca_context *);
using ContextPlay = int(ca_context *, uint32_t, ...);
using ContextPlaying = int(ca_context *, uint32_t, int *);

// Every sound is played under one id, so that one question tells whether any still plays.
constexpr uint32_t SoundId = 0;

class DesktopSound final : public ISound
{
public:
    ~DesktopSound() override
    {
        // Destroying the context waits until every sound has played out: ALSA drains the
        // rest of it, and the program would linger for that long after its last window
        // closed. The services live until exit, so a sound still playing is cut off
        // instead; its thread ends with the process.
        int playing = 0;
        if (m_context && m_playing && m_playing(m_context, SoundId, &playing) == CA_SUCCESS && playing)
            return;
        if (m_context && m_destroy)
            m_destroy(m_context);
    }

    int outputDevices() const override
    {
        static CardNext *const cardNext = resolve<CardNext>("libasound.so.2", "snd_card_next");
        if (!cardNext)
            return 0;
        int count = 0;
        int card = -1;
        while (cardNext(&card) == 0 && card >= 0)
            ++count;
        return count;
    }

    // libcanberra plays in its own thread; ca_context_play returns at once.
    void play(const QString &nameOrFile) override
    {
        if (!m_context) {
            auto *create = resolve<ContextCreate>("libcanberra.so.0", "ca_context_create");
            m_play = resolve<ContextPlay>("libcanberra.so.0", "ca_context_play");
            m_destroy = resolve<ContextDestroy>("libcanberra.so.0", "ca_context_destroy");
            m_playing = resolve<ContextPlaying>("libcanberra.so.0", "ca_context_playing");
            if (!create || !m_play || !m_destroy || create(&m_context) != CA_SUCCESS) {
                m_context = nullptr;
                return;
            }
        }
        if (nameOrFile.toLower().contains(u".wav")) {
            const QByteArray file = nameOrFile.toLocal8Bit();
            m_play(m_context, SoundId, CA_PROP_MEDIA_FILENAME, file.constData(), nullptr);
        } else {
            const QByteArray id = SoundThemeName(nameOrFile).toUtf8();
            m_play(m_context, SoundId, CA_PROP_EVENT_ID, id.constData(), nullptr);
        }
    }

    void beep() override { X11Bell(); }

private:
    ca_context *m_context = nullptr;
    ContextPlay *m_play = nullptr;
    ContextDestroy *m_destroy = nullptr;
    ContextPlaying *m_playing = nullptr;
};
} // namespace

std::unique_ptr<ISound> CreateDesktopSound()
{
    return std::make_unique<DesktopSound>();
}
