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
