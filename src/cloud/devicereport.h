#pragma once

#include "post.h"

#include <QString>

class Mosfet;

// Report types of the unit's usage report.
struct DeviceReportType
{
    enum Value {
        Connection = 1,
        UserReport = 3,
        RegionalLockChange = 4,
        Disconnection = 7,
    };
};

// The usage report of a unit for the cloud: the request kind by the unit's kind, the report
// type and the unit's link identifier. A disconnection report uses the link identifier up: the
// unit holds -1 afterwards, so a second one carries -1. The unit must be present.
Post buildDeviceReport(Mosfet* unit, int reportType, const QString& userText);
