#pragma once

#include "settingslist.h"

#include <QByteArray>

struct UnitProfile;

// A setting as the unit's own firmware reads it from its settings image: through the settings
// map in the layout its program uses (the expert layout's per-profile blocks, or the older
// layout without profiles). 0 for a setting without a place in that layout.
int storedSetting(const UnitProfile& profile, const QByteArray& image, SettingsList::Name name,
                  int settingsProfile = 0);
// Stores a setting into the image as the unit's firmware would; false for a setting without a
// place in the layout.
bool storeSetting(const UnitProfile& profile, QByteArray& image, SettingsList::Name name,
                  int value, int settingsProfile = 0);
// The profile the unit fires with: PROFILE where the layout has profiles, else 0.
int activeProfile(const UnitProfile& profile, const QByteArray& image);
