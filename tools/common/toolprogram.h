#pragma once

#include <QString>

// What the stand-in programs a user runs by hand share.

// Ends the event loop of the application when the program gets SIGINT or SIGTERM, so that the
// stand-in closes its port or socket in order.
void quitOnStopSignals();

// Writes "<application name>: message" to stderr and returns the exit code of a refused start.
int failStart(const QString& message);
