#pragma once

#include "cloudservice.h"

#include <QByteArray>
#include <QString>

// Releases the firmware catalogues offer with a package to download: the package file as the
// package builder made it, and the block checksums of its image that the download answers
// with as "fw_file_lrc".

// One XOR byte per 128-byte block of the image (a short last block counted as filled with
// zero bytes), as lower-case hexadecimal text. The decoder drops one trailing all-zero block
// from the image it delivers, so an image should not end in one.
QByteArray firmwareBlockChecksumHex(const QByteArray& image);

CloudFirmwareRelease packagedRelease(const QString& version, const QByteArray& package,
                                     const QByteArray& image, bool force = false,
                                     const QString& changelog = QString());

// The console's "release FAMILY VERSION PACKAGE-FILE IMAGE-FILE [force]": adds (or replaces)
// the version in the family's catalogue; the text to print.
QString addReleaseFromFiles(CloudService& service, const QStringList& words);
