/*
 * Checks a reply frame and stores its content in the device record, chosen by the command byte the
 * unit echoes. A frame that fails the checks changes nothing. The queue manager later reads
 * pinAccepted from the record to decide whether the connection goes on.
 */
#include "orvbtresponseparser.h"

#include "devicemanager.h"
#include "orvbtrequestbuilder.h"

namespace {

// The text of bytes [from, from + length) of the frame, ending at its first zero byte.
QString textField(const QByteArray& frame, int from, int length)
{
    QByteArray bytes = frame.mid(from, length);
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromLatin1(bytes);
}

} // namespace

void OrvBtResponseParser::parse(const QString& characteristic, const QByteArray& reply,
                                const OrvBtCommandPacket& inFlight) const
{
    if (characteristic != QLatin1String("communication")
        || inFlight.replyFormat != BleLinkReplyFormat::InfoReply || reply.size() < 4)
        return;
    // Read unsigned, or a length above 127 would turn negative.
    const int length = quint8(reply.at(1));
    if (length < 4 || length > reply.size())
        return;
    // What follows the frame in the buffer belongs to no field.
    const QByteArray frame = reply.left(length);
    // Three bytes precede the payload and one follows it: length 10 leaves 6 payload bytes, at
    // indexes 3 to 8.
    const int payloadLength = length - 4;
    OrvBtBleDevice& record = deviceManager->orvBtBleDevice();
    switch (quint8(frame.at(2))) {
    case OrvBtRequestBuilder::pinCommand:
        record.pinAccepted = payloadLength >= 2 && frame.mid(3, 2) == QByteArrayLiteral("OK");
        break;
    case OrvBtRequestBuilder::serialNumberCommand:
        // A serial number already known is kept. "Unknown" counts as known, so a later reply does
        // not replace it.
        if (record.serialNumber.isEmpty() || record.serialNumber == QLatin1String("PREVIEW")) {
            const QString text = textField(frame, 3, qMin(6, payloadLength));
            record.serialNumber = text.isEmpty() ? QStringLiteral("Unknown") : text;
        }
        break;
    case OrvBtRequestBuilder::pcbDataCommand:
        if (record.pcbData.isEmpty()) {
            const QString text = textField(frame, 3, qMin(16, payloadLength));
            record.pcbData = text.isEmpty() ? QStringLiteral("Unknown") : text;
        }
        break;
    case OrvBtRequestBuilder::versionCommand: {
        const QString text = textField(frame, 3, payloadLength);
        // The first and last characters are dropped: seven characters keep the middle five, two or
        // fewer leave nothing.
        record.firmware.applicationVersion = FirmwareVersion(text.mid(1, text.size() - 2));
        break;
    }
    default:
        break;
    }
}
