// Feeds arbitrary bytes, in arbitrary chunks, to the reply-frame scan of the serial line.
#include "onewirecommand.h"
#include "onewiretypes.h"
#include "replyframescan.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // First byte: the awaited letter; second: the chunk size of the simulated reads.
    OneWireCommand command(OneWireTarget::Orvik, OneWireCommandKind::Read, data[0]);
    const size_t chunk = size_t(data[1] % 16) + 1;
    QByteArray buffer;
    for (size_t at = 2; at < size; at += chunk) {
        const size_t n = qMin(chunk, size - at);
        buffer.append(reinterpret_cast<const char*>(data + at), int(n));
        if (scanReplyFrame(buffer, command.reply)) {
            if (!command.reply.valid || !buffer.isEmpty())
                __builtin_trap();
            break;
        }
        if (!buffer.isEmpty() && quint8(buffer.at(0)) != 0xAC)
            __builtin_trap();
    }
    return 0;
}
