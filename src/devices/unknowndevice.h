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
    static bool isBootloaderLetter(char letter) { return isFamilyLetter(letter); }
    // 'B', 'A' and 'P' as on an Orvik, none (0) advanced, any other letter unknown.
    static int editionOfSuffix(char suffix);
    // bae with one of the three edition suffixes, standard otherwise.
    static int firmwareTypeOf(char letter, char suffix);

    bool fastModeCapable() const { return false; }
    bool firmwareSupported() const { return false; }
    bool firmwareLocked() const { return false; }

    // No package fits an unknown unit.
    bool prepareFirmware(const QList<QByteArray>& parts) override;
    QString reportValue(const QString& key) const override;
};
