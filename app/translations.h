// The user's language: the translation of the program's own texts and Qt's.
#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

// Whether the user reads a language other than English, as Qt reads the environment
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG): false for English and for the C locale
// (LC_ALL, LC_MESSAGES or LANG C or POSIX, whatever LANGUAGE says, as gettext does).
// Reads no file.
bool OtherLanguageWanted();

// The translation file for the languages in the order the user reads them (Qt's
// uiLanguages form: "pt-BR", "zh-Hans-CN", "de"): translationsDir/kinetra_xx.qm of
// the first language that has one, the language's full name tried before its
// shorter ones ("pt_BR", then "pt"); nothing once English comes first, or when no
// language has one. Only asks whether the files exist; opens none.
QString TranslationFileFor(const QStringList &languages, const QString &translationsDir);

// Where the translations are for a program whose own files are in programDir.
QString TranslationsDir(const QString &programDir);

// Installs the translation of the program's texts (kinetra_xx.qm in programDir's
// translations/) and Qt's own (qtbase_xx.qm of Qt's translations directory) into
// the application object, which must exist, and sets Translated(). The files are
// read once; a later application object (the command line's, then the windows')
// gets the same. In English and the C locale it opens no file at all and returns
// false; also false when the user's languages have no translation here.
bool InstallTranslations(const QString &programDir);

// The layout direction the installed translation asks for (its QT_LAYOUT_DIRECTION
// message: "RTL" for Arabic); left to right without one.
Qt::LayoutDirection TranslatedLayoutDirection();
