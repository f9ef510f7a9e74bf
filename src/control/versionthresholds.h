#pragma once

#include "firmwareversion.h"

// The unit firmware versions from which features and firmware lines start.
namespace VersionThreshold {
inline const FirmwareVersion customTrigger("3.1-02");
inline const FirmwareVersion talloReadyFrom("3.5-01");
inline const FirmwareVersion zevV2From("4.0-01");
} // namespace VersionThreshold
