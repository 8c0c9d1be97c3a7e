// The bundled exercises' texts for the translators: a C++ file lupdate reads.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

struct ExerciseStrings
{
    QString number;            // the slot, two digits: "02"
    QString title;             // as the exercise file stores it, trailing blanks removed
    QString instructions;      // the same
    double readingSeconds = 0; // the time the text is read in (the position time less
                               // the 2 s to get into position); 0 when the source has none
};

// The texts of the source as `kinetra-pack build` writes them into the exercise
// file: encoded into its head and read back.
ExerciseStrings StringsOf(const QString &number, const QByteArray &sourceText, const QString &fileName);

// A C++ file of QT_TRANSLATE_NOOP3("Exercise", text, "KINTRAnn title") and
// "... instructions" for every exercise, each with a translator comment giving
// its reading time ("Reading time: 10.5 s").
QByteArray ExerciseStringsFile(const QList<ExerciseStrings> &exercises);

// text as a C++ string literal (UTF-8, with its quotes).
QByteArray CppLiteral(const QString &text);
