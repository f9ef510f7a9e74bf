#pragma once

// Registers the QML types that the QML files import, each as its own module at version 1.0,
// in the order the program relies on: the setting identifiers, the calibration types, the
// rounded rectangle, the diagnostics, the value preview (after its argument type), the
// gradient bar, the device menu and the statements model.
void registerQmlTypes();
