/*
 * Keeps a flag and a language name for the whole process and picks file names and number forms by
 * them. The name counts only while the flag is set, so the two setters may be called in either
 * order. The column functions use neither and measure text code point by code point.
 */
#include "shell/translation.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <climits>

namespace {
bool gTranslated = false;
QString &translatedLanguage()
{
    static QString language;
    return language;
}
} // namespace

QString TranslatedLanguage()
{
    return gTranslated ? translatedLanguage() : QString();
}

void SetTranslatedLanguage(const QString &language)
{
    translatedLanguage() = language;
}

bool Translated()
{
    return gTranslated;
}

void SetTranslated(bool translated)
{
    gTranslated = translated;
}

QString TranslatedFile(const QString &path)
{
    const QString language = TranslatedLanguage();
    if (language.isEmpty())
        return path;
    const QFileInfo english(path);
    // completeBaseName() keeps all but the last suffix: "a.b.HLP" becomes "a.b_de.HLP".
    const QString own =
        english.dir().filePath(english.completeBaseName() + u'_' + language + u'.' + english.suffix());
    return QFileInfo(own).isFile() ? own : path;
}

QString ShownNumber(qint64 n)
{
    return gTranslated ? QLocale().toString(n) : QString::number(n);
}

int PluralCount(qint64 n)
{
    // 3000000000 becomes 2147483647 instead of wrapping to a negative number.
    return n > INT_MAX ? INT_MAX : n < INT_MIN ? INT_MIN : int(n);
}

namespace {
bool wide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF && c != 0x303F) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}
} // namespace

int TerminalColumns(const QString &text)
{
    int columns = 0;
    // UCS-4 makes a surrogate pair one character, so it is not counted twice.
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing ||
            category == QChar::Other_Format)
            continue;
        columns += wide(c) ? 2 : 1;
    }
    return columns;
}

QString PaddedToColumns(const QString &text, int columns)
{
    // A text already wider than `columns` comes back uncut.
    return text + QString(std::max(0, columns - TerminalColumns(text)), u' ');
}
