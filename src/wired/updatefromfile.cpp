// The unit's update from a package file that the user picked.

#include "devicemanager.h"
#include "firmwarepackage.h"
#include "onewireevents.h"
#include "onewirequeuemanager.h"

#include <QFile>

// The file must exist and be writable: a read-only package is not used, and a path that names
// no file never makes one. A file far larger than any firmware image is not read.
void OneWireQueueManager::onExecuteMosfetUpdateFromFile(QUrl filePath)
{
    Mosfet* current = unit();
    if (!current || !current->connected || current->firmwareUpload.active || filePath.isEmpty())
        return;
    QFile file(filePath.toLocalFile());
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return;
    // Refused like any other file that is no package, before a byte of it is read.
    if (file.size() > FirmwarePackage::maxFileSize)
        return;
    const QList<QByteArray> parts = decodeFirmwarePackage(file.readAll());
    if (!current->prepareFirmware(parts))
        return;
    current->firmwareUpload.active = true;
    queue(OneWireEventType::StartUnitUpdate, true);
}
