// Feeds Orvik and Pelvar units arbitrary replies, with arbitrary request payloads, to every
// command kind and letter, over arbitrary unit states; then builds their commands.
#include "devicecommandset.h"
#include "devicekinds.h"
#include "devicemanager.h"
#include "onewiretypes.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 5)
        return 0;
    // Built anew for each input, so no unit state carries over from an earlier one.
    DeviceManager manager;
    DeviceCommandSet commands(&manager);
    // Bit 0 picks the unit, bits 1 and 2 the variant, bit 6 the firmware type and bit 7 fast mode.
    // The edition is bits 3 to 7 modulo 5, so it varies with the last two.
    manager.selectMosfet(data[0] & 1 ? MosfetKind::Pelvar : MosfetKind::Orvik);
    Mosfet& unit = *manager.currentMosfet();
    unit.variant = (data[0] >> 1) % 4;
    unit.firmwareInfo.edition = (data[0] >> 3) % 5;
    unit.firmwareType = (data[0] >> 6) & 1;
    unit.fastMode = data[0] >> 7;
    unit.firmwareInfo.program = FirmwareVersion(data[1] & 1 ? "3.0-01" : "0.5-01");
    unit.firmwareUpload.setBlocks(QList<QByteArray>() << QByteArray(128, char(data[1])));

    OneWireCommand command(OneWireTarget::Orvik, data[2] % 4, data[3]);
    // The request gets data[4] / 256 of the bytes after the fifth: with size 105 and data[4] 128,
    // split is 55 and both payloads get 50 bytes.
    const size_t split = 5 + (size - 5) * data[4] / 256;
    command.request.payload = QByteArray(reinterpret_cast<const char*>(data + 5), int(split - 5));
    command.reply.payload =
        QByteArray(reinterpret_cast<const char*>(data + split), int(size - split));
    const int result = commands.current()->resolve(command);
    if (result < 0 || result > 2 || unit.eeprom.image().size() != Eeprom::imageSize)
        __builtin_trap();

    // The builders run after resolve, on whatever state the reply left in the unit.
    MosfetCommand* factory = commands.current();
    factory->startCommand();
    factory->readEepromCommands();
    factory->writeEepromCommands();
    factory->writeByteCommand(data[1] * 2, data[2]);
    return 0;
}
