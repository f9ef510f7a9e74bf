#pragma once

// Registers the shell's QML utility types, each as its own module at version 1.0:
// RoundedRectangle, QmlUtils.DoubleValuePreview (with its argument type "QDoubleValueArg *")
// and DeviceDropdownMenuHelper.
void registerQmlUtilityTypes();
