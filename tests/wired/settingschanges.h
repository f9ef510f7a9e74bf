#pragma once

#include "eeprom.h"

#include <QSet>

// A change set that makes exactly `bytes` byte writes on this image (as far as the image's
// settings allow): one setting after another, each with its lowest bit flipped, skipping the
// regional lock and any setting that would overshoot.
inline SettingsChangeSet changeSetOfBytes(const Eeprom& image, int bytes, const QString& reason)
{
    SettingsChangeSet changeSet;
    changeSet.reason = reason;
    QList<EepromByteWrite> writes;
    for (int profile = 0; profile < 3; ++profile) {
        for (int id = 0; id < 100 && writes.size() < bytes; ++id) {
            const auto name = SettingsList::Name(id);
            if (name == SettingsList::Name::REGIONAL_LOCK ||
                (profile > 0 && !Setting::isProfilable(name)))
                continue;
            const EepromField field = image.field(name, profile);
            if (field.addresses.isEmpty())
                continue;
            const qint32 value = image.readValue(field) ^ 1;
            QList<EepromByteWrite> tried = writes;
            image.writeValue(tried, field, value);
            if (tried.size() > bytes || tried.size() == writes.size())
                continue;
            writes = tried;
            changeSet.settings.append(Setting(name, value, qint16(profile)));
        }
    }
    return changeSet;
}

// Queues the change set as the unit controller does and asks for the save when none runs.
template <typename Link>
void queueChangeSet(Link& link, Eeprom& image, const SettingsChangeSet& changeSet)
{
    const bool running = image.saving;
    image.saving = true;
    image.apply(changeSet);
    if (!running)
        link.wired().onSaveSettings();
}
