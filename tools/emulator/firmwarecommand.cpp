/*
 * Carries out the console's firmware commands and words their replies. An offer reads an image
 * file and adds it, with its version, to the chosen device's firmware store; it uploads and
 * installs nothing. The report takes the versions from the device models and the size and hash
 * from the images their stores hold as installed.
 */
#include "firmwarecommand.h"

#include "emulator.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>

namespace {

QString imageText(const QByteArray& image)
{
    if (image.isEmpty())
        return QStringLiteral("image none");
    return QStringLiteral("image %1 bytes sha256 %2")
        .arg(image.size())
        .arg(QString::fromLatin1(
            QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex()));
}

bool runOffer(Emulator& emulator, const QList<QByteArray>& words, QString* reply)
{
    // The line was split at spaces, so neither the version nor the file path can contain one.
    if (words.size() != 4)
        return false;
    const QByteArray device = words.at(1);
    FirmwareStore* store = nullptr;
    if (device == "adapter")
        store = &emulator.adapter().firmware;
    else if (device == "unit" && emulator.unit())
        store = &emulator.unit()->firmware;
    // Null here means an unknown device name, or "unit" with no unit on the line.
    if (!store)
        return false;
    const QString version = QString::fromLocal8Bit(words.at(2));
    QFile file(QString::fromLocal8Bit(words.at(3)));
    if (version.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray image = file.readAll();
    if (image.isEmpty())
        return false;
    // The checks are all done by now, so a refused command leaves the store unchanged. The offer
    // joins earlier ones instead of replacing them, and -1 leaves the reported edition as it is.
    store->offer({image, version, -1});
    *reply = QStringLiteral("offered %1 %2: %3")
                 .arg(QString::fromLatin1(device), version, imageText(image));
    return true;
}

} // namespace

bool runFirmwareCommand(Emulator& emulator, const QList<QByteArray>& words, QString* reply)
{
    if (words.isEmpty())
        return false;
    if (words.first() == "offer")
        return runOffer(emulator, words, reply);
    if (words.first() == "firmware" && words.size() == 1) {
        *reply = describeFirmware(emulator);
        return true;
    }
    return false;
}

QString describeFirmware(Emulator& emulator)
{
    QStringList lines;
    if (UnitModel* unit = emulator.unit())
        lines << QStringLiteral("firmware unit %1 %2")
                     .arg(unit->profile.programVersion, imageText(unit->firmware.installedImage()));
    else
        lines << QStringLiteral("firmware unit none");
    // The adapter model exists even while the adapter is unplugged, so this line needs no
    // counterpart to "unit none".
    AdapterModel& adapter = emulator.adapter();
    lines << QStringLiteral("firmware adapter %1 %2")
                 .arg(adapter.identity.programVersion,
                      imageText(adapter.firmware.installedImage()));
    return lines.join(QLatin1Char('\n'));
}
