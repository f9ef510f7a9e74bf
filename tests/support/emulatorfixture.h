#pragma once

#include "emulator.h"
#include "lineclient.h"
#include "waitfor.h"

#include <optional>

// An emulator with a raw client on its port, for tests that speak frames to it directly.
class EmulatorFixture
{
public:
    // What ask() gives when no reply with the request's letter came.
    static QByteArray silent() { return QByteArrayLiteral("(no reply)"); }

    explicit EmulatorFixture(const std::optional<UnitProfile>& profile = std::nullopt,
                             bool pacing = false)
    {
        emulator.setPacing(pacing);
        if (profile)
            emulator.plugUnit(*profile);
        client.open(emulator.portName());
        pause(UnitModel::bootMs + 5);
    }

    // The reply payload to a request, or silent(); the reply letter must be replyLetter (the
    // request's own letter by default).
    QByteArray ask(quint8 letter, const QByteArray& payload = {}, int timeoutMs = 80,
                   quint8 replyLetter = 0)
    {
        const auto reply = client.exchange(letter, payload, timeoutMs);
        if (!reply || reply->letter != (replyLetter ? replyLetter : letter))
            return silent();
        return reply->payload;
    }

    // Switches the line off and on with the adapter in the given mode, and lets the unit boot.
    void powerCycle(quint8 mode)
    {
        ask('2', QByteArray(1, char(mode)));
        ask('3', QByteArray(1, '\0'));
        ask('3', QByteArray(1, '\1'));
        pause(UnitModel::bootMs + 5);
    }

    Emulator emulator;
    LineClient client;
};
