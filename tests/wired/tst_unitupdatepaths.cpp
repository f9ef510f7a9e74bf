// Unit updates whose road depends on the package: lock firmware that skips the verify, and an
// Orvik moving to the expert settings layout, whose settings are converted, not written back.

#include "devicemanager.h"
#include "updatescenario.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Bytes this process has read through read calls so far.
qint64 bytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}
} // namespace

class TestUnitUpdatePaths : public QObject
{
    Q_OBJECT
private slots:
    void lockFirmware_data();
    void lockFirmware();
    void layoutChange();
    void newProgramDoesNotStart();
    void oversizedFileIsNotRead();
    void readOnlyPackageIsInstalled();
};

void TestUnitUpdatePaths::lockFirmware_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("verified");
    QTest::newRow("9.9-01 skips the verify") << QByteArray("Q9.9-01P") << "9.9-01" << false;
    QTest::newRow("9.9 skips the verify") << QByteArray("Q9.9P") << "9.9" << false;
    QTest::newRow("9.9-00 is verified") << QByteArray("Q9.9-00P") << "9.9-00" << true;
}

void TestUnitUpdatePaths::lockFirmware()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, version);
    QFETCH(bool, verified);
    UpdateScenario s(UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert));
    QVERIFY2(s.connectUnit(), qPrintable(s.brief()));
    const QByteArray body = UpdateScenario::image(6);
    s.emulator.unit()->firmware.offer({body, version, -1});
    const int from = s.link->log.size();
    s.updateFromFile(s.writePackage(header, body));
    QCOMPARE(s.waitForEnd("mosfet", 20000, from), QStringLiteral("success"));
    QCOMPARE(s.emulator.unit()->firmware.installedImage(), body);
    QCOMPARE(s.requests('F', from), verified ? 1 : 0);
    QCOMPARE(s.requests('C', from), verified ? 1 : 0);
    QCOMPARE(s.link->indexOf("upload mosfet finalizing", from) > 0, verified);
}

void TestUnitUpdatePaths::layoutChange()
{
    // An advanced Orvik before 3.0-01 keeps its settings in the older layout; 3.1 moves it to
    // the expert layout.
    UnitProfile profile = UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Advanced);
    profile.programVersion = QStringLiteral("2.9");
    UpdateScenario s(profile);
    QVERIFY2(s.connectUnit(), qPrintable(s.brief()));
    const Mosfet& station = *s.link->devices.currentMosfet();
    QVERIFY(!station.eeprom.hasExpertEepromStructure());
    // What the station's image carries over into the new layout.
    DeviceManager reference;
    Mosfet& copy = *reference.mosfet(MosfetKind::Orvik);
    copy.variant = MosfetVariant::V3;
    copy.eeprom.replaceImage(station.eeprom.image());
    const QList<EepromByteWrite> carried = copy.eeprom.convertLayout("nzev_to_zev");
    QVERIFY(!carried.isEmpty());

    const QByteArray body = UpdateScenario::image(10);
    UnitModel& unit = *s.emulator.unit();
    unit.firmware.offer({body, QStringLiteral("3.1"), -1});
    const int from = s.link->log.size();
    s.updateFromFile(s.writePackage("Q3.1A", body));
    QCOMPARE(s.waitForEnd("mosfet", 20000, from), QStringLiteral("success"));
    QVERIFY(unit.profile.expertStructure());
    QVERIFY2(station.firmwareUpload.layoutNow == 0 && station.firmwareUpload.layoutAfter == 1,
             qPrintable(s.brief(from)));
    // The converting Orvik gets 670 ms before its restart is read.
    const int restart = s.link->indexOf("> N", from);
    const int version = s.link->indexOf("> V", restart);
    QVERIFY(s.link->msBetween(restart, version) >= 665);
    // Factory settings and cleared trouble codes first, then the carried values.
    const int factory = s.link->indexOf("> D", restart);
    const int troubleCodes = s.link->indexOf("> C", restart);
    QVERIFY2(factory > version && troubleCodes > factory, qPrintable(s.brief(restart)));
    QCOMPARE(s.requests('w', troubleCodes), carried.size());
    int changedByWrites = 0;
    for (const EepromByteWrite& write : carried) {
        QCOMPARE(quint8(unit.image().at(write.address)), write.value);
        changedByWrites += quint8(unit.factoryImage().at(write.address)) != write.value;
    }
    QVERIFY(changedByWrites > 0);
}

// The unit comes back in its bootloader after every restart: three retries, then the failure.
void TestUnitUpdatePaths::newProgramDoesNotStart()
{
    UpdateScenario s(UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert));
    QVERIFY2(s.connectUnit(), qPrintable(s.brief()));
    const QByteArray body = UpdateScenario::image(6);
    s.emulator.unit()->firmware.offer({UpdateScenario::image(6, 40), QStringLiteral("3.6"), -1});
    const int from = s.link->log.size();
    s.updateFromFile(s.writePackage("Q3.6P", body));
    QCOMPARE(s.waitForEnd("mosfet", 20000, from), QStringLiteral("failure"));
    QCOMPARE(s.requests('N', from), 4);
    QVERIFY(s.emulator.unit()->inBootloader());
    QCOMPARE(s.link->indexOf("upload mosfet success", from), -1);
}

// A file far larger than any package is refused as a bad package is, without reading it.
void TestUnitUpdatePaths::oversizedFileIsNotRead()
{
    UpdateScenario s(UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert));
    QVERIFY2(s.connectUnit(), qPrintable(s.brief()));
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("huge.bin")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(64 * 1024 * 1024)); // sparse: costs no disk
    file.close();
    const int from = s.link->log.size();
    const qint64 before = bytesRead();
    QVERIFY(before >= 0);
    s.updateFromFile(file.fileName());
    QVERIFY(bytesRead() - before < 1024 * 1024);
    QVERIFY(!s.link->devices.currentMosfet()->firmwareUpload.active);
    QTest::qWait(300);
    QCOMPARE(s.requests('c', from), 0);
    QCOMPARE(s.link->indexOf("upload mosfet init", from), -1);
    QCOMPARE(s.count(QStringLiteral("upload mosfet init_failed"), from), 1);
}

// A package on a read-only medium is only read: it installs like any other.
void TestUnitUpdatePaths::readOnlyPackageIsInstalled()
{
    UpdateScenario s(UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert));
    QVERIFY2(s.connectUnit(), qPrintable(s.brief()));
    const QByteArray body = UpdateScenario::image(6);
    s.emulator.unit()->firmware.offer({body, QStringLiteral("3.6"), -1});
    const QString path = s.writePackage("Q3.6P", body);
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    const int from = s.link->log.size();
    s.updateFromFile(path);
    QCOMPARE(s.waitForEnd("mosfet", 20000, from), QStringLiteral("success"));
    QCOMPARE(s.emulator.unit()->firmware.installedImage(), body);
    QCOMPARE(s.count(QStringLiteral("upload mosfet init_failed"), from), 0);
}

QTEST_GUILESS_MAIN(TestUnitUpdatePaths)
#include "tst_unitupdatepaths.moc"
