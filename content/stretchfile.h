// The exercise file: a 1094-byte head (title, instructions, playback, showing
// time) followed by the animation, stored unchanged. Shared by the program and
// the authoring tool.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

inline constexpr int TitleLength = 64;
inline constexpr int InstructionsLength = 1024;
inline constexpr int PlaybackOffset = TitleLength + InstructionsLength; // 1088
inline constexpr int ShowSecondsOffset = PlaybackOffset + 2;            // 1090
inline constexpr int HeadLength = ShowSecondsOffset + 4;                // 1094
inline constexpr int AnimationPosition = HeadLength + 1;                // 1-based position of the animation

struct StretchRecord
{
    QString FileName;     // full path, blank-padded to 144 characters
    QString Title;        // 64 characters, blank-padded
    QString Instructions; // 1024 characters, blank-padded
    int16_t Playback = 0;
    float ShowSeconds = 0;
};

// Reads a head from the first bytes of a file. A short head leaves every field
// its bytes do not reach blank or 0; only the bytes present are deciphered.
StretchRecord DecodeStretchHead(const QByteArray &head);

// Title and instructions are blank-padded and enciphered; one character per byte
// (Latin-1). Throws KinetraError when a text is too long or not Latin-1.
QByteArray EncodeStretchHead(const QString &title, const QString &instructions, int16_t playback,
                             float showSeconds);

// Blank-padded or cut to the length.
QString Padded(const QString &text, int length);
// Without its trailing blanks.
QString Stripped(const QString &text);
