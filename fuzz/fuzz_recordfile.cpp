// The record-file reader on arbitrary bytes, and the settings loaded with it.
#include "fuzzsupport.h"

#include "shell/globals.h"
#include "shell/qpro.h"
#include "shell/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    ProgramDir = WriteDir = FuzzScratchDir();
    IniPath = QDir(FuzzScratchDir()).filePath(INI_NAME);
    const QString path = RecordFileWritePath();
    WriteWholeFile(path, bytes);

    int count = -1;
    const auto records = ReadRecordFile(path, &count);
    FUZZ_CHECK(count == std::min<qsizetype>(bytes.size() / RecordSize, RecordsRead));
    for (int i = 0; i < int(records.size()); ++i) {
        if (i >= count) {
            FUZZ_CHECK(records[i].isEmpty());
            continue;
        }
        QByteArray plain = bytes.mid(qsizetype(i) * RecordSize, RecordSize);
        Encrypt2(plain, DATA_KEY);
        FUZZ_CHECK(records[i] == QString::fromLatin1(plain));
    }

    // No INI file: the defaults, and the record file's overrides where they are positive numbers that fit.
    DataRecords.fill(QString());
    gSettings = SettingsRecord();
    LoadSettings();
    FUZZ_CHECK(gSettings.Interval >= 0 && gSettings.NumStretches >= 0);
    FUZZ_CHECK(gSettings.CurrentStretch == 1);
    for (int i = 0; i < count; ++i)
        FUZZ_CHECK(DataRecords[i] == records[i]);
    return 0;
}
