/*
 * Turns a header and an image into an encrypted package in two stages. buildFirmwarePackage checks
 * its input, pads the header, encrypts header and image together and hands the result to
 * sealFirmwarePackage, which adds the frame and the digest. Sealing checks nothing, so it can also
 * frame a body made elsewhere.
 */
#include "packagebuilder.h"

#include "firmwarekeyrecipe.h"
#include "firmwarepackage.h"
#include "qaesencryption.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace {

QByteArray randomVector()
{
    QByteArray vector(FirmwarePackage::vectorLength, '\0');
    // The system generator draws on the operating system's random source and needs no seed.
    QRandomGenerator* random = QRandomGenerator::system();
    for (char& byte : vector)
        byte = char(random->bounded(256));
    return vector;
}

// Gives the empty array that stands for failure; the error pointer may be null.
QByteArray refuse(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return QByteArray();
}

} // namespace

QByteArray buildFirmwarePackage(quint8 type, const QByteArray& header, const QByteArray& image,
                                const FirmwareKeyRecipe& recipe, const QByteArray& iv,
                                QString* error)
{
    if (!recipe.isValid())
        return refuse(error, QStringLiteral("the key recipe is not valid"));
    if (header.size() > FirmwarePackage::headerLength)
        return refuse(error, QStringLiteral("the header has %1 bytes, at most %2 fit")
                                 .arg(header.size())
                                 .arg(FirmwarePackage::headerLength));
    if (!iv.isEmpty() && iv.size() != FirmwarePackage::vectorLength)
        return refuse(error, QStringLiteral("the iv has %1 bytes, it needs %2")
                                 .arg(iv.size())
                                 .arg(FirmwarePackage::vectorLength));

    // The vector is settled once, because the key, the cipher and the frame must all use the same
    // one.
    const QByteArray vector = iv.isEmpty() ? randomVector() : iv;
    QByteArray content = header;
    // A header of 5 bytes gets 27 zero bytes and a full one none. The length check above keeps
    // this count from going negative.
    content.append(FirmwarePackage::headerLength - header.size(), '\0');
    content.append(image);
    const QByteArray body =
        QAESEncryption::encrypt(QAESEncryption::AES_256, QAESEncryption::CBC, content,
                                recipe.aesKey(vector), vector, QAESEncryption::PKCS7);
    if (body.isEmpty())
        return refuse(error, QStringLiteral("the encryption failed"));
    // Clears a message left from an earlier call, so that the text is empty after success.
    if (error)
        error->clear();
    return sealFirmwarePackage(type, vector, body);
}

QByteArray sealFirmwarePackage(quint8 type, const QByteArray& iv, const QByteArray& body)
{
    // The digest is taken before it is appended, so it covers type, vector and body. An image of
    // 100 bytes makes 132 with its header, 144 once padded, and a package of 1 + 16 + 144 + 32 =
    // 193 bytes.
    QByteArray package(1, char(type));
    package.append(iv);
    package.append(body);
    package.append(QCryptographicHash::hash(package, QCryptographicHash::Sha256));
    return package;
}
