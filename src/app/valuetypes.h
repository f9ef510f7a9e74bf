#pragma once

// Registers the value types that cross between the threads and reach QML as signal
// arguments: "OneWireCommand", "Post", "NetworkOperation" and "SettingsList::Name". Runs
// before any long-lived object exists.
void registerValueTypes();
