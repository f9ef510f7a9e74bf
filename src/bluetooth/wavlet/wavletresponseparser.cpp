/*
 * Sorts each incoming value by its characteristic and stores what it carries in the adapter's
 * record or the attached unit. Values on "communication" are frames: their length is checked
 * first, then the reply format of the packet in flight decides how the bytes after the command are
 * read. The other characteristics carry bare bytes without a frame. The methods are const but
 * write through the device manager, so the record is the state they share with the request
 * builder. An accepted chunk echo shortens the pending list from which the next chunk packet is
 * built.
 */
#include "wavletresponseparser.h"

#include "checksums.h"
#include "devicemanager.h"
#include "wavletrequestbuilder.h"

#include <QRegularExpression>

namespace {

// The text of the bytes up to the first zero byte.
QString latin1Text(QByteArray bytes)
{
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromLatin1(bytes);
}

const QRegularExpression& statePattern()
{
    // Matches a letter, a major number without leading zero, a minor number of one or two digits,
    // and then a capital letter, a dash with two digits and an optional letter, or nothing.
    // "c1.2-03A" matches; "c01.2A" does not. Being static, the pattern is built once.
    static const QRegularExpression pattern(QStringLiteral(
        "^([a-zA-Z])(\\d|[1-9]\\d)\\.(\\d{1,2})(?:([A-Z])$|(-)(\\d{2})([A-Z])?$|$)"));
    return pattern;
}

} // namespace

bool WavletResponseParser::parse(const QString& characteristic, const QByteArray& value,
                                 const WavletCommandPacket& inFlight, QVariantMap* readings) const
{
    if (characteristic == QLatin1String("communication")) {
        parseCommunication(value, inFlight);
    } else if (characteristic == QLatin1String("data")) {
        // Only the whole image that the read asked for goes into the unit's settings.
        if (inFlight.kind == BleLinkPacketKind::Frame
            && inFlight.command.command == WavletRequestBuilder::eepromReadCommand
            && deviceManager->isMosfetDetected() && deviceManager->currentMosfet()
            && value.size() == settingsImageLength)
            deviceManager->currentMosfet()->eeprom.writeBytes(0, value);
    } else if (characteristic == QLatin1String("wavlet_state")) {
        parseState(value);
    } else if (characteristic == QLatin1String("serial_number")) {
        takeSerialNumber(latin1Text(value));
    } else if (characteristic == QLatin1String("pcb_data")) {
        takePcbData(latin1Text(value));
    } else if (characteristic == QLatin1String("etu_sensors")) {
        const QVariantMap map = sensorMap(value);
        // A short value leaves the unit's earlier readings in place.
        if (map.isEmpty())
            return false;
        // Without an attached unit the readings are still handed to the caller.
        if (Mosfet* unit = deviceManager->currentMosfet())
            unit->sensorMap = map;
        if (readings)
            *readings = map;
        return true;
    }
    return false;
}

void WavletResponseParser::parseCommunication(const QByteArray& reply,
                                              const WavletCommandPacket& inFlight) const
{
    if (reply.size() < 4)
        return;
    // The second byte counts the whole frame: three bytes before the payload and one after it, so
    // 4 means an empty payload. The cast keeps lengths from 128 up from turning negative where
    // char is signed.
    const int length = quint8(reply.at(1));
    if (length < 4 || length > reply.size())
        return;
    // What follows the frame in the buffer belongs to no field.
    const QByteArray frame = reply.left(length);
    const quint8 command = quint8(frame.at(2));
    // The format comes from the packet in flight but the command from the reply itself, so a frame
    // that answers another command is still stored under its own meaning.
    switch (inFlight.replyFormat) {
    case BleLinkReplyFormat::InfoReply:
        parseInfoReply(command, frame);
        break;
    case BleLinkReplyFormat::UpdateReply:
        parseUpdateReply(command, frame, inFlight);
        break;
    case BleLinkReplyFormat::Ignored:
        break;
    }
}

void WavletResponseParser::parseInfoReply(quint8 command, const QByteArray& frame) const
{
    WavletBleDevice& record = deviceManager->wavletBleDevice();
    // Drops the three leading bytes and the closing one: a frame of 6 bytes leaves a payload of 2,
    // enough for "OK".
    const QByteArray payload = frame.mid(3, frame.size() - 4);
    switch (command) {
    case WavletRequestBuilder::pcbDataCommand:
        takePcbData(latin1Text(payload.left(16)));
        break;
    case WavletRequestBuilder::pinCommand:
        // Assigned either way, so an answer that does not start with "OK" also clears an earlier
        // acceptance.
        record.pinAccepted = payload.size() >= 2 && payload.left(2) == QByteArrayLiteral("OK");
        break;
    case WavletRequestBuilder::serialNumberCommand:
        takeSerialNumber(latin1Text(payload.left(6)));
        break;
    default:
        break;
    }
}

void WavletResponseParser::parseUpdateReply(quint8 command, const QByteArray& frame,
                                            const WavletCommandPacket& inFlight) const
{
    WavletBleDevice& record = deviceManager->wavletBleDevice();
    // Five bytes are the least that hold a result byte between the command and the closing byte.
    if (frame.size() < 5)
        return;
    const quint8 result = quint8(frame.at(3));
    if (command == WavletRequestBuilder::fillPatternCommand) {
        // Any result other than 0x01 is stored as 0.
        record.stateByte = result == 0x01 ? 1 : 0;
        return;
    }
    if (command != WavletRequestBuilder::chunkCommand)
        return;
    // The echo belongs to the chunk in flight: its 128 bytes follow the two index bytes.
    const QByteArray& sent = inFlight.command.payload;
    // The adapter proves receipt by returning the CRC-8 of the chunk's data without its index. On
    // a mismatch the chunk stays first in the pending list and is sent again.
    if (inFlight.command.command != WavletRequestBuilder::chunkCommand || sent.size() < 3
        || result != crc8(sent.mid(2)))
        return;
    WavletFirmwareUpload& upload = record.upload;
    // A repeated echo of a chunk already taken off must not remove the one after it, so the index
    // sent has to be the first still pending. The bytes 01 2C give 300.
    if (upload.pendingChunks.isEmpty()
        || upload.pendingChunks.first() != quint16((quint8(sent.at(0)) << 8) | quint8(sent.at(1))))
        return;
    upload.removeFirstPending();
    // Reached only for accepted echoes, so refused ones do not enter the timing.
    if (!upload.chunkIntervalMeasured)
        upload.timingStep();
}

void WavletResponseParser::parseState(const QByteArray& value) const
{
    WavletBleDevice& record = deviceManager->wavletBleDevice();
    if (value.size() < 2)
        return;
    // The flags are stored before the text is looked at, so they count even when the version text
    // is missing or malformed.
    record.stateFlags[0] = quint8(value.at(0));
    record.stateFlags[1] = quint8(value.at(1));
    const QString text = latin1Text(value.mid(2, 8));
    const QRegularExpressionMatch match = statePattern().match(text);
    if (!match.hasMatch())
        return;
    QStringList captured;
    // Groups that took no part in the match are skipped, which makes the last entry the last piece
    // really present: "c1.2-03A" gives c, 1, 2, -, 03, A.
    for (int i = 1; i <= match.lastCapturedIndex(); ++i)
        if (!match.captured(i).isEmpty())
            captured << match.captured(i);
    // Only a text that starts with c or C and ends in A is taken; "c1.20" ends in "20" and is
    // ignored.
    if (captured.isEmpty() || (captured.first() != QLatin1String("c")
                               && captured.first() != QLatin1String("C"))
        || captured.last() != QLatin1String("A"))
        return;
    const bool bootloader = captured.first() == QLatin1String("C");
    // Upper or lower case alone tells the bootloader from the application. The mode is set before
    // the version is checked, so an invalid version still updates it.
    record.firmware.inBootloader = bootloader;
    // Cuts off the first letter and the final A: "c1.2-03A" becomes "1.2-03".
    const FirmwareVersion version(text.mid(1, text.size() - 2));
    if (!version.valid)
        return;
    if (bootloader)
        record.firmware.bootloaderVersion = version;
    else
        record.firmware.applicationVersion = version;
}

// The first value wins, whether it came by frame or by characteristic; only an empty entry or the
// placeholder "PREVIEW" is replaced. An empty text is stored as "Unknown", which then counts as a
// value.
void WavletResponseParser::takeSerialNumber(const QString& text) const
{
    WavletBleDevice& record = deviceManager->wavletBleDevice();
    if (record.serialNumber.isEmpty() || record.serialNumber == QLatin1String("PREVIEW"))
        record.serialNumber = text.isEmpty() ? QStringLiteral("Unknown") : text;
}

void WavletResponseParser::takePcbData(const QString& text) const
{
    WavletBleDevice& record = deviceManager->wavletBleDevice();
    if (record.pcbData.isEmpty())
        record.pcbData = text.isEmpty() ? QStringLiteral("Unknown") : text;
}

QVariantMap WavletResponseParser::sensorMap(const QByteArray& value)
{
    QVariantMap map;
    if (value.size() < sensorValueLength)
        return map;
    const int temperature = readUInt16BE(value, 0);
    const int selector = readUInt16BE(value, 2);
    const int trigger = readUInt16BE(value, 4);
    map.insert(QStringLiteral("adc_temp"), temperature);
    // The top bit is the overexposure flag and the lower 15 bits are the reading, kept both whole
    // and divided by 5. A selector of 0x83E8 gives adc5_sel 1000, adc_sel 200 and the flag 1.
    map.insert(QStringLiteral("adc_sel"), (selector & 0x7FFF) / 5);
    map.insert(QStringLiteral("adc5_sel"), selector & 0x7FFF);
    map.insert(QStringLiteral("adc_sel_overexposed"), (selector >> 15) & 1);
    map.insert(QStringLiteral("adc_trig"), (trigger & 0x7FFF) / 5);
    map.insert(QStringLiteral("adc5_trig"), trigger & 0x7FFF);
    map.insert(QStringLiteral("adc_trig_overexposed"), (trigger >> 15) & 1);
    map.insert(QStringLiteral("digit_gear"), readUInt8(value, 6) & 1);
    map.insert(QStringLiteral("digit_sel"), fieldValue8(readUInt8(value, 7), 0x1C));
    // Byte 8 goes into no reading; byte 10 is the last one used, hence the minimum of 11 bytes.
    map.insert(QStringLiteral("digit_trig_1"), readUInt8(value, 9));
    map.insert(QStringLiteral("digit_trig_2"), readUInt8(value, 10));
    return map;
}
