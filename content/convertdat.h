// The program's binding of the helper library libkinetra.so, and the cutting out
// of an exercise's animation through it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

inline const QString HELPER_LIBRARY = QStringLiteral("libkinetra.so");

// Calls CONVERTDAT of the helper library, which is loaded at the first call:
// beside the program file first, then on the library search path. The buffer is
// the caller's 255-byte name buffer (a shorter one is first widened with blanks).
// Throws KinetraError when the library or its routine cannot be found.
int16_t ConvertDAT(const QString &source, QByteArray &buffer, int32_t start);

// Cuts the animation of an exercise file out into a new temporary file and
// returns its path. The library's result is not examined: a failed copy leaves an
// empty file, or an empty path when no temporary file could be made.
QString ExtractAnimation(const QString &exerciseFile);

// The directory the helper library makes its files in: $TMPDIR, else /tmp. The
// same as QDir::tempPath(), which is empty when the directory does not exist.
QString HelperTempDir();

// Why the helper library could not make a temporary file in dir (it does not
// exist, is not a directory, or cannot be written); empty when it could.
QString TempDirProblem(const QString &dir);

// Removes the temporary animation files an earlier run of this user left behind
// (a crash, a kill): in dir, named as the helper library names them ("KNT", six
// letters or digits, ".tmp"), regular files (a link is not followed or removed)
// owned by this user, except those in keep. Returns the paths removed.
QStringList RemoveStaleAnimationFiles(const QString &dir, const QStringList &keep);
