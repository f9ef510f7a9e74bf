#pragma once

#include "emulator.h"
#include "emulatorlink.h"
#include "firmwarekeyrecipe.h"
#include "firmwarepackage.h"
#include "onewireevents.h"
#include "packagebuilder.h"
#include "testkeyrecipe.h"
#include "waitfor.h"
#include "wiredlinkfixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

// The wired link on the emulator with a unit on its line, connected and read, and package
// files of the tests' own key recipe to update it from. The log holds every request the
// emulator took, besides the link's statuses.
class UpdateScenario
{
public:
    explicit UpdateScenario(const UnitProfile& profile, bool pacing = false)
    {
        FirmwareKeyRecipe::install(FirmwareKeyRecipe::parse(testKeyRecipe()));
        emulator.setPacing(pacing);
        emulator.plugUnit(profile);
        link = std::make_unique<WiredLinkFixture>(emulator.portName());
        logEmulatorRequests(emulator, *link);
    }
    ~UpdateScenario() { FirmwareKeyRecipe::install(FirmwareKeyRecipe()); }

    // Starts the port scan and waits until the unit is connected (and its image read, for a
    // unit that has one) and the link polls it.
    bool connectUnit(int timeoutMs = 15000)
    {
        link->startScan();
        const UnitModel* unit = emulator.unit();
        if (unit && !unit->profile.pin.isEmpty()) {
            if (link->waitForEntry(QStringLiteral("mosfet: pin_authorization_request"), timeoutMs) <
                0)
                return false;
            link->wired->onPinAuthorizationRequest(unit->profile.pin);
        }
        if (link->waitForEntry(QStringLiteral("mosfet: connected!"), timeoutMs) < 0)
            return false;
        const Mosfet* station = link->devices.currentMosfet();
        return station && (!unit->profile.hasSettingsImage() ||
                           waitFor([station] { return station->eeprom.isLoaded(); }, 3000));
    }
    bool connectAdapter(int timeoutMs = 10000)
    {
        link->startScan();
        return link->waitForEntry(QStringLiteral("cordex: connected"), timeoutMs) >= 0;
    }

    // An image of whole blocks whose bytes are never zero (the decoder strips a zero tail).
    static QByteArray image(int blocks, int seed = 1)
    {
        QByteArray bytes;
        for (int i = 0; i < blocks * 128; ++i)
            bytes.append(char((i * 7 + seed) % 251 + 1));
        return bytes;
    }

    // A package file of the header and image; its path.
    QString writePackage(const QByteArray& header, const QByteArray& body,
                         const QString& name = QStringLiteral("package.bin"))
    {
        const QByteArray file =
            buildFirmwarePackage(2, header, body, FirmwareKeyRecipe::parse(testKeyRecipe()));
        const QString path = dir.filePath(name);
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
            return QString();
        return path;
    }

    // The adapter's plan from a package file, as the cloud side fills it, and the adapter's
    // update started; false when the package is refused.
    bool startCordexUpdate(const QString& packagePath)
    {
        QFile file(packagePath);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        Cordex& cordex = link->devices.cordex();
        if (!cordex.prepareFirmware(decodeFirmwarePackage(file.readAll())))
            return false;
        cordex.firmwareUpload.active = true;
        link->wired->onQueueEvent(Event(OneWireEventType::StartCordexUpdate, true));
        return true;
    }

    void updateFromFile(const QString& path)
    {
        link->wired->onExecuteMosfetUpdateFromFile(QUrl::fromLocalFile(path));
    }

    // Waits for the end of the update; "success", "failure" or an empty text.
    QString waitForEnd(const QString& device, int timeoutMs, int from = 0)
    {
        const QString success = QStringLiteral("upload %1 success").arg(device);
        const QString failure = QStringLiteral("upload %1 failure").arg(device);
        waitFor(
            [&] { return link->indexOf(success, from) >= 0 || link->indexOf(failure, from) >= 0; },
            timeoutMs);
        if (link->indexOf(success, from) >= 0)
            return QStringLiteral("success");
        return link->indexOf(failure, from) >= 0 ? QStringLiteral("failure") : QString();
    }

    int count(const QString& entry, int from = 0) const
    {
        int n = 0;
        for (int i = from; i < link->log.size(); ++i)
            n += link->log.at(i) == entry;
        return n;
    }
    // Requests of this letter logged from index from on.
    int requests(char letter, int from = 0) const
    {
        int n = 0;
        const QString text = QStringLiteral("> ") + QLatin1Char(letter);
        for (int i = from; i < link->log.size(); ++i)
            n += link->log.at(i) == text || link->log.at(i).startsWith(text + QLatin1Char(' '));
        return n;
    }

    // The indices of the blocks sent from index from on, in sending order.
    QList<int> sentBlocks(int from = 0) const
    {
        const bool twoByteIndex = emulator.unit() && !emulator.unit()->profile.pin.isEmpty();
        QList<int> indices;
        for (int i = from; i < link->log.size(); ++i) {
            const QString& entry = link->log.at(i);
            if (entry.startsWith(QStringLiteral("> D ")) && entry.size() > 8)
                indices.append(entry.mid(4, twoByteIndex ? 4 : 2).toInt(nullptr, 16));
        }
        return indices;
    }
    // The log from index from on with the block payloads left out.
    QString brief(int from = 0) const
    {
        QStringList entries;
        for (const QString& entry : link->log.mid(from))
            entries << (entry.startsWith(QStringLiteral("> D ")) ? entry.left(8) : entry);
        return entries.join(QStringLiteral(" | "));
    }

    Emulator emulator;
    QTemporaryDir dir;
    std::unique_ptr<WiredLinkFixture> link;
};
