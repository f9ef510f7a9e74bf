#pragma once

#include "blefamilyrig.h"
#include "orvbtcontroller.h"
#include "simorvbt.h"

#include <QTemporaryFile>
#include <QUrl>

// The station over a simulated Orvik Bluetooth unit (see BleFamilyRig), in process or through
// velda-blesim's local socket; the keeper retries a failed attempt after 20 ms.
struct OrvBtRig : BleFamilyRig
{
    static constexpr const char* address = "C0:FF:EE:00:00:0B";
    static constexpr const char* serial = "4B1C2D";
    static constexpr const char* pin = "0RV1K2";

    explicit OrvBtRig(bool inUpdateMode = false, bool throughSocket = false)
        : BleFamilyRig("orvbt", address, pin, throughSocket)
    {
        auto made = std::make_unique<SimOrvBt>(QString::fromLatin1(address),
                                               QString::fromLatin1(serial),
                                               QString::fromLatin1(pin), inUpdateMode);
        made->setRestartMs(restartMs);
        unit = made.get();
        simulator.addPeripheral(std::move(made));
        family().communicationManager().setRetryInterval(20);
    }

    OrvBtBleDevice& record() { return fixture.devices.orvBtBleDevice(); }
    OrvBtQueueManager& family() { return *ble->orvBtQueueManager(); }
    OrvBtController& orvbt() { return *controller->orvBtController(); }

    bool connectUnit() { return connectDevice(); }
    QStringList unitLog(const QString& prefix) { return peripheralLog(prefix); }

    // An image file of n bytes (a counting pattern), for the update request.
    QString imageFile(int size)
    {
        image.clear();
        for (int i = 0; i < size; ++i)
            image.append(char(i * 7 + 3));
        imageOnDisk.setFileTemplate(folder.path() + QStringLiteral("/imageXXXXXX.gbl"));
        imageOnDisk.open();
        imageOnDisk.resize(0);
        imageOnDisk.write(image);
        imageOnDisk.flush();
        return QUrl::fromLocalFile(imageOnDisk.fileName()).toString();
    }

    // What the unit received on the update service, in order: "c 00" for a command byte,
    // "d <hex>" for an image chunk.
    QStringList updateWrites()
    {
        QStringList writes;
        for (const QString& text : unitLog(QStringLiteral("write ota_"))) {
            const QString bytes = text.section(QStringLiteral(": "), 1).remove(QLatin1Char(' '));
            writes << (text.startsWith(QLatin1String("write ota_control")) ? QStringLiteral("c ")
                                                                            : QStringLiteral("d "))
                    + bytes;
        }
        return writes;
    }

    // The writes a transfer of the image makes: 0x00, the 20-byte chunks, 0x03, 0x04.
    QStringList transferWrites() const
    {
        QStringList writes{QStringLiteral("c 00")};
        for (int at = 0; at < image.size(); at += 20)
            writes << QStringLiteral("d ") + QString::fromLatin1(image.mid(at, 20).toHex());
        writes << QStringLiteral("c 03") << QStringLiteral("c 04");
        return writes;
    }

    SimOrvBt* unit = nullptr;
    QTemporaryFile imageOnDisk;
};
