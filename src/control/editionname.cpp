/*
 * Turns an edition number into its lower-case text; a number that matches no case gets the
 * default.
 */
#include "editionname.h"

#include "devicekinds.h"

QString editionName(int edition)
{
    switch (edition) {
    case FirmwareEdition::Basic:
        return QStringLiteral("basic");
    case FirmwareEdition::Advanced:
        return QStringLiteral("advanced");
    case FirmwareEdition::Expert:
        return QStringLiteral("expert");
    default:
        return QStringLiteral("unknown");
    }
}
