// The unit's firmware update when things go wrong: blocks that the verify finds bad, an upload
// broken off by a unit pulled off the line, the user's abort, and package files refused
// before anything is sent.

#include "checksums.h"
#include "updatescenario.h"

#include <QtTest>

#include <cstring>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
// Root reads every file through two capabilities of its threads. While this lives, the thread
// that made it has them lowered (kept in its permitted set, so they are raised again at the
// end) and meets file permissions as any other user does; other threads are left alone.
class FilePermissionsHeld
{
public:
    FilePermissionsHeld()
    {
        if (syscall(SYS_capget, &header, saved) != 0)
            return;
        __user_cap_data_struct lowered[2];
        std::memcpy(lowered, saved, sizeof saved);
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            lowered[capability / 32].effective &= ~(1u << (capability % 32));
        lowering = syscall(SYS_capset, &header, lowered) == 0;
    }
    ~FilePermissionsHeld()
    {
        if (lowering)
            syscall(SYS_capset, &header, saved);
    }
    FilePermissionsHeld(const FilePermissionsHeld&) = delete;
    FilePermissionsHeld& operator=(const FilePermissionsHeld&) = delete;

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2]{};
    bool lowering = false;
};

UnitProfile profileOf(int family)
{
    switch (family) {
    case MosfetKind::Kestro:
        return UnitProfile::kestro();
    case MosfetKind::Wavlet:
        return UnitProfile::wavlet();
    case MosfetKind::Pelvar:
        return UnitProfile::pelvar(MosfetVariant::V3, FirmwareEdition::Expert);
    default:
        return UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert);
    }
}
} // namespace

class TestUnitUpdateFaults : public QObject
{
    Q_OBJECT
private slots:
    void verifyMismatch_data();
    void verifyMismatch();
    void brokenUploadResumes_data();
    void brokenUploadResumes();
    void abort_data();
    void abort();
    void refusedPackage_data();
    void refusedPackage();
};

void TestUnitUpdateFaults::verifyMismatch_data()
{
    QTest::addColumn<int>("damagedStores");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("verifies");
    QTest::newRow("bad once: the block sent again") << 1 << "success" << 2;
    // The first verify and three retries, then the retry counter is spent.
    QTest::newRow("bad every time") << 10 << "failure" << 4;
}

void TestUnitUpdateFaults::verifyMismatch()
{
    QFETCH(int, damagedStores);
    QFETCH(QString, end);
    QFETCH(int, verifies);
    UpdateScenario s(profileOf(MosfetKind::Orvik));
    QVERIFY2(s.connectUnit(), qPrintable(s.brief()));
    const QByteArray body = UpdateScenario::image(12);
    UnitModel& unit = *s.emulator.unit();
    unit.firmware.offer({body, QStringLiteral("3.6"), -1});
    unit.firmware.damageBlock(5, damagedStores);
    const int from = s.link->log.size();
    s.updateFromFile(s.writePackage("Q3.6P", body));
    QCOMPARE(s.waitForEnd("mosfet", 30000, from), end);
    QCOMPARE(s.requests('C', from), verifies);
    // After the whole image only block 5 goes again, before each further verify.
    QList<int> expected;
    for (int i = 0; i < 12; ++i)
        expected << i;
    for (int i = 1; i < verifies; ++i)
        expected << 5;
    QCOMPARE(s.sentBlocks(from), expected);
    if (end == QLatin1String("success")) {
        QCOMPARE(unit.firmware.installedImage(), body);
    } else {
        QVERIFY(unit.inBootloader());
        QCOMPARE(s.requests('N', from), 0);
        QVERIFY(s.link->indexOf("mosfet: disconnected", from) > 0);
        QVERIFY(!s.link->devices.mosfet(MosfetKind::Orvik)->firmwareUpload.active);
    }
}

void TestUnitUpdateFaults::brokenUploadResumes_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QList<int>>("resumedWith");
    QTest::addColumn<bool>("unplug");
    // Block 37 is lost with the unit, or acknowledged wrongly. An Orvik (in fast mode) sends block
    // 0 again first, a Kestro goes on where it stopped, a Wavlet sends the group of 16 again from
    // its start.
    QTest::newRow("orvik") << int(MosfetKind::Orvik) << QByteArray("Q3.6P")
                           << QList<int>{0, 37, 38, 39} << true;
    QTest::newRow("orvik, wrong acknowledgement")
        << int(MosfetKind::Orvik) << QByteArray("Q3.6P") << QList<int>{0, 37, 38, 39} << false;
    QTest::newRow("kestro") << int(MosfetKind::Kestro) << QByteArray("K1.4S")
                            << QList<int>{37, 38, 39} << true;
    QTest::newRow("wavlet") << int(MosfetKind::Wavlet) << QByteArray("C2.2A")
                            << QList<int>{32, 33, 34, 35, 36, 37, 38, 39} << true;
}

void TestUnitUpdateFaults::brokenUploadResumes()
{
    QFETCH(int, family);
    QFETCH(QByteArray, header);
    QFETCH(QList<int>, resumedWith);
    QFETCH(bool, unplug);
    UpdateScenario s(profileOf(family));
    QVERIFY2(s.connectUnit(), qPrintable(s.brief()));
    const QByteArray body = UpdateScenario::image(40);
    s.emulator.unit()->firmware.offer({body, QStringLiteral("9.1"), -1});
    const int from = s.link->log.size();
    s.updateFromFile(s.writePackage(header, body));
    QVERIFY(waitFor([&] { return s.sentBlocks(from).size() == 37; }, 20000));
    FaultRule fault('D', unplug ? FailureMode::UnitUnplug : FailureMode::Refusal);
    fault.payload = QByteArray(1, char(~xorChecksum(body.mid(37 * 128, 128))));
    s.emulator.faults().add(fault);
    QVERIFY(s.link->waitForEntry("upload mosfet reconnect", 5000, from) > 0);
    const int reconnecting = s.link->log.size();
    if (unplug) {
        pause(400); // the unit stays off the line for a few probes
        QVERIFY(s.link->indexOf("upload mosfet failure", from) < 0);
        QVERIFY(s.emulator.replugUnit());
    }
    QCOMPARE(s.waitForEnd("mosfet", 30000, from), QStringLiteral("success"));
    QCOMPARE(s.sentBlocks(reconnecting), resumedWith);
    QCOMPARE(s.emulator.unit()->firmware.installedImage(), body);
    QVERIFY(s.requests('V', reconnecting) >= 2);
}

void TestUnitUpdateFaults::abort_data()
{
    QTest::addColumn<bool>("reconnecting");
    QTest::newRow("while blocks are sent") << false;
    // The reconnection probes a missing unit until the user gives up.
    QTest::newRow("while the unit is missing") << true;
}

void TestUnitUpdateFaults::abort()
{
    QFETCH(bool, reconnecting);
    UpdateScenario s(profileOf(MosfetKind::Orvik));
    QVERIFY2(s.connectUnit(), qPrintable(s.brief()));
    const QByteArray body = UpdateScenario::image(60);
    const int from = s.link->log.size();
    s.updateFromFile(s.writePackage("Q3.6P", body));
    QVERIFY(waitFor([&] { return s.sentBlocks(from).size() >= 5; }, 20000));
    if (reconnecting) {
        s.emulator.unplugUnit();
        QVERIFY(s.link->waitForEntry("upload mosfet reconnect", 5000, from) > 0);
        QVERIFY2(waitFor([&] { return s.count("upload mosfet reconnect", from) >= 3; }, 10000),
                 qPrintable(s.brief(s.link->log.size() - 30)));
        QCOMPARE(s.link->indexOf("upload mosfet failure", from), -1);
    }
    s.link->wired->onAbortMosfetUpdate();
    QCOMPARE(s.waitForEnd("mosfet", 5000, from), QStringLiteral("failure"));
    const int failed = s.link->indexOf("upload mosfet failure", from);
    QCOMPARE(s.link->log.value(failed + 1), QStringLiteral("mosfet: disconnected"));
    pause(300);
    // The block already out may still arrive; nothing after it.
    QVERIFY2(s.sentBlocks(failed).size() <= 1, qPrintable(s.brief(failed)));
    QVERIFY(s.sentBlocks(from).size() < 60);
    QVERIFY(!s.link->devices.mosfet(MosfetKind::Orvik)->firmwareUpload.active);
    // With no upload running, an abort does nothing.
    const int after = s.link->log.size();
    s.link->wired->onAbortMosfetUpdate();
    pause(200);
    QCOMPARE(s.link->indexOf("upload mosfet failure", after), -1);
}

void TestUnitUpdateFaults::refusedPackage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("answered");
    QTest::newRow("missing file") << "missing" << true;
    QTest::newRow("unreadable file") << "unreadable" << true;
    QTest::newRow("package of another family") << "pelvar" << true;
    QTest::newRow("not a package") << "garbage" << true;
    QTest::newRow("no path") << "" << false;
}

// Nothing of the update starts: no frame of the bootloader entry, no progress, and a missing
// file is not made. A file that names something is answered "init_failed" once, so that the
// user hears of the refusal.
void TestUnitUpdateFaults::refusedPackage()
{
    QFETCH(QString, file);
    QFETCH(bool, answered);
    UpdateScenario s(profileOf(MosfetKind::Orvik));
    const QByteArray body = UpdateScenario::image(8);
    QString path;
    if (file == QLatin1String("missing")) {
        path = s.dir.filePath(QStringLiteral("missing.bin"));
    } else if (file == QLatin1String("unreadable")) {
        path = s.writePackage("Q3.6P", body);
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        const FilePermissionsHeld permissions;
        QFile probe(path);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this file system lets this user read a file without read permission");
    } else if (file == QLatin1String("pelvar")) {
        path = s.writePackage("Z3.6P", body);
    } else if (file == QLatin1String("garbage")) {
        path = s.dir.filePath(QStringLiteral("garbage.bin"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(300, 'x'));
    }
    QVERIFY2(s.connectUnit(), qPrintable(s.brief()));
    const int from = s.link->log.size();
    {
        // The package is opened on this thread: for root too, its permissions hold meanwhile.
        const FilePermissionsHeld permissions;
        s.updateFromFile(path);
    }
    pause(400);
    for (int i = from; i < s.link->log.size(); ++i) {
        const QString& entry = s.link->log.at(i);
        QVERIFY2((!entry.startsWith("upload ") || entry == "upload mosfet init_failed") &&
                     entry != "> R" && entry != "> 2 04" && entry != "> c",
                 qPrintable(s.brief(from)));
    }
    QCOMPARE(s.count(QStringLiteral("upload mosfet init_failed"), from), answered ? 1 : 0);
    if (file == QLatin1String("missing"))
        QVERIFY(!QFile::exists(path));
    QVERIFY(!s.link->devices.currentMosfet()->firmwareUpload.active);
}

QTEST_GUILESS_MAIN(TestUnitUpdateFaults)
#include "tst_unitupdatefaults.moc"
