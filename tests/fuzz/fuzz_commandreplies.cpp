// Feeds arbitrary replies to the resolvers of the adapter and of every unit family, for any
// kind and letter, with a request payload and an upload record cut from the same input.
// Checks that every result is 0, 1 or 2 and that no pending block index leaves the record.
#include "devicecommandset.h"
#include "devicemanager.h"
#include "replyreaders.h"

#include <cstddef>
#include <cstdint>

namespace {

void checkRecord(const FirmwareUpload& record)
{
    for (quint16 index : record.pendingBlocks) {
        if (index >= record.blocks.size())
            __builtin_trap();
    }
}

void checkResult(int result)
{
    if (result < 0 || result > 2)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 5)
        return 0;
    static DeviceManager manager;
    static DeviceCommandSet set(&manager);

    const int unitKind = data[0] % 6; // 5: no current unit
    const int kind = data[1] % 4;     // 3: a kind no resolver knows
    const quint8 letter = data[2];
    const int blockCount = data[3] % 8;
    const int split = data[4];
    const QByteArray rest(reinterpret_cast<const char*>(data + 5), int(size - 5));

    if (unitKind == 5)
        manager.clearMosfet();
    else
        manager.selectMosfet(unitKind);

    QList<QByteArray> blocks;
    for (int i = 0; i < blockCount; ++i)
        blocks.append(QByteArray(128, char(i)));
    manager.cordex().firmwareUpload.reset();
    manager.cordex().firmwareUpload.setBlocks(blocks);

    OneWireCommand command(unitKind == 5 ? 6 : unitKind + 1, kind, letter);
    command.request.payload = rest.left(split);
    command.reply.payload = rest.mid(split);
    command.reply.valid = true;

    checkResult(set.cordexCommand.resolve(command));
    checkRecord(manager.cordex().firmwareUpload);
    command.target = 0;
    checkResult(set.cordexCommand.resolve(command));

    if (Mosfet* unit = manager.currentMosfet()) {
        unit->firmwareUpload.reset();
        unit->firmwareUpload.setBlocks(blocks);
        checkResult(set.current()->resolve(command));
        checkRecord(unit->firmwareUpload);
        // A serial-number reply never leaves a stored serial number empty.
        const bool storesSerial = unitKind == 1 || unitKind == 3 || unitKind == 4;
        if (storesSerial && kind == 2 && letter == 'G' && unit->serialNumber().isEmpty())
            __builtin_trap();
        // The builders read the state the reply left behind.
        set.current()->dataBlockCommand();
        set.current()->readSensorsCommand();
        set.cordexCommand.regionalLockCommand(letter);
    }
    readVersionReply(rest, VersionReply::AnyCaseSuffix);
    return 0;
}
