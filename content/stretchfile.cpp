/*
 * Converts the fixed-size head of an exercise file to a StretchRecord and back. Both ways run the
 * texts through Encrypt2 with the same DATA_KEY, in opposite order: encoding pads and then
 * enciphers the full field, decoding deciphers what is there and then pads.
 */
#include "content/stretchfile.h"
#include <QCoreApplication>

#include "shell/error.h"
#include "shell/globals.h"
#include "shell/qpro.h"
#include "shell/translation.h"

namespace {
QString decodeText(const QByteArray &head, int offset, int length)
{
    // mid() returns fewer bytes, or none, past the end. A 100-byte head gives the full title, 36
    // characters of instructions and 988 blanks.
    QByteArray bytes = head.mid(offset, length);
    // Only the bytes present are deciphered; the rest of the field stays blank.
    Encrypt2(bytes, DATA_KEY);
    return Padded(QString::fromLatin1(bytes), length);
}

QByteArray encodeText(const QString &text, int length, const char *what)
{
    // Checked before Padded(), which would cut the text silently.
    if (text.size() > length)
        throw KinetraError(
            QCoreApplication::translate("StretchFile", "The %1 has %2 characters; at most %3 fit.")
                .arg(QCoreApplication::translate("StretchFile", what), ShownNumber(text.size()),
                     ShownNumber(length)));
    for (const QChar c : text)
        if (c.unicode() > 0xff)
            throw KinetraError(
                QCoreApplication::translate("StretchFile",
                                            "The %1 holds the character \"%2\", which the file cannot store.")
                    .arg(QCoreApplication::translate("StretchFile", what), QString(c)));
    QByteArray bytes = Padded(text, length).toLatin1();
    Encrypt2(bytes, DATA_KEY);
    return bytes;
}
} // namespace

QString Padded(const QString &text, int length)
{
    return text.left(length).leftJustified(length, u' ');
}

QString Stripped(const QString &text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ')
        --n;
    return text.left(n);
}

StretchRecord DecodeStretchHead(const QByteArray &head)
{
    // FileName stays empty here; the head does not hold it.
    StretchRecord r;
    r.Title = decodeText(head, 0, TitleLength);
    r.Instructions = decodeText(head, TitleLength, InstructionsLength);
    // Bytes a short file does not reach read as 0.
    r.Playback = CVI(head.mid(PlaybackOffset, 2));
    r.ShowSeconds = CVS(head.mid(ShowSecondsOffset, 4));
    return r;
}

QByteArray EncodeStretchHead(const QString &title, const QString &instructions, int16_t playback,
                             float showSeconds)
{
    // The parts must be joined in the order of the offsets: 64 + 1024 + 2 + 4 = 1094 bytes.
    QByteArray head = encodeText(title, TitleLength, QT_TRANSLATE_NOOP("StretchFile", "title"));
    head += encodeText(instructions, InstructionsLength, QT_TRANSLATE_NOOP("StretchFile", "instructions"));
    head += MKI(playback);
    head += MKS(showSeconds);
    return head;
}
