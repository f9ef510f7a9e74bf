/*
 * Builds firmware releases from a package and its image, and lets a console command put one into a
 * family's catalogue. The checksums are computed from the image, while the package is stored as
 * given.
 */
#include "cloudfirmwarerelease.h"

#include <QFile>
#include <QStringList>

QByteArray firmwareBlockChecksumHex(const QByteArray& image)
{
    QByteArray sums;
    // mid() shortens the last block by itself. An image of 300 bytes gives blocks of 128, 128 and
    // 44 bytes, so three sums and six hexadecimal digits.
    for (int offset = 0; offset < image.size(); offset += 128) {
        quint8 sum = 0;
        for (const char byte : image.mid(offset, 128))
            sum ^= quint8(byte);
        sums.append(char(sum));
    }
    return sums.toHex();
}

CloudFirmwareRelease packagedRelease(const QString& version, const QByteArray& package,
                                     const QByteArray& image, bool force, const QString& changelog)
{
    CloudFirmwareRelease release;
    release.version = version;
    release.changelog = changelog.isEmpty() ? QStringLiteral("Release ") + version : changelog;
    release.force = force;
    release.package = package;
    release.blockChecksumHex = firmwareBlockChecksumHex(image);
    return release;
}

namespace {

bool readFile(const QString& path, QByteArray* bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return true;
}

} // namespace

QString addReleaseFromFiles(CloudService& service, const QStringList& words)
{
    static const QStringList families{"unit", "wavlet", "cordex", "kestro"};
    if (words.size() < 4 || !families.contains(words.at(0)))
        return QStringLiteral(
            "usage: release unit|wavlet|cordex|kestro VERSION PACKAGE IMAGE [force]");
    QByteArray package;
    QByteArray image;
    // Both files are read before the catalogue is touched, so a failed read leaves an older
    // release of that version in place.
    if (!readFile(words.at(2), &package) || !readFile(words.at(3), &image))
        return QStringLiteral("cannot read the package or the image file");
    const bool force = words.size() > 4 && words.at(4) == QLatin1String("force");
    QList<CloudFirmwareRelease>& catalogue = service.firmware(words.at(0));
    // Runs backwards because removeAt() shifts the later entries down, which would make a forward
    // loop skip one.
    for (int i = catalogue.size() - 1; i >= 0; --i)
        if (catalogue.at(i).version == words.at(1))
            catalogue.removeAt(i);
    catalogue.append(packagedRelease(words.at(1), package, image, force));
    return QStringLiteral("%1 %2: %3 bytes offered")
        .arg(words.at(0), words.at(1))
        .arg(package.size());
}
