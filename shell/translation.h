// Whether the program speaks another language than its own English.
#pragma once

#include <QtGlobal>

// True once a translation of the program's own texts is installed for the user's language;
// false in English and in the C locale, where no translation file is opened at all. Texts
// with a count keep their English wording in code (English needs no plural rules of a file)
// and go through tr(..., n) with %n only when this is true:
//     Translated() ? tr("in %n minutes", nullptr, n) : englishText
bool Translated();
void SetTranslated(bool translated);

class QString;
// The installed translation's language as its file names it ("de", "pt_BR", "zh_CN"),
// the form a desktop entry's localised keys take; empty in English.
QString TranslatedLanguage();
void SetTranslatedLanguage(const QString &language);
// The file of the user's language beside an English one: "KINETRA_de.HLP" for
// "KINETRA.HLP" when that exists and the program speaks German; else the English path.
QString TranslatedFile(const QString &path);

// A number a person reads: as today in English ("1234", "-5"), in the digits and grouping
// of the user's locale once a translation is installed.
QString ShownNumber(qint64 n);
// A count as the n of tr(..., n): within an int's range.
int PluralCount(qint64 n);

// How many columns of a terminal a text takes: two for each wide character (Japanese,
// Chinese, Korean, full-width forms), none for a combining mark, one for every other.
int TerminalColumns(const QString &text);
// The text followed by blanks up to `columns` terminal columns.
QString PaddedToColumns(const QString &text, int columns);
