#pragma once

#include <QString>

// The program's identity. Every opening of the platform settings store uses the organisation
// name and applicationName(); every text that carries the program version uses
// applicationVersion().
QString organizationName();
QString applicationName();
QString applicationVersion();
