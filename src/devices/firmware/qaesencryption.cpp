/*
 * Encrypts and decrypts whole byte arrays with AES through OpenSSL's EVP interface. encrypt pads
 * first and then calls run; decrypt calls run directly, and the caller takes the padding off
 * afterwards with removePadding, using the padding kind the text was encrypted with. run checks
 * key, iv and data lengths before it calls the library for the work, and keeps no state between
 * calls.
 */
#include "qaesencryption.h"

#include <openssl/evp.h>

#include <memory>

namespace {

constexpr int blockSize = 16;

// A key size other than 128 or 192 selects the 256-bit cipher here; run still refuses unknown
// sizes, because keyLength gives 0 for them. An unknown mode gives null.
const EVP_CIPHER* cipherFor(QAESEncryption::KeySize keySize, QAESEncryption::Mode mode)
{
    using A = QAESEncryption;
    switch (mode) {
    case A::ECB:
        return keySize == A::AES_128   ? EVP_aes_128_ecb()
               : keySize == A::AES_192 ? EVP_aes_192_ecb()
                                       : EVP_aes_256_ecb();
    case A::CBC:
        return keySize == A::AES_128   ? EVP_aes_128_cbc()
               : keySize == A::AES_192 ? EVP_aes_192_cbc()
                                       : EVP_aes_256_cbc();
    case A::CFB:
        return keySize == A::AES_128   ? EVP_aes_128_cfb128()
               : keySize == A::AES_192 ? EVP_aes_192_cfb128()
                                       : EVP_aes_256_cfb128();
    case A::OFB:
        return keySize == A::AES_128   ? EVP_aes_128_ofb()
               : keySize == A::AES_192 ? EVP_aes_192_ofb()
                                       : EVP_aes_256_ofb();
    }
    return nullptr;
}

// The pointer leads into the array's own storage, so it holds only while the array lives
// unchanged.
const unsigned char* bytes(const QByteArray& array)
{
    return reinterpret_cast<const unsigned char*>(array.constData());
}

} // namespace

int QAESEncryption::keyLength(KeySize keySize)
{
    switch (keySize) {
    case AES_128:
        return 16;
    case AES_192:
        return 24;
    case AES_256:
        return 32;
    }
    return 0;
}

QByteArray QAESEncryption::encrypt(KeySize keySize, Mode mode, const QByteArray& data,
                                   const QByteArray& key, const QByteArray& iv, Padding padding)
{
    // addPadding has no case for an unknown padding and would hand the data back unpadded, which
    // CFB and OFB would then encrypt without complaint.
    if (padding != ZERO && padding != PKCS7 && padding != ISO)
        return QByteArray();
    return run(keySize, mode, addPadding(data, padding), key, iv, true);
}

QByteArray QAESEncryption::decrypt(KeySize keySize, Mode mode, const QByteArray& data,
                                   const QByteArray& key, const QByteArray& iv, Padding padding)
{
    // The padding stays in the plain text; removePadding takes it off.
    Q_UNUSED(padding)
    return run(keySize, mode, data, key, iv, false);
}

QByteArray QAESEncryption::addPadding(const QByteArray& data, Padding padding)
{
    // For 20 bytes the rest is 4: zero padding adds 12 zero bytes, PKCS#7 adds 12 bytes of value
    // 12, and ISO adds 0x80 and 11 zero bytes. For 16 bytes the rest is 0, and PKCS#7 and ISO add
    // a full block.
    const int rest = data.size() % blockSize;
    QByteArray padded = data;
    switch (padding) {
    case ZERO:
        if (rest != 0)
            padded.append(blockSize - rest, '\0');
        break;
    case PKCS7:
        padded.append(blockSize - rest, char(blockSize - rest));
        break;
    case ISO:
        padded.append(char(0x80));
        padded.append(blockSize - rest - 1, '\0');
        break;
    }
    return padded;
}

QByteArray QAESEncryption::removePadding(const QByteArray& data, Padding padding)
{
    if (data.isEmpty())
        return data;
    switch (padding) {
    case PKCS7: {
        const int count = quint8(data.back());
        return count == 0 || count > data.size() ? data : data.left(data.size() - count);
    }
    case ZERO: {
        int end = data.size();
        // Zero bytes that belong to the plain text cannot be told from padding and go too; data of
        // zero bytes alone becomes empty.
        while (end > 0 && data.at(end - 1) == '\0')
            --end;
        return data.left(end);
    }
    case ISO: {
        int last = data.size() - 1;
        while (last >= 0 && data.at(last) == '\0')
            --last;
        // The cast matters where char is signed: there the marker byte would read as -128 and
        // never equal 0x80. Data without a non-zero byte ends with last at -1 and is returned
        // unchanged.
        return last >= 0 && quint8(data.at(last)) == 0x80 ? data.left(last) : data;
    }
    }
    return data;
}

QByteArray QAESEncryption::run(KeySize keySize, Mode mode, const QByteArray& data,
                               const QByteArray& key, const QByteArray& iv, bool encrypting)
{
    const int length = keyLength(keySize);
    const EVP_CIPHER* cipher = cipherFor(keySize, mode);
    // The library receives bare pointers without lengths, so a short key or iv has to be stopped
    // here and below, or it would read past the array.
    if (length == 0 || key.size() != length || !cipher)
        return QByteArray();
    if (mode != ECB && iv.size() != blockSize)
        return QByteArray();
    // With the library's padding off, ECB and CBC cannot finish a partial block. CFB and OFB work
    // as streams and take one.
    if ((mode == ECB || mode == CBC) && data.size() % blockSize != 0)
        return QByteArray();
    if (data.isEmpty())
        return QByteArray();

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
    // OpenSSL pads by default. Left on, it would add a second padding when encrypting and strip
    // the padding when decrypting, which removePadding expects to find.
    if (!context ||
        EVP_CipherInit_ex(context.get(), cipher, nullptr, bytes(key),
                          mode == ECB ? nullptr : bytes(iv), encrypting ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1)
        return QByteArray();

    // The spare block is the room the EVP update call may need; the array is cut to the bytes
    // really written at the end.
    QByteArray out(data.size() + blockSize, '\0');
    auto* target = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(context.get(), target, &written, bytes(data), data.size()) != 1 ||
        EVP_CipherFinal_ex(context.get(), target + written, &finalWritten) != 1)
        return QByteArray();
    out.resize(written + finalWritten);
    return out;
}
