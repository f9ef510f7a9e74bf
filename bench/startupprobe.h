#pragma once

class QQuickWindow;

// The side of the start-up benchmark that runs in the measured program. On the window's first
// frame it prints "frame <ns>" (CLOCK_MONOTONIC, the clock the benchmark reads before it
// starts the program); a settling second later it prints "peak <kB>" (the process's peak
// resident memory) and, when asked, ends the event loop.
void reportFirstFrame(QQuickWindow* window, bool quitAfterPeak);

// Prints "loaded <ns>": the root window has been created.
void reportLoaded();

// CLOCK_MONOTONIC in nanoseconds.
long long monotonicNs();
