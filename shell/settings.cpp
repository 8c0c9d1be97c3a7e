#include "shell/settings.h"

#include "shell/atomicfile.h"
#include "shell/error.h"
#include "shell/globals.h"
#include "shell/inifile.h"
#include "shell/numbers.h"
#include "shell/qpro.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {
const QString Setup = QStringLiteral("Setup");

Flag readFlag(const IniFile &ini, const QString &key)
{
    // Only the first three characters of the value count.
    const QString v = ini.value(Setup, key).value_or(QStringLiteral("Yes")).left(3).toUpper();
    return v == u"YES" ? FlagTrue : FlagFalse;
}

// A number beyond 16 bits is clamped, as the forms clamp a typed one.
int16_t readNumber(const IniFile &ini, const QString &key, int16_t defaultValue)
{
    const auto v = ini.value(Setup, key);
    return v ? IniInt16(*v) : defaultValue;
}

QString yesNo(Flag f)
{
    return f != 0 ? QStringLiteral("Yes") : QStringLiteral("No");
}

void applyOverride(const QString &record, int16_t &field)
{
    const double v = Val(record);
    if (v > 0) {
        if (const auto fits = RoundToInt16(v))
            field = *fits;
    }
}

QString RecordFileWhat()
{
    return QCoreApplication::translate("Settings", "record file",
                                       "named in \"Could not write the record file <path>\"");
}

QByteArray recordFileContents(const std::array<QString, 65> &records)
{
    QByteArray out;
    out.reserve(RecordsWritten * RecordSize);
    for (int i = 0; i < RecordsWritten; ++i) {
        QByteArray record = records[i].left(RecordSize).toLatin1();
        record.append(QByteArray(RecordSize - record.size(), ' '));
        Encrypt2(record, DATA_KEY);
        out += record;
    }
    return out;
}
} // namespace

QString RecordFileWritePath()
{
    return QDir(WriteDir.isEmpty() ? ProgramDir : WriteDir).filePath(RECORD_FILE);
}

QString RecordFileReadPath()
{
    const QString written = RecordFileWritePath();
    return Exist(written) ? written : QDir(ProgramDir).filePath(RECORD_FILE);
}

std::array<QString, 65> ReadRecordFile(const QString &path, int *count)
{
    std::array<QString, 65> records;
    int n = 0;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) {
        n = static_cast<int>(std::min<qint64>(f.size() / RecordSize, RecordsRead));
        for (int i = 0; i < n; ++i) {
            QByteArray record = f.read(RecordSize);
            if (record.size() != RecordSize) {
                records[i] = QString(RecordSize, u' ');
                break;
            }
            Encrypt2(record, DATA_KEY);
            records[i] = QString::fromLatin1(record);
        }
    }
    if (count)
        *count = n;
    return records;
}

void WriteRecordFile(const QString &path, const std::array<QString, 65> &records)
{
    WriteFileAtomically(path, recordFileContents(records), RecordFileWhat());
}

void LoadSettings()
{
    const IniFile ini = IniFile::load(IniPath);
    gSettings.Interval = readNumber(ini, QStringLiteral("Interval"), 30);
    gSettings.NumStretches = readNumber(ini, QStringLiteral("NumStretches"), 3);
    gSettings.CurrentStretch = readNumber(ini, QStringLiteral("CurrentStretch"), 1);
    gSettings.Sound = readFlag(ini, QStringLiteral("Sound"));
    gSettings.Warning = readFlag(ini, QStringLiteral("Warning"));
    // The saved choice of "Enable sound when time to stretch" is kept; Warning, which
    // no control shows, stays off whatever the file says.
    gSettings.WarningSound = readFlag(ini, QStringLiteral("WarningSound"));
    gSettings.Warning = FlagFalse;

    const QString path = RecordFileReadPath();
    if (!Exist(path))
        return;
    int n = 0;
    const auto records = ReadRecordFile(path, &n);
    for (int i = 0; i < n; ++i)
        DataRecords[i] = records[i];
    if (n - 1 >= 13)
        applyOverride(DataRecords[13], gSettings.Interval);
    if (n - 1 >= 22)
        applyOverride(DataRecords[22], gSettings.NumStretches);
}

void SaveSettings(const SettingsRecord &settings)
{
    bool readable = true;
    IniFile ini = IniFile::load(IniPath, &readable);
    // Never replace a file whose other contents could not be read.
    if (!readable)
        throw KinetraError(
            QCoreApplication::translate("Settings", "Could not read the settings file %1").arg(IniPath));
    ini.setValue(Setup, QStringLiteral("Interval"), QString::number(settings.Interval));
    ini.setValue(Setup, QStringLiteral("NumStretches"), QString::number(settings.NumStretches));
    ini.setValue(Setup, QStringLiteral("CurrentStretch"), QString::number(settings.CurrentStretch));
    ini.setValue(Setup, QStringLiteral("Sound"), yesNo(settings.Sound));
    ini.setValue(Setup, QStringLiteral("Warning"), yesNo(settings.Warning));
    ini.setValue(Setup, QStringLiteral("WarningSound"), yesNo(settings.WarningSound));
    // The new record file is written out before the settings file is replaced, so a save
    // that fails in either write leaves both files as they were. Only the record file's
    // rename comes after the settings file is replaced: should it fail, the new settings
    // file stands beside the old record file.
    AtomicFile records(RecordFileWritePath(), RecordFileWhat());
    records.write(recordFileContents(DataRecords));
    ini.save(IniPath);
    records.commit();
}
