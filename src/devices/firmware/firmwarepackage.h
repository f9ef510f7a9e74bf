#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Firmware package files: a type byte, a 16-byte initialisation vector, an AES-256-CBC body
// with PKCS#7 padding and a SHA-256 digest of everything before it. The key is the SHA-256
// digest of the vector mixed by the installed FirmwareKeyRecipe.

namespace FirmwarePackage {
constexpr int vectorLength = 16;
constexpr int digestLength = 32;
constexpr int headerLength = 32;
constexpr int imageBlockLength = 128;
// Type byte and vector before the body, digest after it.
constexpr int overhead = 1 + vectorLength + digestLength;
// No device takes an image anywhere near this size: a larger file is no package and is not
// read at all.
constexpr qint64 maxFileSize = 4 * 1024 * 1024;
} // namespace FirmwarePackage

// Checks and decrypts a package. Returns [type byte, header, image]: the header is the first
// 32 decrypted bytes (fewer when the body is shorter), the image the rest padded with zero
// bytes to whole 128-byte blocks, with one trailing all-zero block removed. Returns an empty
// list for a package of 48 bytes or less, a wrong digest, a body that is not whole 16-byte
// blocks, a type byte other than 1 or 2, or when no valid key recipe is installed.
QList<QByteArray> decodeFirmwarePackage(const QByteArray& file);

// One XOR byte per 128-byte block of the image; empty unless the length is a non-zero
// multiple of 128.
QByteArray blockChecksums(const QByteArray& image);

// "1" when ours is not empty and both are byte for byte equal, else "2".
QString compareChecksums(const QByteArray& ours, const QByteArray& theirs);

// The family letter of a unit's version reply payload (read up to its first zero byte, which
// must be a letter, a version and an optional edition letter or pre-release suffix): returns
// 0 and sets letter, or returns 1 and leaves letter unchanged.
int versionFamilyLetter(const QByteArray& payload, char& letter);
