/*
 * Loads the helper library on demand and passes exercise files to its CONVERTDAT routine, which
 * hands back the path of its temporary file in a blank-filled buffer. Extraction rests on the
 * conversion call and that on the binding, whose library handle and function pointer are the state
 * kept between calls. The rest concerns the directory for those files: naming it, putting into
 * words why it cannot be used, and deleting leftovers in it. That part never touches the library,
 * so it works before or without a successful load.
 */
#include "content/convertdat.h"

#include "content/stretchfile.h"
#include "helperdll/kinetra.h"
#include "shell/error.h"
#include "shell/globals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QPair>
#include <QVector>
#include <sys/stat.h>
#include <unistd.h>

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
    // applicationDirPath() needs an application object; without one the search starts at
    // ProgramDir.
    if (QCoreApplication::instance())
        candidates << QCoreApplication::applicationDirPath() + u'/' + HELPER_LIBRARY;
    // An installed program keeps the library with its other files in the package directory.
    if (!ProgramDir.isEmpty())
        candidates << QDir(ProgramDir).filePath(HELPER_LIBRARY);
    // Both directories may be the same; a library that fails to load there is then tried and
    // reported once.
    candidates.removeDuplicates();
    candidates << HELPER_LIBRARY; // the library search path

    for (const QString &candidate : std::as_const(candidates)) {
        // A missing file is skipped without an entry in tried. The bare name has no slash, so it
        // goes straight to the system loader.
        if (candidate.contains(u'/') && !QFile::exists(candidate))
            continue;
        helperLibrary.setFileName(candidate);
        if (!helperLibrary.load()) {
            tried << helperLibrary.errorString();
            continue;
        }
        auto function = reinterpret_cast<ConvertDatFunction>(helperLibrary.resolve("CONVERTDAT"));
        // A library that loads but lacks the routine ends the search at once; later candidates are
        // not tried. Its file name is taken before unload() for the message, and boundConvertDat
        // stays null.
        if (!function) {
            const QString where = helperLibrary.fileName();
            helperLibrary.unload();
            throw KinetraError(QCoreApplication::translate(
                                   "ConvertDat", "The helper library %1 (%2) has no routine CONVERTDAT.")
                                   .arg(HELPER_LIBRARY, where));
        }
        boundConvertDat = function;
        return boundConvertDat;
    }
    QString message = QCoreApplication::translate(
                          "ConvertDat", "The helper library %1 was not found beside the program or on "
                                        "the library search path.")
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
    // data() detaches the array, so the library writes into the caller's own bytes and not into a
    // copy shared with another QByteArray.
    return convert(path.constData(), buffer.data(), start);
}

QString ExtractAnimation(const QString &exerciseFile)
{
    QByteArray buffer(KINETRA_NAME_BUFFER_SIZE, ' ');
    // The start is 1-based: 1095 is the first byte after the 1094-byte head.
    ConvertDAT(exerciseFile, buffer, AnimationPosition);
    // The name ends at the library's NUL; the blanks after it are the caller's.
    const qsizetype end = buffer.indexOf('\0');
    // With a NUL, blanks before it belong to the name. Without one the trailing blanks are cut, so
    // a buffer the library left untouched gives an empty path.
    QByteArray name = end < 0 ? buffer : buffer.left(end);
    if (end < 0)
        while (name.endsWith(' '))
            name.chop(1);
    return QFile::decodeName(name);
}

QString HelperTempDir()
{
    const QString dir = qEnvironmentVariable("TMPDIR");
    // An empty TMPDIR counts as unset. Cleaning turns "/var/tmp/" into "/var/tmp".
    return dir.isEmpty() ? QStringLiteral("/tmp") : QDir::cleanPath(dir);
}

QString TempDirProblem(const QString &dir)
{
    // The checks run from existence to kind to access, and the first that fails gives the message.
    // QFileInfo follows links, so a link to a directory passes as one.
    const QFileInfo info(dir);
    if (!info.exists())
        return QCoreApplication::translate(
                   "ConvertDat", "The temporary directory %1 does not exist, so no animation can be "
                                 "shown. Set TMPDIR to a directory you can write to.")
            .arg(QDir::toNativeSeparators(dir));
    if (!info.isDir())
        return QCoreApplication::translate(
                   "ConvertDat", "The temporary directory %1 is not a directory, so no animation can be "
                                 "shown. Set TMPDIR to a directory you can write to.")
            .arg(QDir::toNativeSeparators(dir));
    // The helper library creates its file there: that needs write and search access.
    if (::access(QFile::encodeName(dir).constData(), W_OK | X_OK) != 0)
        return QCoreApplication::translate(
                   "ConvertDat", "The temporary directory %1 cannot be written, so no animation can be "
                                 "shown. Set TMPDIR to a directory you can write to.")
            .arg(QDir::toNativeSeparators(dir));
    return QString();
}

namespace {
// The length is 3 + 6 + 4 = 13, as in "KNTa1B2c3.tmp", with the six free places at indexes 3 to 8.
// The size test comes first, so at(i) stays in range.
bool HasHelperNameForm(const QString &name)
{
    // mkstemps fills the six places with ASCII letters and digits.
    if (name.size() != 13 || !name.startsWith(u"KNT") || !name.endsWith(u".tmp"))
        return false;
    for (qsizetype i = 3; i < 9; ++i) {
        const char16_t c = name.at(i).unicode();
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')))
            return false;
    }
    return true;
}
} // namespace

QStringList RemoveStaleAnimationFiles(const QString &dir, const QStringList &keep)
{
    // The files to keep by identity, however their paths are spelt.
    QVector<QPair<dev_t, ino_t>> kept;
    // A path that is empty or cannot be examined adds nothing to the list.
    for (const QString &path : keep) {
        struct stat info;
        if (!path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &info) == 0)
            kept.append({info.st_dev, info.st_ino});
    }
    QStringList removed;
    // An empty path would be the working directory.
    if (dir.isEmpty())
        return removed;
    const QDir temp(dir);
    // The wildcard is a coarse first pass: it ignores case and lets any length through, so the
    // exact name test in the loop is still needed.
    const QStringList names = temp.entryList(
        {QStringLiteral("KNT*.tmp")}, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (!HasHelperNameForm(name))
            continue;
        const QString path = temp.filePath(name);
        const QByteArray native = QFile::encodeName(path);
        struct stat info;
        // lstat: a link is judged as itself, never by what it points at.
        if (::lstat(native.constData(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
            continue;
        if (kept.contains(QPair<dev_t, ino_t>(info.st_dev, info.st_ino)))
            continue;
        // A file that cannot be deleted is passed over and left out of the result; the loop goes
        // on with the next.
        if (::unlink(native.constData()) == 0)
            removed << path;
    }
    return removed;
}
