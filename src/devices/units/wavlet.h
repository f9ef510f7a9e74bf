#pragma once

#include "devicekinds.h"
#include "mosfet.h"

// The Wavlet Bluetooth adapter when it sits on the one-wire line in place of a unit.
class Wavlet : public Mosfet
{
public:
    explicit Wavlet(int kind) : Mosfet(kind) {}

    // Version-reply family letters: 'c' while the program runs, 'C' in the bootloader.
    static bool isFamilyLetter(char letter) { return letter == 'c' || letter == 'C'; }
    static bool isBootloaderLetter(char letter) { return letter == 'C'; }
    // 'A', 'B' and 'P'; any other suffix, and none (0), leave the edition unknown.
    static int editionOfSuffix(char suffix) { return FirmwareEdition::ofLetter(suffix); }
    // Wavlet firmware is always bae.
    static int firmwareTypeOf(char, char) { return FirmwareType::Bae; }

    static bool fastModeCapable(const Mosfet&) { return false; }
    // Only the advanced edition.
    static bool firmwareSupported(const Mosfet& unit);
    static bool firmwareLocked(const Mosfet& unit) { return unit.runsLockFirmware(); }

    // Header 'C', edition letter 'A', images up to 816 blocks.
    bool prepareFirmware(const QList<QByteArray>& parts) override;
    QString reportValue(const QString& key) const override;
};
