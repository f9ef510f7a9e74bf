/*
 * Keeps one version parsed from its text at construction and formats it with a beta pattern for
 * display.
 */
#include "firmwarelistitem.h"

FirmwareListItem::FirmwareListItem(const QString& versionText, bool installed,
                                   const QString& changelog)
    : firmwareVersion(versionText), installed(installed), changeLog(changelog)
{
}

QString FirmwareListItem::versionString() const
{
    return firmwareVersion.toString(QStringLiteral("%1 beta %2"));
}
