#include "app/translations.h"

#include "shell/translation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Qt's own message for the direction a translation is written in; every .ts carries it,
// so that the Arabic one says "RTL". The comment is the one Qt looks it up with.
const struct
{
    const char *source;
    const char *comment;
} LayoutDirectionText = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left "
    "languages (such as Hebrew and Arabic) to get proper widget layout.");

bool IsEnglish(const QString &language)
{
    return language == u"C" || language == u"en" || language.startsWith(u"en-") ||
           language.startsWith(u"en_");
}

// The translators, read once, alive until the program ends.
struct Loaded
{
    bool tried = false;
    bool ok = false;
    QTranslator program;
    QTranslator qt;
    bool haveQt = false;
};

Loaded &loaded()
{
    static Loaded l;
    return l;
}

} // namespace

bool OtherLanguageWanted()
{
    const QLocale system = QLocale::system();
    // C or POSIX in LC_ALL, LC_MESSAGES or LANG: the program's own English, as gettext
    // ignores LANGUAGE then.
    if (system.language() == QLocale::C)
        return false;
    const QStringList languages = system.uiLanguages();
    return !languages.isEmpty() && !IsEnglish(languages.first());
}

QString TranslationFileFor(const QStringList &languages, const QString &translationsDir)
{
    QStringList asked;
    for (const QString &language : languages) {
        if (IsEnglish(language))
            return {};
        QStringList parts = language.split(u'-', Qt::SkipEmptyParts);
        // "zh-Hans-CN" is also "zh-CN": the script dropped.
        QList<QStringList> names;
        while (!parts.isEmpty()) {
            names.append(parts);
            if (parts.size() == 3)
                names.append({parts[0], parts[2]});
            parts.removeLast();
        }
        for (const QStringList &name : std::as_const(names)) {
            const QString code = name.join(u'_');
            if (asked.contains(code))
                continue;
            asked.append(code);
            QString file = translationsDir + QStringLiteral("/kinetra_") + code + QStringLiteral(".qm");
            if (QFileInfo(file).isFile())
                return file;
        }
    }
    return {};
}

QString TranslationsDir(const QString &programDir)
{
    return programDir + QStringLiteral("/translations");
}

bool InstallTranslations(const QString &programDir)
{
    if (!QCoreApplication::instance())
        return false;
    Loaded &l = loaded();
    if (!l.tried) {
        l.tried = true;
        if (!OtherLanguageWanted())
            return false;
        const QString file = TranslationFileFor(QLocale::system().uiLanguages(), TranslationsDir(programDir));
        if (file.isEmpty() || !l.program.load(file))
            return false;
        l.ok = true;
        // kinetra_pt_BR.qm: Qt's qtbase_pt_BR.qm, else qtbase_pt.qm.
        const QString language = QFileInfo(file).completeBaseName().mid(int(qstrlen("kinetra_")));
        l.haveQt = l.qt.load(QStringLiteral("qtbase_") + language,
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        SetTranslatedLanguage(language);
    }
    if (!l.ok)
        return false;
    QCoreApplication::installTranslator(&l.program);
    if (l.haveQt)
        QCoreApplication::installTranslator(&l.qt);
    SetTranslated(true);
    return true;
}

Qt::LayoutDirection TranslatedLayoutDirection()
{
    return QCoreApplication::translate("QGuiApplication", LayoutDirectionText.source,
                                       LayoutDirectionText.comment) == u"RTL"
               ? Qt::RightToLeft
               : Qt::LeftToRight;
}
