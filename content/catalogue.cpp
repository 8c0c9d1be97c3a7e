/*
 * Fills the Stretches table from numbered exercise files and answers questions about its entries.
 * For each number a file in the user's directory wins over the one in the program directory.
 * LoadStretchList stores the chosen path and the decoded head of each file, and StretchAvailable,
 * ShownTitle and ShownInstructions work from that table, so it must run before them.
 * StretchFilePath ignores the table and searches the directories again, so its answer can differ
 * from the stored path if files changed after loading.
 */
#include "content/catalogue.h"

#include "shell/error.h"
#include "shell/globals.h"
#include "shell/qpro.h"
#include "shell/routines.h"
#include "shell/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {
using StretchFiles = std::array<QString, MaxStretches + 1>;

// The number of an exercise file name "KINTRAnn.DAT" in any letter case, else 0.
// Only ASCII letters fold: Unicode folding would take the Kelvin sign for a "k".
int stretchNumber(const QString &name)
{
    // Six letters, two digits and four characters of extension make 12; this also keeps the
    // indexing at 6 and 7 below within bounds.
    if (name.size() != 12)
        return 0;
    QByteArray ascii;
    for (const QChar c : name) {
        if (c.unicode() > 127)
            return 0;
        ascii += char(c.unicode());
    }
    ascii = ascii.toUpper();
    if (!ascii.startsWith("KINTRA") || !ascii.endsWith(".DAT"))
        return 0;
    const char tens = ascii[6], units = ascii[7];
    if (tens < '0' || tens > '9' || units < '0' || units > '9')
        return 0;
    // "kintra07.dat" gives 0 * 10 + 7 = 7. "KINTRA00.DAT" gives 0 and "KINTRA21.DAT" is above
    // MaxStretches, so both count as no exercise.
    const int number = (tens - '0') * 10 + (units - '0');
    return number <= MaxStretches ? number : 0;
}

// The user's own exercise files by number. Of two names that differ only in letter
// case, the first in byte order wins, so the choice does not depend on the file system.
StretchFiles userStretchFiles()
{
    StretchFiles found;
    // A QDir made from an empty path means the working directory, whose files must not be taken
    // for the user's own.
    if (UserDataDir.isEmpty())
        return found;
    const QDir dir(UserDataDir);
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const int number = stretchNumber(name);
        const QString path = dir.filePath(name);
        // The isEmpty test keeps the first match: "KINTRA05.DAT" sorts before "kintra05.dat", so
        // the later name is passed over.
        if (number > 0 && found[size_t(number)].isEmpty() && Exist(path))
            found[size_t(number)] = path;
    }
    return found;
}

QString programStretchFile(int index)
{
    QString dir = ProgramDir;
    if (!dir.isEmpty() && !dir.endsWith(u'/'))
        dir += u'/';
    return dir + QStringLiteral("KINTRA") + TwoDigits(int16_t(index)) + QStringLiteral(".DAT");
}
} // namespace

void ClearStretches()
{
    for (StretchRecord &entry : Stretches) {
        entry.FileName = Padded(QString(), FileNameLength);
        entry.Title = Padded(QString(), TitleLength);
        entry.Instructions = Padded(QString(), InstructionsLength);
        entry.Playback = 0;
        entry.ShowSeconds = 0;
    }
}

QString StretchFilePath(int index)
{
    if (index >= 1 && index <= MaxStretches) {
        QString own = userStretchFiles()[size_t(index)];
        if (!own.isEmpty())
            return own;
    }
    return programStretchFile(index);
}

int LoadStretchList()
{
    ClearStretches();
    int count = 0;
    // One directory listing serves all the numbers; calling StretchFilePath in the loop would
    // repeat it for each.
    const StretchFiles own = userStretchFiles();
    for (int i = 1; i <= MaxStretches; ++i) {
        const QString path = own[size_t(i)].isEmpty() ? programStretchFile(i) : own[size_t(i)];
        if (!Exist(path))
            continue;
        // Counted before the file is opened, so an entry whose Playback turns out to be 0 counts
        // too. If a throw follows, lower entries stay filled and the rest stay blank.
        ++count;

        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw KinetraError(
                QCoreApplication::translate("Catalogue", "Cannot read the exercise file %1: %2")
                    .arg(path, file.errorString()));
        const QByteArray head = file.read(HeadLength);
        // A short read is not an error by itself, so the file's error state is what tells a failed
        // read from a short file.
        if (file.error() != QFileDevice::NoError)
            throw KinetraError(
                QCoreApplication::translate("Catalogue", "Cannot read the exercise file %1: %2")
                    .arg(path, file.errorString()));

        StretchRecord entry = DecodeStretchHead(head);
        // Padded but never cut: a cut path would name no file and hide the exercise.
        entry.FileName = path.leftJustified(FileNameLength, u' ');
        Stretches[i] = entry;
    }
    return count;
}

bool StretchAvailable(int index)
{
    if (index < 1 || index > MaxStretches)
        return false;
    const StretchRecord &entry = Stretches[size_t(index)];
    // The disk is asked again, so an exercise whose file vanished after loading is no longer
    // offered.
    return entry.Playback != 0 && Exist(Stripped(entry.FileName));
}

namespace {
QString ShownText(int index, const QString &stored, const char *part)
{
    QString text = Stripped(stored);
    if (!Translated() || text.isEmpty())
        return text;
    // Held in a local variable because translate takes a bare pointer, which must stay valid
    // during the call.
    const QByteArray which =
        QStringLiteral("KINTRA%1 %2").arg(TwoDigits(int16_t(index)), QLatin1String(part)).toUtf8();
    return QCoreApplication::translate("Exercise", text.toUtf8().constData(), which.constData());
}
} // namespace

QString ShownTitle(int index)
{
    return index >= 1 && index <= MaxStretches ? ShownText(index, Stretches[size_t(index)].Title, "title")
                                               : QString();
}

QString ShownInstructions(int index)
{
    return index >= 1 && index <= MaxStretches
               ? ShownText(index, Stretches[size_t(index)].Instructions, "instructions")
               : QString();
}
