#include "content/catalogue.h"

#include "shell/error.h"
#include "shell/globals.h"
#include "shell/qpro.h"
#include "shell/routines.h"

#include <QFile>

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
    QString dir = ProgramDir;
    if (!dir.isEmpty() && !dir.endsWith(u'/'))
        dir += u'/';
    return dir + QStringLiteral("KINTRA") + TwoDigits(int16_t(index)) + QStringLiteral(".DAT");
}

int LoadStretchList()
{
    ClearStretches();
    int count = 0;
    for (int i = 1; i <= MaxStretches; ++i) {
        const QString path = StretchFilePath(i);
        if (!Exist(path))
            continue;
        ++count;

        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw KinetraError(
                QStringLiteral("Cannot read the exercise file %1: %2").arg(path, file.errorString()));
        const QByteArray head = file.read(HeadLength);
        if (file.error() != QFileDevice::NoError)
            throw KinetraError(
                QStringLiteral("Cannot read the exercise file %1: %2").arg(path, file.errorString()));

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
    return entry.Playback != 0 && Exist(Stripped(entry.FileName));
}
