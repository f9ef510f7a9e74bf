// Feeds arbitrary part lists to the package checks of every unit family and of the adapter:
// the input is cut into a type part, a header and an image at points taken from its first
// bytes, and the units are set up with every variant and firmware type in turn.
#include "devicemanager.h"

#include <cstddef>
#include <cstdint>

namespace {

void check(Device& device, bool accepted, int largestBlocks)
{
    const FirmwareUpload& upload = device.firmwareUpload;
    if (!accepted)
        return;
    if (upload.blocks.isEmpty() || upload.blocks.size() > largestBlocks ||
        upload.pendingBlocks.size() != upload.blocks.size() || !upload.target.valid)
        __builtin_trap();
    for (int i = 0; i < upload.blocks.size(); ++i)
        if (upload.blocks.at(i).size() != 128 || upload.pendingBlocks.at(i) != i)
            __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const QByteArray input(reinterpret_cast<const char*>(data + 2), int(size - 2));
    const int typeLength = data[0] % 3;
    const int headerLength = data[1] % 40;
    QList<QByteArray> parts;
    if (data[0] % 7 != 0) { // sometimes fewer than three parts
        parts.append(input.left(typeLength));
        parts.append(input.mid(typeLength, headerLength));
        parts.append(input.mid(typeLength + headerLength));
    }

    static DeviceManager manager;
    for (int variant = 0; variant <= 3; ++variant) {
        for (int type = 0; type <= 1; ++type) {
            for (int kind = 0; kind <= 4; ++kind) {
                Mosfet& unit = *manager.mosfet(kind);
                unit.firmwareUpload.reset();
                unit.variant = variant;
                unit.firmwareType = type;
                unit.firmwareInfo.edition = (variant + type + kind) % 4;
                const int largest = kind == 3 ? 816 : 216;
                check(unit, unit.prepareFirmware(parts), kind == 4 ? 0 : largest);
            }
        }
    }
    check(manager.cordex(), manager.cordex().prepareFirmware(parts), 32);
    return 0;
}
