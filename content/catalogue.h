// The catalogue of exercises, built once at start-up from the exercise files in
// the program directory and the user's own in the per-user data directory.
#pragma once

#include "content/stretchfile.h"

#include <array>

inline constexpr int MaxStretches = 20;
inline constexpr int FileNameLength = 144;

// Index 1 to 20; entry 0 is not used.
inline std::array<StretchRecord, MaxStretches + 1> Stretches;

// Every entry blank (blank-padded texts) and 0.
void ClearStretches();

// Clears the catalogue and fills entry i from the exercise file StretchFilePath(i);
// returns how many of those files exist. Only the head of a file is read; a short
// file leaves the fields it does not reach blank or 0. Throws KinetraError when a
// file that exists cannot be read.
int LoadStretchList();

// The entry can be shown: its Playback is not 0 and its file exists.
bool StretchAvailable(int index);

// Path of the exercise file with that number: "KINTRAnn.DAT" of the user's own in
// UserDataDir, its name in any letter case, else "KINTRAnn.DAT" in the program directory.
QString StretchFilePath(int index);

// The title and the instructions of entry index as a person reads them, trailing blanks
// removed: a bundled exercise's translation once one is installed (context "Exercise",
// the stored text as the source, "KINTRAnn title" or "KINTRAnn instructions" to tell
// them apart); a text with no translation, a user's own, shows as it is stored.
QString ShownTitle(int index);
QString ShownInstructions(int index);
