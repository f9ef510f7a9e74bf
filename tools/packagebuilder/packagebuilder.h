#pragma once

#include <QByteArray>
#include <QString>

class FirmwareKeyRecipe;

// Makes firmware package files that decodeFirmwarePackage reads back.

// The package of header and image: the header (at most 32 bytes) is filled with zero bytes to
// 32, the image follows it, the whole is PKCS#7-padded and encrypted with AES-256-CBC under the
// recipe's key for the vector, and the SHA-256 trailer is appended. An empty iv asks for 16
// random bytes. The type byte is written as given, so that refused types can be built too.
// Returns an empty array and sets error when the recipe is invalid, the header is too long
// or the iv is neither empty nor 16 bytes.
QByteArray buildFirmwarePackage(quint8 type, const QByteArray& header, const QByteArray& image,
                                const FirmwareKeyRecipe& recipe,
                                const QByteArray& iv = QByteArray(), QString* error = nullptr);

// The frame around an already encrypted body: type byte, vector, body and the SHA-256 digest
// of those three.
QByteArray sealFirmwarePackage(quint8 type, const QByteArray& iv, const QByteArray& body);
