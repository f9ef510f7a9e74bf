#pragma once

#include "firmwareversion.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct FirmwareUpload;

// What a device family takes from a decoded package: the family letters its headers may start
// with, the edition letters that end the version text, and the largest image it can hold.
struct PackageRules
{
    QByteArray familyLetters;
    QByteArray editionLetters;
    int largestImage = 0;
};

// A decoded package that passed the checks every device family shares.
struct PackageContents
{
    char familyLetter = 0;
    char editionLetter = 0;
    FirmwareVersion version;
    QList<QByteArray> blocks;
};

// Reads the parts [type byte, header, image] that decodeFirmwarePackage returns. False when a
// part is missing, the type byte is not 2, the header does not start with one of the family
// letters, no edition letter lies at header positions 1 to 9, the text before it is not a
// version, or the image is longer than the rules allow or holds no whole block: an upload of
// nothing would erase the device and report success.
bool readFirmwarePackage(const QList<QByteArray>& parts, const PackageRules& rules,
                         PackageContents& contents);

// The image in consecutive 128-byte blocks; a tail shorter than a block gives none.
QList<QByteArray> firmwareImageBlocks(const QByteArray& image);

// What a package of packageEdition does to a unit of unitEdition: "update" when the edition
// stays or the unit's is unknown, else "upgrade" or "downgrade".
QString editionChangeMode(int unitEdition, int packageEdition);

// Loads an accepted package into an upload record: its version as the target and its blocks,
// each of them pending once, whatever an earlier plan left in the record.
void loadFirmwareUpload(FirmwareUpload& upload, const PackageContents& contents);
