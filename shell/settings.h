// The settings record, the record table and the two files behind them.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

using Flag = int16_t; // true = -1, false = 0; any non-zero value is true
constexpr Flag FlagTrue = -1;
constexpr Flag FlagFalse = 0;

struct SettingsRecord
{
    int16_t Interval = 30;
    int16_t NumStretches = 3;
    int16_t CurrentStretch = 1;
    Flag Sound = FlagTrue;
    Flag Warning = FlagTrue;
    Flag WarningSound = FlagTrue;

    friend bool operator==(const SettingsRecord &, const SettingsRecord &) = default;
};

inline constexpr int RecordSize = 64;
inline constexpr int RecordsRead = 64;    // at most this many records are read
inline constexpr int RecordsWritten = 26; // records 0 to 25 are written

inline SettingsRecord gSettings;
// Records of "KINETRA.DAT"; a loaded record keeps all 64 characters, padding
// included (one character per byte, Latin-1).
inline std::array<QString, 65> DataRecords;

inline const QString RECORD_FILE = QStringLiteral("KINETRA.DAT");

// Where "KINETRA.DAT" is read: the write directory's copy when there is one, else the program's.
QString RecordFileReadPath();
QString RecordFileWritePath();

void LoadSettings();
// Writes the INI keys and rewrites "KINETRA.DAT"; throws KinetraError naming the file and the reason.
void SaveSettings(const SettingsRecord &settings);

// The record file's format, shared with the authoring tool.
std::array<QString, 65> ReadRecordFile(const QString &path, int *count = nullptr);
void WriteRecordFile(const QString &path, const std::array<QString, 65> &records);
