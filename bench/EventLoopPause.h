// How long a window would not answer while work runs: the event loop turns with a 10 ms timer
// until the work is done, and the longest gap between two ticks is the longest pause.
#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <algorithm>

// Calls `start`, then runs the event loop until `done` holds; the longest gap in
// milliseconds, the time `start` itself took included.
template <typename Start, typename Done>
qint64 LongestEventLoopPause(Start&& start, Done&& done) {
    QElapsedTimer sinceTick;
    sinceTick.start();
    start();
    qint64 longestGap = 0;
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        longestGap = std::max(longestGap, sinceTick.restart());
        if (done()) loop.quit();
    });
    tick.start(10);
    loop.exec();
    return std::max(longestGap, sinceTick.elapsed());
}
