// The unit's update from a package file that the user picked.

#include "devicemanager.h"
#include "firmwarepackage.h"
#include "onewireevents.h"
#include "onewirequeuemanager.h"

#include <QFile>

// The package is only read: one on a read-only medium is as good as any, and a path that names
// no file never makes one. A file far larger than any firmware image is not read. A file that
// cannot be opened or is refused starts nothing and is answered ("mosfet", "init_failed"), so
// that the user learns why nothing happens; the unit's state is left as it was.
void OneWireQueueManager::onExecuteMosfetUpdateFromFile(QUrl filePath)
{
    Mosfet* current = unit();
    if (!current || !current->connected || current->firmwareUpload.active || filePath.isEmpty())
        return;
    const auto refuse = [this] {
        emit updateFirmwareUploadStatus(QStringLiteral("mosfet"), QStringLiteral("init_failed"));
    };
    QFile file(filePath.toLocalFile());
    if (!file.open(QIODevice::ReadOnly))
        return refuse();
    // Refused like any other file that is no package, before a byte of it is read.
    if (file.size() > FirmwarePackage::maxFileSize)
        return refuse();
    const QList<QByteArray> parts = decodeFirmwarePackage(file.readAll());
    if (!current->prepareFirmware(parts))
        return refuse();
    current->firmwareUpload.active = true;
    queue(OneWireEventType::StartUnitUpdate, true);
}
