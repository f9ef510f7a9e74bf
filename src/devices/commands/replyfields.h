#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

// Bounds-safe reader of a fixed reply layout (a sensor block): bytes B(k) and big-endian
// words W(k). A read past the end of the reply gives 0 and marks the reader overrun, so a
// decoder reads its whole layout and then refuses a reply that was too short for it.
class ReplyFields
{
public:
    explicit ReplyFields(const QByteArray& payload) : payload(payload) {}

    // Byte k, unsigned.
    int byte(int offset);
    // Bytes k and k + 1, k the more significant, unsigned.
    int word(int offset);
    // Bit n of a value: (value >> n) & 1.
    static int bit(int value, int n) { return (value >> n) & 1; }

    // Whether some read fell past the end of the reply.
    bool overrun() const { return pastEnd; }
    int size() const { return payload.size(); }

private:
    int checked(int value);

    const QByteArray payload;
    bool pastEnd = false;
};

// An analogue sensor channel of a sensor layout, the word W(k) whose top bit flags an
// overexposed sensor: "adc_<name>" is (W & 0x7FFF) / 5 (cut towards zero), "adc5_<name>" is
// W & 0x7FFF, and "adc_<name>_overexposed" the top bit.
void insertAnalogueChannel(QVariantMap& map, const QString& name, int word);
