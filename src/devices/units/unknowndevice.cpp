/*
 * Gives a unit outside the four known families its letter test, edition, firmware type and report
 * values, borrowing Orvik's suffix rules. A letter is unknown only by exclusion, so a further
 * family must be added to the test in isFamilyLetter(), or its letters would be claimed here as
 * well.
 */
#include "unknowndevice.h"

#include "devicekinds.h"
#include "kestro.h"
#include "orvik.h"
#include "pelvar.h"
#include "wavlet.h"

bool UnknownDevice::isFamilyLetter(char letter)
{
    const bool asciiLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    return asciiLetter && !Orvik::isFamilyLetter(letter) && !Pelvar::isFamilyLetter(letter) &&
           !Kestro::isFamilyLetter(letter) && !Wavlet::isFamilyLetter(letter);
}

int UnknownDevice::editionOfSuffix(char suffix)
{
    return Orvik::editionOfSuffix(suffix);
}

int UnknownDevice::firmwareTypeOf(char letter, char suffix)
{
    // Zero is passed on whatever the letter, so only the suffix affects the type.
    Q_UNUSED(letter)
    return Orvik::firmwareTypeOf('\0', suffix);
}

bool UnknownDevice::prepareFirmware(const QList<QByteArray>& parts)
{
    Q_UNUSED(parts)
    return false;
}

QString UnknownDevice::reportValue(const QString& key) const
{
    if (key == QLatin1String("device_type") || key == QLatin1String("device_firmware_type"))
        return QStringLiteral("99");
    return QString();
}
