/*
 * Works out where the program's files are and where it may write, then puts the result in the
 * shared globals. LocateProgram() finds the directory and whether it is a packaged one, PathsFor()
 * derives the write directory from both, and UsePaths() publishes them.
 */
#include "app/programlocation.h"

#include "content/convertdat.h"
#include "shell/globals.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>

ProgramLocation LocateProgram(const QString &binaryDir, const QString &packageDir)
{
    const QDir beside(binaryDir);
    const bool filesBeside = QFileInfo::exists(beside.filePath(HELPER_LIBRARY)) ||
                             QFileInfo::exists(beside.filePath(QStringLiteral("KINETRA.DAT")));
    // Program files beside the binary win over the package directory. A relative packageDir counts
    // from the binary's: /usr/bin with ../share/kinetra gives /usr/share/kinetra.
    if (!filesBeside && !packageDir.isEmpty()) {
        const QFileInfo package(beside.filePath(packageDir));
        if (package.isDir())
            return {QDir::cleanPath(package.absoluteFilePath()), true};
    }
    return {binaryDir, false};
}

QString WriteDirFor(const QString &programDir, bool packaged)
{
    const QFileInfo info(programDir);
    // A packaged copy never writes beside its files, even where permissions would allow it.
    if (!packaged && info.isDir() && access(QFile::encodeName(programDir).constData(), W_OK) == 0)
        return programDir;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("kinetra"));
}

QString ChooseWriteDir(const QString &programDir, bool packaged)
{
    QString dir = WriteDirFor(programDir, packaged);
    // Only the per-user directory is created; WriteDirFor() itself just names it.
    if (dir != programDir)
        QDir().mkpath(dir);
    return dir;
}

ProgramPaths PathsFor(const ProgramLocation &location)
{
    return {location.dir, location.packaged, WriteDirFor(location.dir, location.packaged),
            QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                .filePath(QStringLiteral("kinetra"))};
}

ProgramPaths ThisProgramsPaths()
{
    return PathsFor(LocateProgram(QCoreApplication::applicationDirPath()));
}

void UsePaths(const ProgramPaths &paths)
{
    ProgramDir = paths.programDir;
    WriteDir = paths.writeDir;
    UserDataDir = paths.userDataDir;
}
