#pragma once

#include "post.h"

#include <QString>
#include <QtGlobal>

class Cordex;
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

// The usage report of a unit for the cloud: where and how it is used (time zone, country,
// platform, screen, program version), what it is (serial number, type codes, firmware version
// and state, PCB data), for Orvik, Pelvar and unknown units running their program also the
// settings image and the sensor values, and the user's text when there is one. Empty values
// are left out. A disconnection report uses the link identifier up: the unit holds -1
// afterwards, so a second one carries -1. The unit must be present.
Post buildDeviceReport(Mosfet* unit, int reportType, const QString& userText);

// The adapter's usage report (type 1) from its object.
Post buildCordexReport(const Cordex& cordex);

// The unit's state for the report: "3" degraded, "1" or "4" without a valid program
// (supported or not), "2" with an expert image, for a Kestro or Wavlet kind or a locked unit,
// else "5" supported or "4".
QString deviceStateCode(const Mosfet& unit);

// The offset of local time from UTC in seconds now, east positive, daylight saving included.
qint64 utcOffsetSeconds();
// The primary screen's logical dots per inch as the screen reports them, before any scaling by
// density (logical density times device pixel ratio), truncated; 0 without a screen.
uint screenDpi();
// The part of a locale name after its last '_'; the whole name when it holds none.
QString localePart(const QString& name);
// The country of the system locale's name; when that part is not two characters, the default
// locale's; when that is not two characters either, the system locale's part as it is.
QString countryCode();
// This computer's identifier as the cloud knows it: the system's machine id, cut at its first
// zero byte.
QString machineIdentifier();
QString countryCodeOf(const QString& systemLocaleName, const QString& defaultLocaleName);
