// Where the program's own files are: beside the program (a build tree, an
// unpacked copy) or in the package directory of an installed program.
#pragma once

#include <QString>

struct ProgramLocation
{
    QString dir;           // the program directory: exercise files, pictures, help, helper library
    bool packaged = false; // the installed package directory, which belongs to the system
};

// binaryDir is the directory of the program file. packageDir is the package
// directory relative to it, as installed; it is used only when it exists and
// binaryDir does not hold the program's files itself.
ProgramLocation LocateProgram(const QString &binaryDir,
                              const QString &packageDir = QStringLiteral(KINETRA_PACKAGE_DIR));

// The directories one run uses: the program's own files, where "KINETRA.DAT" and
// "KINETRA.STT" are written, and where the user's own exercises are.
struct ProgramPaths
{
    QString programDir;
    bool packaged = false;
    QString writeDir;
    QString userDataDir;
};

// Where "KINETRA.DAT" and "KINETRA.STT" are written: the program directory when
// it is writable, else the per-user data directory. An installed package directory
// belongs to the system and is never written, even by a user who could.
// ChooseWriteDir creates the data directory; WriteDirFor only names it.
QString ChooseWriteDir(const QString &programDir, bool packaged = false);
QString WriteDirFor(const QString &programDir, bool packaged = false);

// The paths of a program found at location; nothing is created.
ProgramPaths PathsFor(const ProgramLocation &location);
// The paths of this very program file.
ProgramPaths ThisProgramsPaths();
// Sets ProgramDir, WriteDir and UserDataDir.
void UsePaths(const ProgramPaths &paths);
