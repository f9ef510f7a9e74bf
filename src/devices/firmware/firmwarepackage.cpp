/*
 * Opens encrypted firmware packages, computes image checksums and finds the family letter in a
 * version reply. Decoding checks size and digest before it derives a key from the vector and
 * decrypts the body, then splits the result into header and image. The image is left in whole
 * blocks, the form blockChecksums requires.
 */
#include "firmwarepackage.h"

#include "checksums.h"
#include "firmwarekeyrecipe.h"
#include "qaesencryption.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <algorithm>

using namespace FirmwarePackage;

namespace {

constexpr int cipherBlockLength = 16;

bool isAllZero(const QByteArray& bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char byte) { return byte == '\0'; });
}

QByteArray padImage(QByteArray image)
{
    const int rest = image.size() % imageBlockLength;
    // An image of 300 bytes has a rest of 44, so 84 zeros bring it to 384, three blocks.
    if (rest != 0)
        image.append(imageBlockLength - rest, '\0');
    // Only one block is removed, even if more zero blocks precede it. An image of a single zero
    // block becomes empty, and blockChecksums then gives nothing.
    if (image.size() >= imageBlockLength && isAllZero(image.right(imageBlockLength)))
        image.chop(imageBlockLength);
    return image;
}

} // namespace

QList<QByteArray> decodeFirmwarePackage(const QByteArray& file)
{
    const int size = file.size();
    // This keeps the lengths computed below from going negative; 49 bytes, a package with an empty
    // body, still pass.
    if (size < overhead)
        return {};
    const QByteArray digest =
        QCryptographicHash::hash(file.left(size - digestLength), QCryptographicHash::Sha256);
    if (digest != file.right(digestLength))
        return {};

    const QByteArray vector = file.mid(1, vectorLength);
    const QByteArray body = file.mid(1 + vectorLength, size - overhead);
    if (body.size() % cipherBlockLength != 0)
        return {};
    const QByteArray key = FirmwareKeyRecipe::installed().aesKey(vector);
    if (key.isEmpty())
        return {};
    const QByteArray plain = QAESEncryption::decrypt(QAESEncryption::AES_256, QAESEncryption::CBC,
                                                     body, key, vector, QAESEncryption::PKCS7);
    // The padding is still in place here, so a complete result is as long as the body.
    if (plain.size() != body.size())
        return {};
    const QByteArray content = QAESEncryption::removePadding(plain, QAESEncryption::PKCS7);

    const quint8 type = quint8(file.at(0));
    if (type != 1 && type != 2)
        return {};
    return {file.left(1), content.left(headerLength), padImage(content.mid(headerLength))};
}

QByteArray blockChecksums(const QByteArray& image)
{
    if (image.isEmpty() || image.size() % imageBlockLength != 0)
        return QByteArray();
    QByteArray sums;
    sums.reserve(image.size() / imageBlockLength);
    for (int at = 0; at < image.size(); at += imageBlockLength)
        sums.append(char(xorChecksum(image.mid(at, imageBlockLength))));
    return sums;
}

QString compareChecksums(const QByteArray& ours, const QByteArray& theirs)
{
    // Two empty values do not count as equal, because blockChecksums also returns empty for an
    // image it cannot use.
    return !ours.isEmpty() && ours == theirs ? QStringLiteral("1") : QStringLiteral("2");
}

int versionFamilyLetter(const QByteArray& payload, char& letter)
{
    // The shortest text the pattern accepts has four characters, such as P1.2, so this loses no
    // valid reply.
    if (payload.size() <= 3)
        return 1;
    // \z rather than $: the whole text must match, and $ would also accept a final newline.
    static const QRegularExpression pattern(QStringLiteral(
        "^([a-zA-Z])(\\d|[1-9]\\d)\\.(\\d{1,2})(?:([A-Z])\\z|(-)(\\d{2})([A-Z])?\\z|\\z)"));
    const int zero = payload.indexOf('\0');
    const QString text = QString::fromLatin1(zero < 0 ? payload : payload.left(zero));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return 1;
    letter = match.captured(1).at(0).toLatin1();
    return 0;
}
