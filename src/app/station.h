#pragma once

#include <functional>

class QObject;
class QQmlApplicationEngine;

// What a caller of runStation adds to the program's run. The program itself passes none.
struct StationHooks
{
    // Called once, after the root window has loaded, just before the event loop runs: the
    // engine and its root object (the window). The worker threads have started when the window
    // shows the main screen; behind the login page they start once the main screen is made.
    std::function<void(QQmlApplicationEngine& engine, QObject* root)> rootLoaded;
};

// The whole program: configures the process, builds the object graph, loads the root window,
// starts the worker threads with the main screen (WorkerThreadStart) and runs the event loop.
// Returns the event loop's exit code, or -1 when the root QML file yields no root object (then
// no thread starts and no hook is called).
int runStation(int argc, char* argv[], const StationHooks& hooks = {});
