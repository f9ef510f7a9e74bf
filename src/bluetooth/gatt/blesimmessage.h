#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// The messages between the station and the simulated peripherals of velda-blesim: each one a
// 4-byte big-endian length, then a compact JSON object whose "op" names it. Byte values travel
// in Base64, UUIDs in their braced text form. Everything read from the other side is checked
// against the op's fields and bounds before use.

// The longest encoded message either side accepts (length prefix not counted).
constexpr int bleSimMaxMessageBytes = 65536;
// The most bytes a "data" field may carry, and the most entries of a list.
constexpr int bleSimMaxDataBytes = 4096;
constexpr int bleSimMaxListEntries = 64;
constexpr int bleSimMaxTextLength = 256;

enum class BleSimDirection {
    ToSimulator, // requests of the station: scan, connect, writes, ...
    ToStation,   // the peripherals' events: devices found, connection state, values, ...
};

QByteArray encodeBleSimMessage(const QJsonObject& message);

// Why the message is not a well-formed one of that direction; empty when it is.
QString checkBleSimMessage(const QJsonObject& message, BleSimDirection direction);

// The bytes of a checked message's Base64 field.
QByteArray bleSimData(const QJsonObject& message, const QString& field);

// Cuts a byte stream into checked messages.
class BleSimMessageDecoder
{
public:
    explicit BleSimMessageDecoder(BleSimDirection direction) : direction(direction) {}

    // Appends received bytes and decodes every complete message. False once the stream held
    // something malformed (errorString says what); the link must then be closed, and the
    // decoder takes nothing more.
    bool feed(const QByteArray& bytes);
    // The messages decoded so far, in order; they are handed out once.
    QList<QJsonObject> takeMessages();
    QString errorString() const { return error; }

private:
    bool fail(const QString& why);

    BleSimDirection direction;
    QByteArray pending;
    QList<QJsonObject> messages;
    QString error;
};
