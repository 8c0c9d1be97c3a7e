#include "app/programlocation.h"

#include "content/convertdat.h"

#include <QDir>
#include <QFileInfo>

ProgramLocation LocateProgram(const QString &binaryDir, const QString &packageDir)
{
    const QDir beside(binaryDir);
    const bool filesBeside = QFileInfo::exists(beside.filePath(HELPER_LIBRARY)) ||
                             QFileInfo::exists(beside.filePath(QStringLiteral("KINETRA.DAT")));
    if (!filesBeside && !packageDir.isEmpty()) {
        const QFileInfo package(beside.filePath(packageDir));
        if (package.isDir())
            return {QDir::cleanPath(package.absoluteFilePath()), true};
    }
    return {binaryDir, false};
}
