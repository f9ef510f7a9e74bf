#pragma once

#include "firmwareversion.h"

#include <QObject>
#include <QString>

// One firmware offered for a device: its version, whether it is the installed one, and its
// change log. Nothing changes after construction.
class FirmwareListItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString versionString READ versionString NOTIFY firmwareListChanged)
    Q_PROPERTY(bool installationState READ installationState NOTIFY firmwareListChanged)
    Q_PROPERTY(QString changelog READ changelog NOTIFY firmwareListChanged)
public:
    FirmwareListItem(const QString& versionText, bool installed, const QString& changelog);

    // "3.5" for a release, "3.5 beta 02" for a pre-release.
    QString versionString() const;
    bool installationState() const { return installed; }
    QString changelog() const { return changeLog; }
    FirmwareVersion version() const { return firmwareVersion; }

signals:
    void firmwareListChanged();

private:
    const FirmwareVersion firmwareVersion;
    const bool installed;
    const QString changeLog;
};
