/*
 * Holds a unit's settings image and translates between settings and bytes. field() picks the
 * layout from the owner's edition, kind and firmware, fieldFor() looks up the addresses and mask,
 * and readValue() and writeValue() apply them. writeValue() only collects byte writes; the image
 * itself changes through setByte(), writeBytes() and the calls that clear it.
 */
#include "eeprom.h"

#include "checksums.h"
#include "devicekinds.h"
#include "mosfet.h"
#include "settingsmap.h"

#include <algorithm>

namespace {

// Stops at 31, so a mask of 0 ends the loop too.
int lowestSetBit(quint32 mask)
{
    int k = 0;
    while (k < 31 && !(mask & (1u << k)))
        ++k;
    return k;
}

} // namespace

Eeprom::Eeprom(Mosfet* owner) : owner(owner), bytes(imageSize, '\0') {}

Eeprom::~Eeprom() = default;

EepromField Eeprom::fieldFor(int layout, SettingsList::Name name, qint16 profile)
{
    EepromField field;
    const SettingsMapEntry* entry = settingsMapEntry(int(name));
    if (!entry || (layout != OlderLayout && layout != ExpertLayout))
        return field;
    const SettingsMapPlace& place = layout == ExpertLayout ? entry->expert : entry->older;
    int offset = 0;
    // Profiles 1 and 2 repeat the base block 190 and 223 bytes further on, so address 100 becomes
    // 290 or 323. Other profile numbers, and the older layout, use the base address.
    if (layout == ExpertLayout && entry->perProfile)
        offset = profile == 1 ? 190 : profile == 2 ? 223 : 0;
    for (int i = 0; i < place.count; ++i)
        field.addresses.append(quint16(place.addresses[i] + offset));
    field.mask = place.mask;
    return field;
}

// Without an owner or a known edition the answer is false, and field() falls back to the older
// layout.
bool Eeprom::hasExpertEepromStructure() const
{
    if (!owner)
        return false;
    const int edition = owner->firmwareInfo.edition;
    if (edition == FirmwareEdition::Expert)
        return true;
    if (edition != FirmwareEdition::Basic && edition != FirmwareEdition::Advanced)
        return false;
    switch (owner->kind) {
    case MosfetKind::Pelvar:
        return true;
    case MosfetKind::Orvik:
        if (owner->variant >= MosfetVariant::V2 && owner->variant <= MosfetVariant::V2Drevo)
            return owner->firmwareInfo.program >= FirmwareVersion("3.0-01");
        return true;
    default:
        return false;
    }
}

EepromField Eeprom::field(SettingsList::Name name, int profile) const
{
    return fieldFor(hasExpertEepromStructure() ? ExpertLayout : OlderLayout, name, qint16(profile));
}

// The first address holds the most significant byte. An address beyond the image reads as 0, and a
// field without addresses gives 0.
qint32 Eeprom::readValue(const EepromField& field) const
{
    quint32 word = 0;
    for (quint16 address : field.addresses) {
        const quint8 byte = address < imageSize ? quint8(bytes.at(address)) : 0;
        word = (word << 8) | byte;
    }
    return qint32(fieldValue32(word, field.mask));
}

// Works from the last, least significant address upwards. With mask 0x01F0 and value 5 the shifted
// word is 0x0050: the low byte takes 0x50 under 0xF0, so an old 0x23 becomes 0x53, and the high
// byte has only its bit 0 cleared.
void Eeprom::writeValue(QList<EepromByteWrite>& writes, const EepromField& field,
                        qint32 value) const
{
    if (field.mask == 0)
        return;
    const quint32 shifted = quint32(value) << lowestSetBit(field.mask);
    const int n = field.addresses.size();
    for (int k = n - 1; k >= 0; --k) {
        const int shift = 8 * (n - 1 - k);
        if (shift >= 32)
            break;
        const quint8 m = quint8((field.mask >> shift) & 0xFF);
        if (m == 0)
            continue;
        const quint8 b = quint8((shifted >> shift) & m);
        const quint16 address = field.addresses.at(k);
        // Settings can share a byte. Starting again from the image's old byte would undo the bits
        // an earlier setting has put into the same write.
        auto it = std::find_if(writes.begin(), writes.end(), [address](const EepromByteWrite& w) {
            return w.address == address;
        });
        if (it != writes.end()) {
            it->value = quint8(setBits(it->value, m, b));
        } else {
            const quint8 old = address < imageSize ? quint8(bytes.at(address)) : 0;
            writes.append({address, quint8(setBits(old, m, b))});
        }
    }
}

void Eeprom::setByte(quint16 address, quint8 value)
{
    if (address < imageSize)
        bytes[address] = char(value);
}

void Eeprom::writeBytes(quint16 address, const QByteArray& data)
{
    if (address >= imageSize)
        return;
    // Clips at the end of the image: 20 bytes at address 320 store only 8. Replacing count bytes
    // by count bytes keeps the size.
    const int count = qMin(data.size(), imageSize - int(address));
    bytes.replace(address, count, data.constData(), count);
}

void Eeprom::replaceImage(const QByteArray& data)
{
    bytes.fill('\0');
    writeBytes(0, data);
}

void Eeprom::setRegionalLockByte(quint8 value)
{
    // Unlike a settings write, an acknowledged regional lock replaces the whole byte, not
    // only the lock bit: the unit stores the byte that way, and the image follows the unit.
    setByte(regionalLockAddress, value);
}

// Unloading zeroes the image; marking it loaded leaves the bytes as they are.
void Eeprom::setLoaded(bool isLoaded)
{
    loaded = isLoaded;
    if (!isLoaded)
        bytes.fill('\0');
}

void Eeprom::reset()
{
    setLoaded(false);
    saving = false;
    writeErrors = 0;
    lastChangeSet = SettingsChangeSet();
    pendingChangeSets.clear();
}
