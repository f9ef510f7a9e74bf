/*
 * Turns an echoed PIN command into the record's pinAccepted, which the queue manager reads when it
 * acts on the reply.
 */
#include "talloresponseparser.h"

#include "devicemanager.h"
#include "tallorequestbuilder.h"

void TalloResponseParser::parse(const QString& characteristic, const QByteArray& reply,
                                const TalloCommandPacket& inFlight) const
{
    Q_UNUSED(inFlight)
    if (characteristic != QLatin1String("communication") || reply.size() < 3 ||
        quint8(reply.at(2)) != TalloRequestBuilder::pinCommand)
        return;
    // mid() stops at the end of the data: a three-byte reply yields an empty array, which is not
    // "OK".
    deviceManager->talloBleDevice().pinAccepted = reply.mid(3, 2) == QByteArrayLiteral("OK");
}
