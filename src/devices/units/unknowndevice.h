#pragma once

#include "mosfet.h"

// A unit whose family letter the station does not know. It always counts as being in its
// bootloader and nothing of it is supported: no fast mode, no settings, no firmware.
class UnknownDevice : public Mosfet
{
public:
    explicit UnknownDevice(int kind) : Mosfet(kind) {}

    // Any ASCII letter that no known family claims.
    static bool isFamilyLetter(char letter);
    // Whatever its letter, the unit's version is taken as a bootloader's.
    static bool isBootloaderLetter(char) { return true; }
    // 'B', 'A' and 'P' as on an Orvik, none (0) advanced, any other letter unknown.
    static int editionOfSuffix(char suffix);
    // bae with one of the three edition suffixes, standard otherwise.
    static int firmwareTypeOf(char letter, char suffix);

    static bool fastModeCapable(const Mosfet&) { return false; }
    static bool firmwareSupported(const Mosfet&) { return false; }
    static bool firmwareLocked(const Mosfet&) { return false; }

    // No package fits an unknown unit.
    bool prepareFirmware(const QList<QByteArray>& parts) override;
    QString reportValue(const QString& key) const override;
};
