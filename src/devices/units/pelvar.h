#pragma once

#include "devicekinds.h"
#include "mosfet.h"

// A Pelvar unit: generations v2 and v3 (a v2 Drevo Pelvar exists only as a preview).
class Pelvar : public Mosfet
{
public:
    explicit Pelvar(int kind) : Mosfet(kind) {}

    // Version-reply family letters: 'x' 'z' while the program runs, 'X' 'Z' in the bootloader.
    static bool isFamilyLetter(char letter);
    static bool isBootloaderLetter(char letter);
    // 'x' 'X' v2, 'z' 'Z' v3; -1 for a letter of another family.
    static int variantOfLetter(char letter);
    // 'B', 'A' and 'P'; any other suffix, and none (0), leave the edition unknown.
    static int editionOfSuffix(char suffix) { return FirmwareEdition::ofLetter(suffix); }
    // Pelvar firmware is always bae.
    static int firmwareTypeOf(char, char) { return FirmwareType::Bae; }

    static bool fastModeCapable(const Mosfet&) { return true; }
    // Every known edition.
    static bool firmwareSupported(const Mosfet& unit);
    static bool firmwareLocked(const Mosfet& unit) { return unit.runsLockFirmware(); }

    // Headers 'X' (v2) and 'Z' (v3) for bae units, editions 'B', 'P' and 'A', images up to
    // 216 blocks; plans the edition change.
    bool prepareFirmware(const QList<QByteArray>& parts) override;
    QString reportValue(const QString& key) const override;
};
