#pragma once

#include "settingslist.h"

#include <QList>
#include <QString>

// One settings change: identifier, profile and new value. `profilable` tells the pages that
// the setting may differ per profile; the image operations address a setting by name and
// profile alone.
struct Setting
{
    Setting() = default;
    Setting(SettingsList::Name name, qint32 value, qint16 profile = 0);

    static bool isProfilable(SettingsList::Name name);
    bool operator==(const Setting& other) const;

    SettingsList::Name name = SettingsList::Name::ACTIVE_BRAKE_MODE;
    bool profilable = false;
    qint16 profile = 0;
    qint32 value = 0;
};

// The settings a user changed together, in the order they were changed, and why.
struct SettingsChangeSet
{
    QList<Setting> settings;
    QString reason;
};

// Where a setting lives in the image: addresses, most significant byte first, and a mask laid
// over those bytes concatenated in that order. No addresses: the setting has no place.
struct EepromField
{
    static constexpr quint32 wholeValue = 0xFFFFFFFFu;

    bool operator==(const EepromField& other) const;

    QList<quint16> addresses;
    quint32 mask = wholeValue;
};

// One image byte to be written to the unit.
struct EepromByteWrite
{
    bool operator==(const EepromByteWrite& other) const;

    quint16 address = 0;
    quint8 value = 0;
};

// The byte writes of one change set, in the order their addresses were first touched, and its
// regional-lock changes when they are sent their own way.
struct EepromWriteBatch
{
    QList<EepromByteWrite> bytes;
    QList<Setting> regionalLockSettings;
};
