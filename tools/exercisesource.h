// The plain-text source of an exercise: its texts, timing, scene and the poses
// its animation moves through.
#pragma once

#include "tools/figure.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct Keyframe
{
    QString pose;
    Pose value;
    double moveSeconds = 0; // easing into this pose from the one before
    double holdSeconds = 0; // then kept still
};

// One step of the routine the instructions ask for: holds (each with the time
// to move into and out of it) or repetitions at a pace, on one side or both.
struct RoutineStep
{
    enum Kind
    {
        Hold,
        Reps
    };
    Kind kind = Hold;
    double seconds = 0; // a hold's length, or one repetition's
    int count = 1;
    int sides = 1;
    double moveSeconds = 0; // holds only
    double totalSeconds() const { return count * sides * (seconds + moveSeconds); }
};

struct ExerciseSource
{
    QString title;
    QString instructions;
    double seconds = 30;
    int playback = 100;
    Scene scene;
    QList<Keyframe> keyframes;
    // What the instructions ask for, from the optional [routine] section.
    double positionSeconds = 0;
    QList<RoutineStep> routine;

    double routineSeconds() const;
    // Seconds to read the instructions at about 200 words a minute and get into
    // position (2 s): what the routine's position time gives before the first step.
    double readingSeconds() const;
    // Where the showing time or the figure's [sequence] does not do exactly what
    // the routine asks (each hold as long and as many times, as many repetitions at
    // their pace, the loop filling the showing time, time to read), one sentence
    // each; empty when they agree or the source has no routine.
    QStringList routineFaults() const;

    // Throws KinetraError naming the file and line of the first fault.
    static ExerciseSource parse(const QByteArray &text, const QString &fileName);

    double loopSeconds() const;
    // The pose at time t of the loop; the loop eases from the last keyframe back to the
    // first, and the figure breathes through holds of a few seconds or more.
    Pose poseAt(double t) const;
};

inline constexpr int FrameDelayCs = 8; // about 12 frames a second

// The looping GIF of the source's keyframes.
QByteArray RenderAnimation(const ExerciseSource &source);
