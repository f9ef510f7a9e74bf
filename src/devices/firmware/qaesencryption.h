#pragma once

#include <QByteArray>
#include <QObject>

// AES (128, 192 and 256-bit keys) in the ECB, CBC, CFB (128-bit feedback) and OFB modes, with
// zero, PKCS#7 or ISO (0x80 then zero bytes) padding. The block cipher and the modes come from
// OpenSSL's libcrypto; this class applies and removes the paddings itself, so that the
// decrypted text keeps its padding until removePadding is called.
//
// Every operation returns an empty array when its arguments do not fit: a key whose length
// does not match the key size (16, 24 or 32 bytes), an iv other than 16 bytes in any mode but
// ECB, ECB or CBC cipher text that is not a whole number of 16-byte blocks, an unknown enum
// value, or a failure inside the library.
class QAESEncryption : public QObject
{
    Q_OBJECT
public:
    // Fixed underlying types: a caller may pass any number, which then matches no case.
    enum KeySize : int { AES_128 = 0, AES_192 = 1, AES_256 = 2 };
    enum Mode : int { ECB = 0, CBC = 1, CFB = 2, OFB = 3 };
    enum Padding : int { ZERO = 0, PKCS7 = 1, ISO = 2 };

    explicit QAESEncryption(QObject* parent = nullptr) : QObject(parent) {}

    // Pads the plain text to whole 16-byte blocks (in every mode) and encrypts it. Zero padding
    // adds nothing to text that already fills its blocks; PKCS#7 and ISO always add 1 to 16
    // bytes. Empty plain text with zero padding gives an empty result.
    static QByteArray encrypt(KeySize keySize, Mode mode, const QByteArray& data,
                              const QByteArray& key, const QByteArray& iv = QByteArray(),
                              Padding padding = PKCS7);
    // The plain text with its padding still in place. CFB and OFB take any length.
    static QByteArray decrypt(KeySize keySize, Mode mode, const QByteArray& data,
                              const QByteArray& key, const QByteArray& iv = QByteArray(),
                              Padding padding = PKCS7);
    // The data without its padding. PKCS#7: the last byte's value is the number of bytes
    // removed; the removed bytes are not examined, and a value of 0 or above the length removes
    // nothing. Zero: trailing zero bytes are removed. ISO: when the last non-zero byte is 0x80,
    // it and everything after it are removed. Empty data is returned unchanged.
    static QByteArray removePadding(const QByteArray& data, Padding padding);

    // The key length in bytes that the key size needs; 0 for an unknown key size.
    static int keyLength(KeySize keySize);

private:
    static QByteArray addPadding(const QByteArray& data, Padding padding);
    static QByteArray run(KeySize keySize, Mode mode, const QByteArray& data, const QByteArray& key,
                          const QByteArray& iv, bool encrypting);
};
