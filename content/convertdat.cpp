#include "content/convertdat.h"

#include "content/stretchfile.h"
#include "helperdll/kinetra.h"
#include "shell/error.h"
#include "shell/globals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>

namespace {
// Bound once for the whole run; a failed attempt is tried again at the next call.
QLibrary helperLibrary;
ConvertDatFunction boundConvertDat = nullptr;

ConvertDatFunction bindConvertDat()
{
    if (boundConvertDat)
        return boundConvertDat;

    QStringList tried;
    QStringList candidates;
    if (QCoreApplication::instance())
        candidates << QCoreApplication::applicationDirPath() + u'/' + HELPER_LIBRARY;
    // An installed program keeps the library with its other files in the package directory.
    if (!ProgramDir.isEmpty())
        candidates << QDir(ProgramDir).filePath(HELPER_LIBRARY);
    candidates.removeDuplicates();
    candidates << HELPER_LIBRARY; // the library search path

    for (const QString &candidate : std::as_const(candidates)) {
        if (candidate.contains(u'/') && !QFile::exists(candidate))
            continue;
        helperLibrary.setFileName(candidate);
        if (!helperLibrary.load()) {
            tried << helperLibrary.errorString();
            continue;
        }
        auto function = reinterpret_cast<ConvertDatFunction>(helperLibrary.resolve("CONVERTDAT"));
        if (!function) {
            const QString where = helperLibrary.fileName();
            helperLibrary.unload();
            throw KinetraError(QStringLiteral("The helper library %1 (%2) has no routine CONVERTDAT.")
                                   .arg(HELPER_LIBRARY, where));
        }
        boundConvertDat = function;
        return boundConvertDat;
    }
    QString message = QStringLiteral("The helper library %1 was not found beside the program or on the "
                                     "library search path.")
                          .arg(HELPER_LIBRARY);
    if (!tried.isEmpty())
        message += u' ' + tried.join(u' ');
    throw KinetraError(message);
}
} // namespace

int16_t ConvertDAT(const QString &source, QByteArray &buffer, int32_t start)
{
    const ConvertDatFunction convert = bindConvertDat();
    if (buffer.size() < KINETRA_NAME_BUFFER_SIZE)
        buffer.append(KINETRA_NAME_BUFFER_SIZE - buffer.size(), ' ');
    const QByteArray path = QFile::encodeName(source);
    return convert(path.constData(), buffer.data(), start);
}

QString ExtractAnimation(const QString &exerciseFile)
{
    QByteArray buffer(KINETRA_NAME_BUFFER_SIZE, ' ');
    ConvertDAT(exerciseFile, buffer, AnimationPosition);
    // The name ends at the library's NUL; the blanks after it are the caller's.
    const qsizetype end = buffer.indexOf('\0');
    QByteArray name = end < 0 ? buffer : buffer.left(end);
    if (end < 0)
        while (name.endsWith(' '))
            name.chop(1);
    return QFile::decodeName(name);
}
