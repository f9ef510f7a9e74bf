#pragma once

#include "eepromtypes.h"
#include "settingslist.h"

#include <QByteArray>
#include <QList>
#include <QString>

class Mosfet;

// A unit's 328-byte settings image. Settings are read by identifier through the settings map
// in the layout that the owner's firmware uses. Changes are queued as change sets and turned
// into byte writes; a real unit's image takes each byte only once the unit acknowledged it,
// while a preview unit's image takes a change set at once.
class Eeprom
{
public:
    static constexpr int imageSize = 328;
    static constexpr quint16 regionalLockAddress = 64;
    enum Layout { OlderLayout = 0, ExpertLayout = 1 };

    explicit Eeprom(Mosfet* owner);
    virtual ~Eeprom();
    Eeprom(const Eeprom&) = delete;
    Eeprom& operator=(const Eeprom&) = delete;

    // Where a setting lives in a layout; a profile of 1 or 2 moves a per-profile setting into
    // that profile's block. Unknown layouts and identifiers give a field without addresses.
    static EepromField fieldFor(int layout, SettingsList::Name name, qint16 profile);

    bool hasExpertEepromStructure() const;
    EepromField field(SettingsList::Name name, int profile) const;
    qint32 readValue(const EepromField& field) const;
    // Merges the value into the writes; bits outside the field's mask keep the image's value.
    void writeValue(QList<EepromByteWrite>& writes, const EepromField& field, qint32 value) const;

    int getSetting(SettingsList::Name name) const;
    int getProfilableSetting(SettingsList::Name name, int profile) const;
    bool isSettingProfiled(SettingsList::Name name) const;
    QList<int> getProfileSetting(SettingsList::Name name) const;

    const QByteArray& image() const { return bytes; }
    // Image writes ignore whatever falls beyond the image, so it always keeps its size.
    void setByte(quint16 address, quint8 value);
    void writeBytes(quint16 address, const QByteArray& data);
    // The whole image from data; missing bytes become 0.
    void replaceImage(const QByteArray& data);
    // The unit acknowledged a regional-lock change.
    void setRegionalLockByte(quint8 value);
    bool isLoaded() const { return loaded; }
    void setLoaded(bool isLoaded);
    // Back to the state of a unit that was never read: zero image, nothing queued or saving.
    void reset();

    void apply(const SettingsChangeSet& changeSet);
    void restore();
    void commit();
    EepromWriteBatch takeNextWrites(bool includeRegionalLock);
    QList<EepromByteWrite> convertLayout(const QString& direction);

    Mosfet* const owner;
    bool saving = false;
    qint32 writeErrors = 0;
    SettingsChangeSet lastChangeSet;
    QList<SettingsChangeSet> pendingChangeSets;

private:
    QByteArray bytes;
    bool loaded = false;
};
