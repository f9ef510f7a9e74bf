// Feeds arbitrary bytes to what a Bluetooth link reads from outside: the reply scan, the
// "data" fragments, the Orvik Bluetooth unit's reply reader, and the decoder of the simulator
// socket's messages.
#include "bleframe.h"
#include "blesimmessage.h"
#include "devicemanager.h"
#include "orvbtresponseparser.h"
#include "wavletrequestbuilder.h"
#include "wavletresponseparser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // First byte: the header nibbles of the packet in flight; second: the chunk size.
    BleCommand command;
    command.headerHigh = data[0] >> 4;
    command.headerLow = data[0] & 0x0F;
    const size_t chunk = size_t(data[1] % 32) + 1;
    const quint8 swapped = quint8(((data[0] & 0x0F) << 4) | (data[0] >> 4));

    QByteArray replies;
    QByteArray fragments;
    BleSimMessageDecoder toStation(BleSimDirection::ToStation);
    BleSimMessageDecoder toSimulator(BleSimDirection::ToSimulator);
    // Any bytes at all, as a reply the scan did not check.
    {
        static DeviceManager devices;
        OrvBtResponseParser(&devices).parse(
            QStringLiteral("communication"),
            QByteArray(reinterpret_cast<const char*>(data), int(size)), OrvBtCommandPacket());
    }
    // The same bytes as every value the Wavlet's parser reads, during each kind of packet.
    {
        static DeviceManager wavletDevices;
        wavletDevices.selectMosfet(data[0] % 5);
        WavletBleDevice& wavlet = wavletDevices.wavletBleDevice();
        wavlet.upload.reset();
        wavlet.upload.loadFirmwareFile({QByteArray(1, 0x02), "C1.0A", QByteArray(256, '\x01')});
        const WavletRequestBuilder builder(&wavletDevices);
        const WavletResponseParser parser(&wavletDevices);
        const QByteArray value(reinterpret_cast<const char*>(data), int(size));
        for (const WavletCommandPacket& inFlight :
             {builder.chunkPacket(), builder.fillPatternPacket(), builder.pinPacket(),
              builder.eepromReadPacket(0, 328), WavletCommandPacket()})
            for (const char* name : {"communication", "data", "wavlet_state", "serial_number",
                                     "pcb_data", "etu_sensors", "etu_info2"})
                parser.parse(QString::fromLatin1(name), value, inFlight);
    }
    for (size_t at = 2; at < size; at += chunk) {
        const QByteArray piece(reinterpret_cast<const char*>(data + at), int(qMin(chunk, size - at)));
        replies.append(piece);
        if (extractBleFrame(replies, command)) {
            // The reply as the Orvik unit's reader gets it, bytes after the frame included.
            static DeviceManager devices;
            OrvBtCommandPacket inFlight;
            inFlight.command = command;
            OrvBtResponseParser(&devices).parse(QStringLiteral("communication"), replies,
                                                inFlight);
            const int length = quint8(replies.at(1));
            if (quint8(replies.at(0)) != swapped || length < 4 || length > replies.size())
                __builtin_trap();
            replies.clear();
        } else if (!replies.isEmpty() && quint8(replies.at(0)) != swapped) {
            __builtin_trap();
        }
        const int before = fragments.size();
        appendBleFragment(fragments, piece);
        if (fragments.size() != before + qMax(0, piece.size() - 1))
            __builtin_trap();
        if (fragments.size() > 1 << 16)
            fragments.clear();
        for (BleSimMessageDecoder* decoder : {&toStation, &toSimulator}) {
            const bool ok = decoder->feed(piece);
            for (const QJsonObject& message : decoder->takeMessages())
                if (!checkBleSimMessage(message, BleSimDirection::ToStation).isEmpty()
                    && !checkBleSimMessage(message, BleSimDirection::ToSimulator).isEmpty())
                    __builtin_trap();
            if (!ok && decoder->errorString().isEmpty())
                __builtin_trap();
        }
    }
    return 0;
}
