#pragma once

#include "devicekinds.h"
#include "mosfet.h"

// The Kestro programming card on the one-wire line.
class Kestro : public Mosfet
{
public:
    explicit Kestro(int kind) : Mosfet(kind) {}

    // Version-reply family letters: 'k' while the program runs, 'K' in the bootloader.
    static bool isFamilyLetter(char letter) { return letter == 'k' || letter == 'K'; }
    static bool isBootloaderLetter(char letter) { return letter == 'K'; }
    // A reply without suffix (0) is the card's advanced firmware; any suffix is unknown.
    static int editionOfSuffix(char suffix);
    static int firmwareTypeOf(char, char) { return FirmwareType::Standard; }

    static bool fastModeCapable(const Mosfet&) { return false; }
    // Only the card's own firmware, the one without a suffix.
    static bool firmwareSupported(const Mosfet& unit);
    static bool firmwareLocked(const Mosfet& unit) { return unit.runsLockFirmware(); }

    // Header 'K', edition letter 'S', images up to 216 blocks.
    bool prepareFirmware(const QList<QByteArray>& parts) override;
    QString reportValue(const QString& key) const override;
};
