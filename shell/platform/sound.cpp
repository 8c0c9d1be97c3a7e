/*
 * Plays desktop sounds through libcanberra and counts sound cards through ALSA. play() sends a
 * ".wav" name as a file and anything else as a theme event, translated by SoundThemeName().
 */
#include "platformservices.h"

#include "x11.h"

#include <QByteArray>
#include <QHash>
#include <alsa/asoundlib.h>
#include <canberra.h>

QString SoundThemeName(const QString &systemSound)
{
    static const QHash<QString, QString> names{
        {QStringLiteral("systemhand"), QStringLiteral("dialog-error")},
        {QStringLiteral("systemasterisk"), QStringLiteral("dialog-information")},
        {QStringLiteral("systemexclamation"), QStringLiteral("dialog-warning")},
        {QStringLiteral("systemquestion"), QStringLiteral("dialog-question")},
        {QStringLiteral("systemdefault"), QStringLiteral("bell")},
    };
    // The lookup ignores case; a name not in the table comes back exactly as given, so a theme's
    // own event id also works.
    return names.value(systemSound.toLower(), systemSound);
}

namespace {
class DesktopSound final : public ISound
{
public:
    ~DesktopSound() override
    {
        if (m_context)
            ca_context_destroy(m_context);
    }

    int outputDevices() const override
    {
        int count = 0;
        // -1 asks ALSA for the first card, and it hands back -1 after the last: cards 0 and 1 give
        // 0, 1, -1, so the count is 2.
        int card = -1;
        while (snd_card_next(&card) == 0 && card >= 0)
            ++count;
        return count;
    }

    // libcanberra plays in its own thread; ca_context_play returns at once.
    void play(const QString &nameOrFile) override
    {
        // The context is made at the first sound and then reused. After a failure it is null
        // again, so the next call tries anew.
        if (!m_context && ca_context_create(&m_context) != CA_SUCCESS) {
            m_context = nullptr;
            return;
        }
        if (nameOrFile.toLower().contains(u".wav")) {
            const QByteArray file = nameOrFile.toLocal8Bit();
            ca_context_play(m_context, 0, CA_PROP_MEDIA_FILENAME, file.constData(), nullptr);
        } else {
            const QByteArray id = SoundThemeName(nameOrFile).toUtf8();
            ca_context_play(m_context, 0, CA_PROP_EVENT_ID, id.constData(), nullptr);
        }
    }

    void beep() override { X11Bell(); }

private:
    ca_context *m_context = nullptr;
};
} // namespace

std::unique_ptr<ISound> CreateDesktopSound()
{
    return std::make_unique<DesktopSound>();
}
