#include "shell/translation.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QString>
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
    return n > INT_MAX ? INT_MAX : n < INT_MIN ? INT_MIN : int(n);
}
