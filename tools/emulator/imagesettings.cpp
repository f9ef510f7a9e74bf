/*
 * Reads and writes single settings inside a unit's raw settings image. The unit's
 * expertStructure() picks the layout, and Eeprom::fieldFor then gives the byte addresses, most
 * significant first, and the mask of the setting's bits. Both directions share this lookup, so a
 * value is read back from the place where it was stored.
 */
#include "imagesettings.h"

#include "checksums.h"
#include "eeprom.h"
#include "unitprofile.h"

int storedSetting(const UnitProfile& profile, const QByteArray& image, SettingsList::Name name,
                  int settingsProfile)
{
    const int layout = profile.expertStructure() ? Eeprom::ExpertLayout : Eeprom::OlderLayout;
    const EepromField field = Eeprom::fieldFor(layout, name, qint16(settingsProfile));
    if (field.addresses.isEmpty())
        return 0;
    quint32 word = 0;
    // A byte beyond the end of a short image counts as 0.
    for (quint16 address : field.addresses)
        word = word << 8 | (address < image.size() ? quint8(image.at(address)) : 0);
    return int(fieldValue32(word, field.mask));
}

bool storeSetting(const UnitProfile& profile, QByteArray& image, SettingsList::Name name,
                  int value, int settingsProfile)
{
    const int layout = profile.expertStructure() ? Eeprom::ExpertLayout : Eeprom::OlderLayout;
    const EepromField field = Eeprom::fieldFor(layout, name, qint16(settingsProfile));
    const int n = field.addresses.size();
    if (n == 0)
        return false;
    int shift = 0;
    while (shift < 32 && !((field.mask >> shift) & 1))
        ++shift;
    // With mask 0x0FF0 over two bytes and value 0x12, shift is 4 and bits is 0x120: the last
    // address takes 0x20 under mask 0xF0, the first 0x01 under 0x0F, and the unmasked bits stay.
    const quint32 bits = quint32(value) << shift;
    for (int k = n - 1; k >= 0; --k) {
        const int byteShift = 8 * (n - 1 - k);
        const quint8 mask = quint8((field.mask >> byteShift) & 0xFF);
        const quint16 address = field.addresses.at(k);
        if (mask == 0 || address >= image.size())
            continue;
        const quint8 old = quint8(image.at(address));
        image[address] = char((old & ~mask) | (quint8(bits >> byteShift) & mask));
    }
    return true;
}

int activeProfile(const UnitProfile& profile, const QByteArray& image)
{
    if (!profile.expertStructure())
        return 0;
    const int active = storedSetting(profile, image, SettingsList::Name::PROFILE);
    // A stored number outside 0..2 falls back to profile 0.
    return active >= 0 && active <= 2 ? active : 0;
}
