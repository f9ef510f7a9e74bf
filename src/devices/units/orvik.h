#pragma once

#include "mosfet.h"

// An Orvik unit: generations v2 and v3 and the v2 variant for the Drevo platform.
class Orvik : public Mosfet
{
public:
    explicit Orvik(int kind) : Mosfet(kind) {}

    // Version-reply family letters: 'T' 'u' 'a' 'q' 'n' while the program runs, 'B' 'U' 'A'
    // 'Q' 'N' in the bootloader.
    static bool isFamilyLetter(char letter);
    static bool isBootloaderLetter(char letter);
    // The variant a family letter names; -1 for a letter of another family.
    static int variantOfLetter(char letter);
    // The edition a version reply's suffix letter gives; suffix 0 is a reply without one.
    static int editionOfSuffix(char suffix);
    // Edition suffixes mark bae firmware, except on the standard program letter 'T'.
    static int firmwareTypeOf(char letter, char suffix);
    // Two v2 boards that the station cannot work with, by their PCB data text.
    static bool isUnsupportedBoard(int variant, const QString& pcbData);

    // What a unit can do, as its version reply left it: whether it runs its bootloader, its
    // variant, edition, firmware type and the version of what runs.
    static bool fastModeCapable(const Mosfet& unit);
    static bool firmwareSupported(const Mosfet& unit);
    static bool firmwareLocked(const Mosfet& unit) { return unit.runsLockFirmware(); }

    // Headers 'B' (v2 standard), 'U' (v2 bae), 'Q' (v3 bae) and 'N' (v2_drevo bae), editions
    // 'B', 'A', 'P' and 'S', images up to 216 blocks; plans the edition change.
    bool prepareFirmware(const QList<QByteArray>& parts) override;
    QString reportValue(const QString& key) const override;
};
