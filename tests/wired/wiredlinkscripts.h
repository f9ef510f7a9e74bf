#pragma once

#include "testresponder.h"
#include "wiredlinkfixture.h"

#include <QStringList>

// Scripts of the adapter and units that the state-machine tests share, and the log entries
// that they produce.
namespace WiredLinkScripts {

inline const QString cordexSerial = QStringLiteral("CX00123456");

// An adapter that answers every command of its start and of the detection loop.
inline void scriptAdapter(TestResponder& peer, const QByteArray& version = "p0.4")
{
    peer.answerAlways('v', {version});
    peer.answerAlways('4', {cordexSerial.toLatin1()});
    peer.answerAlways('5', {QByteArray("PCB-CX-7")});
    peer.answerAlways('2', {QByteArray("OK")});
    peer.answerAlways('3', {QByteArray("OK")});
    peer.answerAlways('t', {QByteArray(1, '\0')});
}

// Puts every request that the peer receives into the link's log.
inline void logRequests(TestResponder& peer, WiredLinkFixture& link)
{
    QObject::connect(&peer, &TestResponder::requestReceived, &peer,
                     [&link](const Frame& frame) { link.logFrame(frame); });
}

// The entries from index on that are no request frames.
inline QStringList signalsSince(const WiredLinkFixture& link, int index)
{
    QStringList entries;
    for (const QString& entry : link.log.mid(index)) {
        if (!entry.startsWith(QLatin1String("> ")))
            entries << entry;
    }
    return entries;
}

// The adapter's start up to the first probe of the line, for an adapter of the basic edition
// that runs its program.
inline QStringList adapterStartLog()
{
    return {QStringLiteral("cordex: recognizing"),
            QStringLiteral("> v"),
            QStringLiteral("> 4"),
            QStringLiteral("> 5"),
            QStringLiteral("cordex: connected"),
            QStringLiteral("cordex report"),
            QStringLiteral("state cordex connected Cordex 123456"),
            QStringLiteral("cordex firmware")};
}

// One pass of the detection loop in which no unit answers.
inline QStringList silentPassLog()
{
    return {QStringLiteral("> 3 00"), QStringLiteral("> 3 01"), QStringLiteral("> V"),
            QStringLiteral("> V"), QStringLiteral("mosfet: recognizing_failed")};
}

// The start of a pass in which a unit answers the identification.
inline QStringList answeredProbeLog()
{
    return {QStringLiteral("> 3 00"), QStringLiteral("> 3 01"), QStringLiteral("> V")};
}

} // namespace WiredLinkScripts
