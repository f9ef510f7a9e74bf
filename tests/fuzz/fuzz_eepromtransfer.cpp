// Feeds an image transfer of arbitrary length and content to a unit's settings image, then
// reads and changes every setting in both layouts.
#include "eeprom.h"
#include "orvik.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    Orvik unit(0);
    unit.variant = data[2] % 4;
    unit.firmwareInfo.edition = data[2] >> 4;
    const quint16 address = quint16(data[0] << 8 | data[1]);
    unit.eeprom.writeBytes(address,
                           QByteArray(reinterpret_cast<const char*>(data + 3), int(size - 3)));
    if (unit.eeprom.image().size() != Eeprom::imageSize)
        __builtin_trap();
    SettingsChangeSet set;
    for (int name = 0; name < SettingsList::count; ++name) {
        const auto id = SettingsList::Name(name);
        const int value = unit.eeprom.getProfilableSetting(id, name % 3);
        unit.eeprom.isSettingProfiled(id);
        set.settings.append(Setting(id, value + 1, qint16(name % 3)));
    }
    unit.eeprom.apply(set);
    unit.eeprom.takeNextWrites(true);
    unit.eeprom.convertLayout(data[2] & 8 ? "zev_to_nzev" : "nzev_to_zev");
    if (unit.eeprom.image().size() != Eeprom::imageSize)
        __builtin_trap();
    return 0;
}
