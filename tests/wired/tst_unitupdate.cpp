// The unit's firmware update end to end against the emulator's bootloaders, from a package
// file and from an upload record that the cloud side filled: every block acknowledged, the
// verify, the restart into the new program and the settings put back.

#include "firmwarepackage.h"
#include "onewireevents.h"
#include "updatescenario.h"

#include <QtTest>

class TestUnitUpdate : public QObject
{
    Q_OBJECT
private slots:
    void fullUpdate_data();
    void fullUpdate();
};

void TestUnitUpdate::fullUpdate_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("fromCloud");
    QTest::newRow("orvik v3 from a file")
        << int(MosfetKind::Orvik) << QByteArray("Q3.6P") << "3.6" << false;
    QTest::newRow("orvik v3 from the cloud")
        << int(MosfetKind::Orvik) << QByteArray("Q3.6P") << "3.6" << true;
    QTest::newRow("pelvar v3 from a file")
        << int(MosfetKind::Pelvar) << QByteArray("Z3.2P") << "3.2" << false;
    QTest::newRow("kestro from a file")
        << int(MosfetKind::Kestro) << QByteArray("K1.4S") << "1.4" << false;
    QTest::newRow("wavlet from the cloud")
        << int(MosfetKind::Wavlet) << QByteArray("C2.2A") << "2.2" << true;
}

void TestUnitUpdate::fullUpdate()
{
    QFETCH(int, family);
    QFETCH(QByteArray, header);
    QFETCH(QString, version);
    QFETCH(bool, fromCloud);
    UnitProfile profile = family == MosfetKind::Orvik
                              ? UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert)
                          : family == MosfetKind::Pelvar
                              ? UnitProfile::pelvar(MosfetVariant::V3, FirmwareEdition::Expert)
                          : family == MosfetKind::Kestro ? UnitProfile::kestro()
                                                         : UnitProfile::wavlet();
    // Settings of the user's own, unlike the factory's, that the update must not lose.
    for (int address = 140; address < 150 && !profile.image.isEmpty(); ++address)
        profile.image[address] = char(profile.image.at(address) ^ 0x21);
    UpdateScenario s(profile);
    QVERIFY2(s.connectUnit(), qPrintable(s.brief()));
    UnitModel& unit = *s.emulator.unit();
    const QByteArray body = UpdateScenario::image(family == MosfetKind::Wavlet ? 40 : 24);
    unit.firmware.offer({body, version, -1});
    Mosfet& station = *s.link->devices.currentMosfet();
    const QByteArray settingsBefore = station.eeprom.image();

    const int from = s.link->log.size();
    const QString path = s.writePackage(header, body);
    if (fromCloud) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(station.prepareFirmware(decodeFirmwarePackage(file.readAll())));
        station.firmwareUpload.active = true;
        s.link->wired->onQueueEvent(Event(OneWireEventType::StartUnitUpdate, true));
    } else {
        s.updateFromFile(path);
    }
    // The settings region is lost in the bootloader; the station puts it back afterwards.
    if (profile.hasSettingsImage()) {
        QVERIFY(s.link->waitForEntry("upload mosfet finalizing", 20000, from) > 0);
        QByteArray blank = unit.image();
        blank.replace(128, 164, QByteArray(164, '\xff'));
        unit.setImage(blank);
    }
    QCOMPARE(s.waitForEnd("mosfet", 30000, from), QStringLiteral("success"));
    // The poll that was on the line when the update was asked for finishes first.
    const int init = s.link->log.indexOf("upload mosfet init", from);
    QVERIFY2(init >= from && init <= from + 1, qPrintable(s.brief(from)));
    QCOMPARE(unit.firmware.installedImage(), body);
    QCOMPARE(unit.profile.programVersion, version);
    QVERIFY(!unit.inBootloader());
    QVERIFY(!station.firmwareUpload.active);
    QList<int> everyBlock;
    for (int i = 0; i < body.size() / 128; ++i)
        everyBlock << i;
    QCOMPARE(s.sentBlocks(from), everyBlock);
    if (profile.hasSettingsImage())
        QCOMPARE(unit.image().mid(128, 164), settingsBefore.mid(128, 164));
    // The Wavlet checks its image itself.
    const bool verified = family != MosfetKind::Wavlet;
    QCOMPARE(s.requests('C', from) == 1, verified);
    if (family == MosfetKind::Kestro) // the block count goes before the first block
        QVERIFY(s.link->indexOf("> Q 18", from) <
                s.link->indexOf("upload mosfet in_progress", from));
    // The unit is read anew and runs the new version.
    QVERIFY(waitFor([&] { return station.firmwareInfo.program.toString("-") == version; }, 5000));
}

QTEST_GUILESS_MAIN(TestUnitUpdate)
#include "tst_unitupdate.moc"
