// A clock made of events, so that "several intervals" never depends on the wall clock alone.
#pragma once

#include <QEventLoop>
#include <QTimer>

// Lets events run until a separate timer of ms has fired count times.
inline void RunFor(int count, int ms)
{
    QTimer clock;
    int fired = 0;
    QEventLoop loop;
    QObject::connect(&clock, &QTimer::timeout, &loop, [&] {
        if (++fired >= count)
            loop.quit();
    });
    clock.start(ms);
    loop.exec();
}
