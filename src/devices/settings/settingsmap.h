#pragma once

#include "settingslist.h"

#include <QtGlobal>

// The place of a setting in one layout: up to four addresses, most significant first, and the
// mask over them. A count of 0 means the setting has no place in that layout.
struct SettingsMapPlace
{
    quint16 addresses[4];
    quint8 count;
    quint32 mask;
};

// One row of the settings map: the expert layout (profile-0 addresses; per-profile settings
// repeat in the blocks at +190 and +223) and the older layout, which has no profiles.
struct SettingsMapEntry
{
    SettingsList::Name name;
    SettingsMapPlace expert;
    bool perProfile;
    SettingsMapPlace older;
};

// The row of an identifier, or nullptr outside 0 to SettingsList::count - 1.
const SettingsMapEntry* settingsMapEntry(int name);
