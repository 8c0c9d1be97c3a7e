// Choosing the next exercise, cutting its animation out into a temporary file
// and putting it into the main window: one temporary file at a time.
#pragma once

#include "shell/services.h"

#include <QString>
#include <cstdint>

// What the animation loading puts exercises into: the main window's player and labels.
class IStretchView
{
public:
    virtual ~IStretchView() = default;
    virtual void setPlaying(bool playing) = 0;
    virtual void setAnimationFile(const QString &path) = 0;
    virtual void setPlaybackParameter(int playback) = 0;
    virtual void setTitle(const QString &title) = 0;
    virtual void setInfo(const QString &instructions) = 0;
    virtual void takeFocus() = 0;
    // The busy pointer while an exercise is being cut out; a view without one ignores it.
    virtual void setBusy(bool busy) { Q_UNUSED(busy); }
};

inline int16_t LoadedStretch = 0; // exercise whose animation is in the player; 0 = none
inline QString AniTempFile;       // the temporary file the player was last given
inline double AniStartTime = 0;   // Timer() when an exercise was last shown
// The user was told that the temporary directory cannot take an animation; told
// again only after it could once more.
inline bool TempDirReported = false;

// Makes the next available exercise in the direction (+1 or -1) current, saves
// the settings and returns its new temporary animation file; empty when no other
// exercise could be made current. Shows the view's busy pointer meanwhile (when given).
// A save that fails throws, unless saveFailure is given: then the failure's text
// is left there and the exercise is made current and cut out all the same.
// When the temporary directory cannot take the animation nothing moves on, and
// messages (when given) says so, naming the directory, once until it works again.
QString NextStretch(int16_t direction, QString *saveFailure = nullptr, IMessages *messages = nullptr,
                    IStretchView *view = nullptr);
void ShowStretch(IStretchView &view, const IClock &clock, int16_t index, const QString &path);
void ResetAnimation(IStretchView &view);
