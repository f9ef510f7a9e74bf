// The device network manager against the cloud stand-in through the real request queue and
// transport: the catalogue requests and the update decision, downloads and their checks, the
// periodic catalogue request, the Wavlet's and the adapter's requests, replies for a unit
// that was swapped, the lock request and the closing report's time bound.
#include "devicecloud.h"
#include "devicekinds.h"
#include "devicereport.h"
#include "guitestmain.h"
#include "mosfetcontroller.h"

#include <QtTest>

class TestDeviceNetworkManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void catalogueRequestForms_data();
    void catalogueRequestForms();
    void updateDecision_data();
    void updateDecision();
    void downloadChecks_data();
    void downloadChecks();
    void kestroDownloadUsesItsOwnKinds();
    void periodicCatalogueRequest_data();
    void periodicCatalogueRequest();
    void failedCatalogueGivesAnEmptyList();
    void replyForASwappedUnitIsDropped();
    void logoutForgetsTheQueuedUnitRequests();
    void slotsWithoutAUnitSendNothing();
    void wavletCatalogueAndDownload();
    void wavletSecondReplyIsDropped_data();
    void wavletSecondReplyIsDropped();
    void cordexCatalogueReportAndLinkId_data();
    void cordexCatalogueReportAndLinkId();
    void regionalLockRequest_data();
    void regionalLockRequest();
    void closingReportEndsTheExit();
    void closingReportBoundStartsAtHandOver();
    void closingReportPassesARenewedSignIn();

private:
    CloudStandIn standIn;
    QHash<QString, QList<CloudFirmwareRelease>> catalogues;
};

void TestDeviceNetworkManager::initTestCase()
{
    registerCloudTypes();
    QString error;
    QVERIFY2(standIn.start(&error), qPrintable(error));
    // Copied before the first test runs, since from then on the lists may be changed.
    for (const char* family : {"unit", "wavlet", "cordex", "kestro"})
        catalogues.insert(family, standIn.server().service().firmware(family));
}

void TestDeviceNetworkManager::init()
{
    QVERIFY(standIn.installStationConfiguration().isValid());
    CloudService& service = standIn.server().service();
    // An empty text leaves the key out of the catalogue answer, so a test begins with no upgrade
    // type and no held firmware type unless it sets them.
    service.upgradeType.clear();
    service.firmwareType.clear();
    // Without this, a release appended by one download test would still be listed in the next and
    // change the expected list sizes.
    for (auto family = catalogues.cbegin(); family != catalogues.cend(); ++family)
        service.firmware(family.key()) = family.value();
}

void TestDeviceNetworkManager::cleanup()
{
    standIn.reset();
}

void TestDeviceNetworkManager::catalogueRequestForms_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("firmwareType");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QStringList>("form");
    // V3 is sent as device type 2, and edition 2 with firmware type 1 as the single code 4. The
    // next row gives V2 as 1, and edition 1 with type 0 as code 1. The updateDecision rows compare
    // the cloud's codes with these.
    QTest::newRow("orvik v3 expert bae")
        << int(MosfetKind::Orvik) << int(MosfetVariant::V3) << 2 << 1 << "DEVICE_FIRMWARE_INFO"
        << QStringList{"device_serial_number=OV3000123456", "device_type=2",
                       "device_firmware_type=4"};
    QTest::newRow("orvik v2 advanced standard")
        << int(MosfetKind::Orvik) << int(MosfetVariant::V2) << 1 << 0 << "DEVICE_FIRMWARE_INFO"
        << QStringList{"device_serial_number=OV3000123456", "device_type=1",
                       "device_firmware_type=1"};
    // The kind of the unit picks the request, not the serial number, which still begins with OV
    // here. Variant and edition are not sent.
    QTest::newRow("kestro") << int(MosfetKind::Kestro) << 0 << 3 << 0 << "KESTRO_FIRMWARE_INFO"
                            << QStringList{"kestro_serial_number=OV3000123456"};
}

void TestDeviceNetworkManager::catalogueRequestForms()
{
    QFETCH(int, kind);
    QFETCH(int, variant);
    QFETCH(int, edition);
    QFETCH(int, firmwareType);
    QFETCH(QString, request);
    QFETCH(QStringList, form);
    DeviceCloud cloud(standIn);
    cloud.plugUnit(kind, QStringLiteral("OV3000123456"), variant, edition, firmwareType);
    cloud.network.onGetMosfetFirmwareInfo();
    QVERIFY(cloud.waitForReplies(1));
    const CloudRequestRecord record = cloud.server().log().entries().first();
    QCOMPARE(record.kind, request);
    // Fields are compared as a list in the order they arrived, so an extra, missing or moved field
    // fails the test.
    QStringList sent;
    for (const auto& [key, value] : record.form)
        sent << key + QLatin1Char('=') + value;
    QCOMPARE(sent, form);
    // No keys in the catalogue: the list is published as it came.
    const int offered =
        cloud.service().firmware(kind == MosfetKind::Kestro ? "kestro" : "unit").size();
    QCOMPARE(cloud.log, QStringList({"accepted", QStringLiteral("list mosfet %1").arg(offered)}));
}

// Rows: the unit (Orvik v3 expert of the bae type unless named), the catalogue, and what
// follows on the wire and for the pages.
void TestDeviceNetworkManager::updateDecision_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("firmwareType");
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QStringList>("versions"); // "2.5-03!" is forced
    QTest::addColumn<QString>("upgrade");      // "UPG"; empty: left out
    QTest::addColumn<QString>("held");         // "firmware_type"; empty: left out
    QTest::addColumn<QString>("download");     // the version asked for; empty: none
    // True when the list goes to the pages whole, with all its versions counted. A false value
    // means that no list is passed on at all.
    QTest::addColumn<bool>("published");
    QTest::addColumn<bool>("acknowledged");
    const int v2 = MosfetVariant::V2, v3 = MosfetVariant::V3;
    // Without either key the force mark has no effect: 2.4 is forced and above the installed 2.3,
    // yet the list is published and no download is asked for.
    QTest::newRow("no keys, forced version ignored")
        << v3 << 2 << 1 << "2.3" << false << QStringList{"2.3", "2.4!"} << ""
        << ""
        << "" << true << false;
    // The held type 4 is this unit's own code. The forced 2.4 is not above the installed 2.4, so
    // the list is just published.
    QTest::newRow("type held, forced equals installed")
        << v3 << 2 << 1 << "2.4" << false << QStringList{"2.3", "2.4!"} << ""
        << "4"
        << "" << true << false;
    // The forced 2.5-03 is above 2.4 and a pre-release, so pre-releases are open to the choice.
    // The version asked for is then 2.6-01, not the forced one.
    QTest::newRow("type held, forced pre-release above installed")
        << v3 << 2 << 1 << "2.4" << false << QStringList{"2.4", "2.5-03!", "2.6-01"} << ""
        << "4"
        << "2.6-01" << false << false;
    // Here the forced version is a release, so the choice stays among releases: 2.5 is asked for
    // although 2.6-01 is higher.
    QTest::newRow("type held, forced release above installed")
        << v3 << 2 << 1 << "2.4" << false << QStringList{"2.4", "2.5!", "2.6-01"} << ""
        << "4"
        << "2.5" << false << false;
    // A unit in its bootloader has an empty program version, so there is nothing to compare 2.5
    // with and the force mark starts no update.
    QTest::newRow("type held, forced, unit in its bootloader")
        << v3 << 2 << 1 << "" << false << QStringList{"2.4", "2.5!"} << ""
        << "4"
        << "" << true << false;
    // This value stops everything: no list, no download and no acknowledgement.
    QTest::newRow("UPG 7") << v3 << 2 << 1 << "2.4" << false << QStringList{"2.4", "2.5"} << "7"
                           << ""
                           << "" << false << false;
    // An upgrade type equal to the unit's code 4 is acknowledged. As no version is forced, the
    // list is published as well.
    QTest::newRow("UPG equal, nothing forced")
        << v3 << 2 << 1 << "2.4" << false << QStringList{"2.4", "2.5"} << "4"
        << ""
        << "" << true << true;
    // The acknowledgement is queued first and the download second. 2.4 is chosen because it is
    // forced, a release, and above the installed 2.3; 2.5-01 is passed over as a pre-release.
    QTest::newRow("UPG equal, forced above installed")
        << v3 << 2 << 1 << "2.3" << false << QStringList{"2.3", "2.4!", "2.5-01"} << "4"
        << ""
        << "2.4" << false << true;
    // Type 5 is not the unit's 4, so a change of firmware type is due. It takes the release 2.5
    // without a force mark, skips 2.6-01 and sends no acknowledgement.
    QTest::newRow("UPG differs") << v3 << 2 << 1 << "2.4" << false
                                 << QStringList{"2.4", "2.5", "2.6-01"} << "5"
                                 << ""
                                 << "2.5" << false << false;
    // This unit's code is 1, so the held type 3 differs. In the bootloader the list is published
    // instead of a download being started; the next row has the same unit running, and 2.5 is
    // asked for.
    QTest::newRow("type differs, advanced orvik v2 standard in its bootloader")
        << v2 << 1 << 0 << "" << false << QStringList{"2.4", "2.5"} << ""
        << "3"
        << "" << true << false;
    QTest::newRow("type differs, advanced orvik v2 standard running")
        << v2 << 1 << 0 << "2.4" << false << QStringList{"2.4", "2.5"} << ""
        << "3"
        << "2.5" << false << false;
    // A held type that is not a number is not treated as a missing one: even the list is withheld.
    QTest::newRow("type not a code") << v3 << 2 << 1 << "2.4" << false << QStringList{"2.4"} << ""
                                     << "x"
                                     << "" << false << false;
    // No key is needed for a lock version. The unit isn't locked, so 9.9-01 is asked for, although
    // 9.9-02 is also listed and stands before it.
    QTest::newRow("lock for an unlocked unit")
        << v3 << 2 << 1 << "2.4" << false << QStringList{"2.4", "9.9-02", "9.9-01"} << ""
        << ""
        << "9.9-01" << false << false;
    // The unit is locked and its lock version is still in the catalogue, so nothing is to be done
    // and the list is kept from the pages.
    QTest::newRow("lock for a locked unit")
        << v3 << 2 << 1 << "9.9-01" << true << QStringList{"2.4", "9.9-01"} << ""
        << ""
        << "" << false << false;
    // The catalogue has no lock version any more, so the unit goes back to the release 2.4. That
    // is a lower number than the installed 9.9-01, so the two aren't compared here; 2.5-01 is
    // skipped as a pre-release.
    QTest::newRow("locked unit, no lock version")
        << v3 << 2 << 1 << "9.9-01" << true << QStringList{"2.3", "2.4", "2.5-01"} << ""
        << ""
        << "2.4" << false << false;
    // With no release to go back to, nothing is asked for, and no empty list is published either.
    QTest::newRow("locked unit, empty catalogue")
        << v3 << 2 << 1 << "9.9-01" << true << QStringList{} << ""
        << ""
        << "" << false << false;
}

void TestDeviceNetworkManager::updateDecision()
{
    QFETCH(int, variant);
    QFETCH(int, edition);
    QFETCH(int, firmwareType);
    QFETCH(QString, program);
    QFETCH(bool, locked);
    QFETCH(QStringList, versions);
    QFETCH(QString, upgrade);
    QFETCH(QString, held);
    QFETCH(QString, download);
    QFETCH(bool, published);
    QFETCH(bool, acknowledged);
    DeviceCloud cloud(standIn);
    CloudService& service = cloud.service();
    QList<CloudFirmwareRelease>& catalogue = service.firmware(QStringLiteral("unit"));
    catalogue.clear();
    for (QString version : versions) {
        // The mark is read before it is removed: "2.5-03!" becomes version 2.5-03 with force set.
        const bool force = version.endsWith(QLatin1Char('!'));
        version.remove(QLatin1Char('!'));
        catalogue << DeviceCloud::listed(version, force);
    }
    service.upgradeType = upgrade;
    service.firmwareType = held;
    Mosfet& unit = cloud.plugUnit(MosfetKind::Orvik, QStringLiteral("OV3000000077"), variant,
                                  edition, firmwareType, program);
    // Set before the request, since the decision looks at the unit when the reply is handled.
    unit.locked = locked;

    cloud.network.onGetMosfetFirmwareInfo();
    QVERIFY(cloud.waitForReplies(1));
    // Whatever the decision asks for is queued while the reply is handled.
    QStringList expectedSent{"DEVICE_FIRMWARE_INFO"};
    if (acknowledged)
        expectedSent << "DEVICE_UPGRADE_ACK";
    if (!download.isEmpty())
        expectedSent << "DEVICE_FIRMWARE_DOWNLOAD";
    // Compares the whole sequence, so a download that should not happen fails here, and so does an
    // acknowledgement queued after the download.
    QCOMPARE(cloud.sent, expectedSent);
    QCOMPARE(cloud.log.contains(QStringLiteral("list mosfet %1").arg(versions.size())), published);
    // Also rules out a second list, or one with another number of versions.
    QCOMPARE(cloud.log.filter(QStringLiteral("list ")).size(), published ? 1 : 0);
    // Position 0 is the catalogue request, so the acknowledgement stands at 1.
    if (acknowledged)
        QCOMPARE(cloud.posts.at(1).query.queryItemValue("device_serial_number"),
                 QStringLiteral("OV3000000077"));
    if (!download.isEmpty()) {
        // The download has been queued by now but may not have reached the server yet.
        QVERIFY(cloud.waitForRequests(QStringLiteral("DEVICE_FIRMWARE_DOWNLOAD"), 1));
        const CloudRequestRecord asked =
            cloud.server().log().requests(QStringLiteral("DEVICE_FIRMWARE_DOWNLOAD")).first();
        QCOMPARE(asked.formValue("fv"), download);
        QCOMPARE(asked.formValue("device_serial_number"), QStringLiteral("OV3000000077"));
    }
}

// Rows: the download answer for an Orvik v3 expert of the bae type, and what follows.
void TestDeviceNetworkManager::downloadChecks_data()
{
    QTest::addColumn<QString>("answer");    // how the answer is made
    QTest::addColumn<QString>("change");    // what happens to the unit before the answer
    QTest::addColumn<QString>("logStatus"); // the download log's status; empty: no log
    QTest::addColumn<QStringList>("expected");
    // "wired 35" is the message to the wired side that an accepted image leads to; it is the mark
    // of success in these rows.
    QTest::newRow("good") << "served"
                          << ""
                          << "1" << QStringList{"wired 35"};
    // The mismatch is logged to the cloud as status 2, and the pages learn that the update did not
    // start.
    QTest::newRow("one block's checksum off") << "checksum off"
                                              << ""
                                              << "2" << QStringList{"status mosfet init_failed"};
    // Without an identifier there is nothing to log against, but the image is still used.
    QTest::newRow("no log_id") << "no log_id"
                               << ""
                               << "" << QStringList{"wired 35"};
    // Without checksums nothing can be compared, so no log is sent and the update goes ahead.
    QTest::newRow("no fw_file_lrc") << "no fw_file_lrc"
                                    << ""
                                    << "" << QStringList{"wired 35"};
    QTest::newRow("no fw_file") << "no fw_file"
                                << ""
                                << "" << QStringList{"status mosfet init_failed"};
    // The base64 itself is valid; it is the 200 equal bytes behind it that do not make a package.
    QTest::newRow("undecodable") << "undecodable"
                                 << ""
                                 << "" << QStringList{"status mosfet init_failed"};
    // The checksums match, so status 1 is logged before the package is turned down for belonging
    // to another family. A good log therefore does not mean that the update started.
    QTest::newRow("package of another unit") << "other family"
                                             << ""
                                             << "1" << QStringList{"status mosfet init_failed"};
    QTest::newRow("500") << "500"
                         << ""
                         << "" << QStringList{"status mosfet init_failed"};
    QTest::newRow("no JSON") << "no json"
                             << ""
                             << "" << QStringList{"status mosfet init_failed"};
    // In this row and the next two the answer is good but its unit is not ready for it. It is
    // dropped without a log or a status, since a failure message would concern a unit that is gone
    // or busy.
    QTest::newRow("after unplugging") << "served"
                                      << "unplug"
                                      << "" << QStringList{};
    QTest::newRow("during an update") << "served"
                                      << "updating"
                                      << "" << QStringList{};
    QTest::newRow("after a swap") << "served"
                                  << "swap"
                                  << "" << QStringList{};
}

void TestDeviceNetworkManager::downloadChecks()
{
    QFETCH(QString, answer);
    QFETCH(QString, change);
    QFETCH(QString, logStatus);
    QFETCH(QStringList, expected);
    DeviceCloud cloud(standIn);
    const QByteArray image = DeviceCloud::image(24);
    const QByteArray file =
        DeviceCloud::package(answer == QLatin1String("other family") ? "B3.6P" : "Q3.6P", image);
    // Computed from the plain image, not from the package that is sent.
    QByteArray lrc = blockChecksums(image);
    if (answer == QLatin1String("checksum off"))
        lrc[5] = char(lrc.at(5) ^ 0x10);
    // The checksums are written as hexadecimal text and that text is then put into base64: the
    // byte 0x1f becomes "1f" and then "MWY=".
    QJsonObject body{{"fw_file", QString::fromLatin1(file.toBase64())},
                     {"fw_file_lrc", QString::fromLatin1(lrc.toHex().toBase64())},
                     {"log_id", "777"}};
    if (answer == QLatin1String("no log_id"))
        body.remove("log_id");
    else if (answer == QLatin1String("no fw_file_lrc"))
        body.remove("fw_file_lrc");
    else if (answer == QLatin1String("no fw_file"))
        body.remove("fw_file");
    else if (answer == QLatin1String("undecodable"))
        body["fw_file"] = QString::fromLatin1(QByteArray(200, 'x').toBase64());
    const QString kind = QStringLiteral("DEVICE_FIRMWARE_DOWNLOAD");
    if (answer == QLatin1String("served"))
        cloud.service().firmware(QStringLiteral("unit"))
            << DeviceCloud::release(QStringLiteral("3.6"), "Q3.6P", image);
    else if (answer == QLatin1String("500"))
        cloud.server().script().fail(kind, CloudFailureMode::Status500);
    else if (answer == QLatin1String("no json"))
        cloud.server().script().answer(kind, 200, "fw_file");
    else
        cloud.server().script().answer(kind, 200, QJsonDocument(body).toJson());

    Mosfet& unit = cloud.plugUnit(MosfetKind::Orvik, QStringLiteral("OV3000000088"),
                                  MosfetVariant::V3, 2, 1, QStringLiteral("3.5"));
    cloud.network.onExecuteDeviceUpdate(QStringLiteral("mosfet"), QStringLiteral("3.6"));
    // The answer is on its way; the unit changes before it arrives.
    if (change == QLatin1String("unplug"))
        unit.connected = false;
    else if (change == QLatin1String("updating"))
        unit.firmwareUpload.active = true;
    else if (change == QLatin1String("swap"))
        cloud.plugUnit(MosfetKind::Orvik, QStringLiteral("OV3000000099"), MosfetVariant::V3, 2, 1,
                       QStringLiteral("3.5"));
    QVERIFY(cloud.waitForReplies(1));
    // An empty expected list means that the reply caused no message at all, not even a failure.
    QCOMPARE(cloud.log, expected);
    const QList<CloudRequestRecord> logs =
        cloud.server().log().requests(QStringLiteral("FIRMWARE_DOWNLOAD_LOG"));
    // Counted among the queued requests, because a log that should not be sent would perhaps not
    // have reached the server yet.
    QCOMPARE(cloud.sent.count(QStringLiteral("FIRMWARE_DOWNLOAD_LOG")),
             logStatus.isEmpty() ? 0 : 1);
    if (!logStatus.isEmpty()) {
        QVERIFY(cloud.waitForRequests(QStringLiteral("FIRMWARE_DOWNLOAD_LOG"), 1));
        const CloudRequestRecord log =
            cloud.server().log().requests(QStringLiteral("FIRMWARE_DOWNLOAD_LOG")).first();
        QCOMPARE(log.formValue("status"), logStatus);
        // The log carries the checksums computed from the received image. They are right even in
        // the row where the answer's own were altered, and they go out as plain hexadecimal text.
        QCOMPARE(log.formValue("lrc"), QString::fromLatin1(blockChecksums(image).toHex()));
        QVERIFY(!log.formValue("id").isEmpty());
    }
    const bool accepted = expected == QStringList{"wired 35"};
    // Fetched again, because after a swap the current unit is no longer the one that asked.
    Mosfet& current = *cloud.devices.currentMosfet();
    // In the "updating" row the flag was set by the test and must survive: the late answer may not
    // end the update under way.
    QCOMPARE(current.firmwareUpload.active, accepted || change == QLatin1String("updating"));
    if (accepted)
        QCOMPARE(current.firmwareUpload.blocks.size(), 24);
    // The image asked for by the first unit must not end up in the second.
    if (change == QLatin1String("swap"))
        QVERIFY(current.firmwareUpload.blocks.isEmpty());
}

void TestDeviceNetworkManager::kestroDownloadUsesItsOwnKinds()
{
    DeviceCloud cloud(standIn);
    const QByteArray image = DeviceCloud::image(8);
    cloud.service().firmware(QStringLiteral("kestro"))
        << DeviceCloud::release(QStringLiteral("1.4"), "K1.4S", image);
    cloud.plugUnit(MosfetKind::Kestro, QStringLiteral("KS0000004242"), 0, 3, 0,
                   QStringLiteral("1.0"));
    cloud.network.onExecuteDeviceUpdate(QStringLiteral("mosfet"), QStringLiteral("1.4"));
    QVERIFY(cloud.waitForReplies(1));
    const CloudRequestRecord asked = cloud.server().log().entries().first();
    QCOMPARE(asked.kind, QStringLiteral("KESTRO_FIRMWARE_DOWNLOAD"));
    // Both fields have names of their own, where the other units send device_serial_number and fv.
    QCOMPARE(asked.form, (QList<QPair<QString, QString>>{{"kestro_serial_number", "KS0000004242"},
                                                         {"kestro_firmware_version", "1.4"}}));
    QCOMPARE(cloud.log, QStringList({"wired 35"}));
}

void TestDeviceNetworkManager::periodicCatalogueRequest_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("repeats");
    // The rows name the state that the unit is put in after its first request was queued. That
    // request is answered in all of them; what differs is whether another follows.
    QTest::newRow("real unit") << "real" << true;
    QTest::newRow("preview") << "preview" << false;
    QTest::newRow("updating") << "updating" << false;
    QTest::newRow("unplugged") << "unplugged" << false;
}

void TestDeviceNetworkManager::periodicCatalogueRequest()
{
    QFETCH(QString, unit);
    QFETCH(bool, repeats);
    DeviceCloud cloud(standIn);
    // Short enough to see several rounds; the pauses below are multiples of it.
    cloud.network.setFirmwareInfoInterval(200);
    Mosfet& current =
        cloud.plugUnit(MosfetKind::Orvik, QStringLiteral("OV3000000011"), MosfetVariant::V3, 2, 1);
    cloud.network.onGetMosfetFirmwareInfo();
    if (unit == QLatin1String("preview"))
        current.virtualUnit = true;
    else if (unit == QLatin1String("updating"))
        current.firmwareUpload.active = true;
    else if (unit == QLatin1String("unplugged"))
        current.connected = false;
    const QString kind = QStringLiteral("DEVICE_FIRMWARE_INFO");
    if (repeats) {
        // Three requests make two gaps to measure.
        QVERIFY(cloud.waitForRequests(kind, 3, 15000));
        // The interval is 200 ms, but gaps from 150 ms pass, which leaves room for coarse timers
        // and for the time between the two clocks' readings.
        const QList<CloudRequestRecord> asked = cloud.server().log().requests(kind);
        // Each request follows the answer to the one before by the interval.
        for (int i = 1; i < 3; ++i)
            QVERIFY2(
                asked.at(i).receivedMs - asked.at(i - 1).answeredMs >= 150,
                qPrintable(QString::number(asked.at(i).receivedMs - asked.at(i - 1).answeredMs)));
        // Unplugged, the chain ends: the answer on its way, or the timer running, asks for
        // nothing more.
        current.connected = false;
        // Once as many replies have arrived as requests were seen, none is on its way. The 600 ms
        // after that are three intervals in which a surviving timer would have sent another.
        const int seen = cloud.server().log().count(kind);
        QVERIFY(cloud.waitForReplies(seen));
        pause(600);
        QCOMPARE(cloud.server().log().count(kind), seen);
        QVERIFY(!cloud.network.isFirmwareInfoScheduled());
    } else {
        QVERIFY(cloud.waitForReplies(1));
        // The timer must not even be started for such a unit; the pause then confirms it on the
        // wire over more than two intervals.
        QVERIFY(!cloud.network.isFirmwareInfoScheduled());
        pause(500);
        QCOMPARE(cloud.server().log().count(kind), 1);
    }
}

void TestDeviceNetworkManager::failedCatalogueGivesAnEmptyList()
{
    DeviceCloud cloud(standIn);
    cloud.server().script().fail(QStringLiteral("DEVICE_FIRMWARE_INFO"),
                                 CloudFailureMode::Status500);
    cloud.plugUnit(MosfetKind::Pelvar, QStringLiteral("PV3000000011"), MosfetVariant::V3, 2, 0);
    cloud.network.onGetMosfetFirmwareInfo();
    QVERIFY(cloud.waitForReplies(1));
    // A failed request still accepts the unit and publishes a list of size 0, so those waiting for
    // the list get a result.
    QCOMPARE(cloud.log, QStringList({"accepted", "list mosfet 0"}));
    // The next request is due all the same, after the full interval.
    QVERIFY(cloud.network.isFirmwareInfoScheduled());
}

// A catalogue that would install a lock firmware, answered after the unit was swapped for
// another: neither unit gets a download, and its producer data is not passed on.
void TestDeviceNetworkManager::replyForASwappedUnitIsDropped()
{
    DeviceCloud cloud(standIn);
    // 9.9-01 makes an unlocked unit download at once, so a reply credited to the wrong unit would
    // show up as an extra request.
    cloud.service().firmware(QStringLiteral("unit")) =
        QList<CloudFirmwareRelease>{DeviceCloud::listed("2.4"), DeviceCloud::listed("9.9-01")};
    cloud.plugUnit(MosfetKind::Orvik, QStringLiteral("OV3000000001"), MosfetVariant::V3, 2, 1);
    cloud.network.onGetMosfetFirmwareInfo();
    cloud.plugUnit(MosfetKind::Pelvar, QStringLiteral("PV3000000002"), MosfetVariant::V3, 2, 0);
    QVERIFY(cloud.waitForReplies(1));
    // Not even "accepted" is reported, since that would be said of a unit whose own request has
    // not been sent yet.
    QVERIFY(cloud.log.isEmpty());
    QCOMPARE(cloud.sent, QStringList({"DEVICE_FIRMWARE_INFO"}));
    // The dropped reply starts no timer either; the new unit's own request has to begin its chain.
    QVERIFY(!cloud.network.isFirmwareInfoScheduled());
    // The new unit's own request is answered for it.
    cloud.network.onGetMosfetFirmwareInfo();
    QVERIFY(cloud.waitForReplies(2));
    // No list follows, because the lock version leads straight to a download.
    QCOMPARE(cloud.log, QStringList({"accepted"}));
    // The first entry belongs to the unit that was taken away, so the comparison starts after it.
    QCOMPARE(cloud.sent.mid(1), QStringList({"DEVICE_FIRMWARE_INFO", "DEVICE_FIRMWARE_DOWNLOAD"}));
    QCOMPARE(cloud.posts.last().query.queryItemValue("device_serial_number"),
             QStringLiteral("PV3000000002"));
}

// The queue drops what it holds at a logout; the requests remembered for those replies go too,
// or the next reply would be taken for the dropped request's unit.
void TestDeviceNetworkManager::logoutForgetsTheQueuedUnitRequests()
{
    DeviceCloud cloud(standIn);
    // The first request is held long enough for the logout to drop it.
    cloud.server()
        .script()
        .fail(QStringLiteral("DEVICE_FIRMWARE_INFO"), CloudFailureMode::Slow)
        .delayMs = 3000;
    cloud.plugUnit(MosfetKind::Orvik, QStringLiteral("OV3000000003"), MosfetVariant::V3, 2, 1);
    cloud.network.onGetMosfetFirmwareInfo();
    // Makes sure that the request is already at the server when the logout comes.
    QVERIFY(cloud.waitForRequests(QStringLiteral("DEVICE_FIRMWARE_INFO"), 1));
    cloud.link.logout();
    // One entry left over here would shift the pairing: the next reply would be matched with the
    // first unit and dropped as a swapped one.
    QCOMPARE(cloud.network.pendingUnitRequests(), 0);
    cloud.plugUnit(MosfetKind::Pelvar, QStringLiteral("PV3000000004"), MosfetVariant::V3, 2, 0);
    cloud.network.onGetMosfetFirmwareInfo();
    QVERIFY(cloud.waitForReplies(1));
    QCOMPARE(cloud.log, QStringList({"accepted", "list mosfet 3"}));
}

void TestDeviceNetworkManager::slotsWithoutAUnitSendNothing()
{
    DeviceCloud cloud(standIn);
    // Each slot must check for its device before building a request. The last name, "tallo", is
    // sent through the same slot and must be ignored as well.
    cloud.network.onGetMosfetFirmwareInfo();
    cloud.network.onGetMosfetFirmwareInfoTimerTimeout();
    cloud.network.onExecuteDeviceUpdate(QStringLiteral("mosfet"), QStringLiteral("2.4"));
    cloud.network.onExecuteDeviceUpdate(QStringLiteral("cordex"), QStringLiteral("2.4"));
    cloud.network.onExecuteDeviceUpdate(QStringLiteral("wavlet"), QStringLiteral("2.4"));
    cloud.network.onExecuteDeviceUpdate(QStringLiteral("tallo"), QStringLiteral("2.4"));
    QVERIFY(cloud.sent.isEmpty());
    // A reply that finds no unit any more.
    cloud.plugUnit(MosfetKind::Orvik, QStringLiteral("OV3000000005"), MosfetVariant::V3, 2, 1);
    cloud.network.onGetMosfetFirmwareInfo();
    cloud.network.onExecuteDeviceUpdate(QStringLiteral("mosfet"), QStringLiteral("2.4"));
    // Both requests are queued by now, so their replies find no unit. They must be dropped without
    // a message and without a timer.
    cloud.devices.clearMosfet();
    QVERIFY(cloud.waitForReplies(2));
    QVERIFY(cloud.log.isEmpty());
    QVERIFY(!cloud.network.isFirmwareInfoScheduled());
}

void TestDeviceNetworkManager::wavletCatalogueAndDownload()
{
    DeviceCloud cloud(standIn);
    // The registry's own record, changed in place. The Wavlet needs just the connection flag and a
    // serial number to be asked for.
    WavletBleDevice& wavlet = cloud.devices.wavletBleDevice();
    wavlet.connected = true;
    wavlet.serialNumber = QStringLiteral("WV1234567890");
    const QByteArray image = DeviceCloud::image(5);
    cloud.service().firmware(QStringLiteral("wavlet")) =
        QList<CloudFirmwareRelease>{DeviceCloud::release("1.3", "C1.3A", image)};
    cloud.network.onGetWavletFirmwareInfo();
    QVERIFY(cloud.waitForReplies(1));
    // The Wavlet's download shares its request kind with the unit's, so the tag on the reply is
    // what tells them apart.
    QCOMPARE(cloud.link.replies.first().tag, NetworkOperation::WAVLET);
    // The serial number is the one field sent; device type and firmware type are left out.
    QCOMPARE(cloud.server().log().entries().first().form,
             (QList<QPair<QString, QString>>{{"device_serial_number", "WV1234567890"}}));
    QCOMPARE(cloud.log, QStringList({"list wavlet 1"}));

    cloud.network.onExecuteDeviceUpdate(QStringLiteral("wavlet"), QStringLiteral("1.3"));
    QVERIFY(cloud.waitForReplies(2));
    // The first entry is the list from above. "wavlet 10" is the message that starts the transfer.
    QCOMPARE(cloud.log.mid(1), QStringList({"wavlet 10"}));
    QCOMPARE(wavlet.upload.phase, int(WavletUploadPhase::Transfer));
    QCOMPARE(wavlet.upload.chunks.size(), 5);
    // The version comes from the request, so the record knows what it is installing.
    QCOMPARE(wavlet.upload.version.toString("-"), QStringLiteral("1.3"));
    QVERIFY(cloud.waitForRequests(QStringLiteral("FIRMWARE_DOWNLOAD_LOG"), 1));
    QCOMPARE(cloud.server().log().requests("FIRMWARE_DOWNLOAD_LOG").first().formValue("status"),
             QStringLiteral("1"));
    // While it runs, no further download is asked for.
    cloud.network.onExecuteDeviceUpdate(QStringLiteral("wavlet"), QStringLiteral("1.3"));
    // The second call is turned down before anything is queued, because the upload has left its
    // idle phase.
    QCOMPARE(cloud.sent.count(QStringLiteral("DEVICE_FIRMWARE_DOWNLOAD")), 1);
}

void TestDeviceNetworkManager::wavletSecondReplyIsDropped_data()
{
    QTest::addColumn<bool>("recordGone");
    QTest::newRow("second click") << false;
    QTest::newRow("record gone") << true;
}

void TestDeviceNetworkManager::wavletSecondReplyIsDropped()
{
    QFETCH(bool, recordGone);
    DeviceCloud cloud(standIn);
    WavletBleDevice& wavlet = cloud.devices.wavletBleDevice();
    wavlet.connected = true;
    wavlet.serialNumber = QStringLiteral("WV1234567890");
    cloud.service().firmware(QStringLiteral("wavlet")) =
        QList<CloudFirmwareRelease>{DeviceCloud::release("1.2", "C1.2A", DeviceCloud::image(3)),
                                    DeviceCloud::release("1.3", "C1.3A", DeviceCloud::image(6))};
    // Two clicks before the first answer.
    cloud.network.onExecuteDeviceUpdate(QStringLiteral("wavlet"), QStringLiteral("1.2"));
    // The upload is still idle at this moment, as no answer has come, so this second request does
    // go out. The check has to be made again when the replies arrive.
    cloud.network.onExecuteDeviceUpdate(QStringLiteral("wavlet"), QStringLiteral("1.3"));
    if (recordGone)
        wavlet.connected = false;
    QVERIFY(cloud.waitForReplies(2));
    if (recordGone) {
        QVERIFY(cloud.log.isEmpty());
        // Neither reply may start a transfer for a Wavlet that is no longer connected.
        QCOMPARE(wavlet.upload.phase, int(WavletUploadPhase::Idle));
        return;
    }
    QCOMPARE(cloud.log, QStringList({"wavlet 10"}));
    // The transfer under way keeps its chunks.
    QCOMPARE(wavlet.upload.chunks.size(), 3);
    QCOMPARE(wavlet.upload.version.toString("-"), QStringLiteral("1.2"));
}

void TestDeviceNetworkManager::cordexCatalogueReportAndLinkId_data()
{
    QTest::addColumn<QByteArray>("answer"); // empty: the stand-in's own
    QTest::addColumn<int>("linkId");
    QTest::newRow("text") << QByteArray() << -2;
    // The identifier is read as a text, so the JSON number 12 gives 0. The text "12a" gives 0 as
    // well, not 12.
    QTest::newRow("number") << QByteArray(R"({"link_id": 12})") << 0;
    QTest::newRow("not digits") << QByteArray(R"({"link_id": "12a"})") << 0;
    // A missing key is told apart from an unusable one: -1 against 0.
    QTest::newRow("no link_id") << QByteArray(R"({"status": "ok"})") << -1;
}

void TestDeviceNetworkManager::cordexCatalogueReportAndLinkId()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, linkId);
    DeviceCloud cloud(standIn);
    Cordex& cordex = cloud.devices.cordex();
    connectBasicCordex(cordex);
    if (!answer.isEmpty())
        cloud.server().script().answer(QStringLiteral("CORDEX_REPORT"), 200, answer);
    // The order of these two calls fixes the positions used below: the catalogue is entry 0 and
    // the report is entry 1, for requests and replies alike.
    cloud.network.onGetCordexFirmwareInfo();
    cloud.network.onSendCordexReport();
    QVERIFY(cloud.waitForReplies(2));
    const QList<CloudRequestRecord> asked = cloud.server().log().entries();
    QCOMPARE(asked.at(0).kind, QStringLiteral("CORDEX_FIRMWARE_INFO"));
    QCOMPARE(asked.at(0).form,
             (QList<QPair<QString, QString>>{{"cordex_serial_number", "CX0000654321"}}));
    QCOMPARE(asked.at(1).kind, QStringLiteral("CORDEX_REPORT"));
    QStringList keys;
    for (const auto& field : asked.at(1).form)
        keys << field.first;
    // Names and order are both checked, so a new report field has to be added here too.
    QCOMPARE(keys, QStringList(
                       {"r_utc_offset", "r_rt", "r_lsn", "r_lt", "r_lfv", "r_lfs", "r_pcb_data"}));
    // The last six digits of CX0000654321; the catalogue request above has the serial number
    // whole.
    QCOMPARE(asked.at(1).formValue("r_lsn"), QStringLiteral("654321"));
    QCOMPARE(asked.at(1).formValue("r_lfv"), QStringLiteral("1.2"));
    // The report's reply adds no message; its one effect checked here is the stored identifier.
    QCOMPARE(cloud.log, QStringList({"list cordex 1"}));
    const int expected =
        linkId == -2
            ? QJsonDocument::fromJson(cloud.link.replies.at(1).data)["link_id"].toString().toInt()
            : linkId;
    // Reading a text that is no number gives 0, so without this check two failed readings would
    // agree and the row would pass.
    if (linkId == -2)
        QVERIFY(expected > 0);
    QCOMPARE(cordex.linkId, expected);
}

void TestDeviceNetworkManager::regionalLockRequest_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("expected");
    QTest::newRow("201") << 201 << "lock true";
    // 200 counts as approval just like 201.
    QTest::newRow("200") << 200 << "lock true";
    QTest::newRow("409") << 409 << "lock false";
    // The -1 is no status but selects a connection that is cut before one is sent. No answer
    // counts as a refusal, so the lock is not changed on a guess.
    QTest::newRow("no answer") << -1 << "lock false";
}

void TestDeviceNetworkManager::regionalLockRequest()
{
    QFETCH(int, status);
    QFETCH(QString, expected);
    DeviceCloud cloud(standIn);
    // A real controller builds the lock report. Its signal is passed on to the network manager's,
    // the path on which other reports are sent too.
    MosfetController mosfet(&cloud.devices);
    QObject::connect(&mosfet, &MosfetController::sendNetworkCommunicationRequest, &cloud.network,
                     &DeviceNetworkManager::networkCommunicationRequest);
    cloud.plugUnit(MosfetKind::Orvik, QStringLiteral("OV3000000006"), MosfetVariant::V3, 2, 1);
    const QString kind = QStringLiteral("DEVICE_REPORT");
    if (status < 0)
        cloud.server().script().fail(kind, CloudFailureMode::CutBeforeStatus, 1, -1);
    else
        cloud.server().script().answer(kind, status, "{}");
    mosfet.sendRegionalLockChangeRequest();
    QVERIFY(cloud.waitForReplies(1, 30000));
    QCOMPARE(cloud.server().log().entries().first().formValue("r_rt"), QStringLiteral("4"));
    // One decision and nothing more, whatever the answer was.
    QCOMPARE(cloud.log, QStringList{expected});
}

void TestDeviceNetworkManager::closingReportEndsTheExit()
{
    DeviceCloud cloud(standIn);
    Mosfet& unit =
        cloud.plugUnit(MosfetKind::Orvik, QStringLiteral("OV3000000007"), MosfetVariant::V3, 2, 1);
    // Must be set before the report is built, as the report takes the identifier from the unit.
    unit.linkId = 31;
    // A failure on purpose: the exit waits for an answer, not for a success.
    cloud.server().script().answer(QStringLiteral("DEVICE_REPORT"), 500, "{}");
    Post report = buildDeviceReport(&unit, DeviceReportType::Disconnection, QString());
    // This tag makes it the closing report. The report type alone would let it pass as an ordinary
    // one, and no "exit" would follow.
    report.networkOperation = NetworkOperation::EXIT_REPORT;
    emit cloud.network.networkCommunicationRequest(report);
    QVERIFY(cloud.waitForReplies(1));
    // Any answer ends it at once, and once.
    QCOMPARE(cloud.log, QStringList({"exit"}));
    // Gives a second "exit" time to appear, for instance from a time bound that was not stopped.
    pause(100);
    QCOMPARE(cloud.log, QStringList({"exit"}));
    QCOMPARE(cloud.server().log().entries().first().formValue("r_link"), QStringLiteral("31"));
}

// A slow request ahead of the closing report does not use up the report's time: the bound
// counts from the moment the queue hands the report to the transport.
void TestDeviceNetworkManager::closingReportBoundStartsAtHandOver()
{
    DeviceCloud cloud(standIn);
    Mosfet& unit =
        cloud.plugUnit(MosfetKind::Orvik, QStringLiteral("OV3000000008"), MosfetVariant::V3, 2, 1);
    unit.linkId = 32;
    cloud.server()
        .script()
        .fail(QStringLiteral("DEVICE_FIRMWARE_INFO"), CloudFailureMode::Slow)
        .delayMs = 3000;
    // The report is never answered, so the time bound alone can end the exit.
    cloud.server().script().fail(QStringLiteral("DEVICE_REPORT"), CloudFailureMode::Hang);
    // Stays at -1 until the queue hands the tagged report over; other posts are not timed.
    qint64 handedOverMs = -1;
    QObject::connect(&cloud.link.queue(), &NetworkCommunicationManager::postHandedOver,
                     &cloud.network, [&](const Post& post) {
                         if (post.networkOperation == NetworkOperation::EXIT_REPORT)
                             handedOverMs = cloud.link.clock.elapsed();
                     });
    cloud.network.onGetMosfetFirmwareInfo();
    Post report = buildDeviceReport(&unit, DeviceReportType::Disconnection, QString());
    report.networkOperation = NetworkOperation::EXIT_REPORT;
    // Read just before queueing, so the difference to the hand-over is the time spent behind the
    // slow request.
    const qint64 queuedMs = cloud.link.clock.elapsed();
    emit cloud.network.networkCommunicationRequest(report);
    QVERIFY(waitFor([&] { return cloud.exitAtMs >= 0; }, 20000));
    // Of the 3000 ms delay at least 2500 must have been spent waiting. Otherwise the test would
    // not show from which moment the bound counts.
    QVERIFY(handedOverMs - queuedMs >= 2500);
    // The bound is about ten seconds. Counted from queueing, with some three seconds already gone,
    // the exit would come about 7000 ms after the hand-over and fail this check.
    QVERIFY2(cloud.exitAtMs - handedOverMs >= 9500,
             qPrintable(QString::number(cloud.exitAtMs - handedOverMs)));
    // The upper limit leaves some seconds for a slow machine but still catches a bound that was
    // started twice.
    QVERIFY(cloud.exitAtMs - handedOverMs < 14000);
    QCOMPARE(cloud.log.count(QStringLiteral("exit")), 1);
    pause(300);
    QCOMPARE(cloud.log.count(QStringLiteral("exit")), 1);
}

// While the queue waits for a renewed sign-in it sends nothing but the sign-in; the closing
// report goes all the same, and its answer ends the exit.
void TestDeviceNetworkManager::closingReportPassesARenewedSignIn()
{
    DeviceCloud cloud(standIn);
    Mosfet& unit =
        cloud.plugUnit(MosfetKind::Orvik, QStringLiteral("OV3000000009"), MosfetVariant::V3, 2, 1);
    unit.linkId = 33;
    // An expired token on an unrelated request is what brings the queue into its waiting state.
    cloud.server().script().fail(QStringLiteral("FEEDBACK"), CloudFailureMode::ExpiredToken);
    cloud.link.request(makePost(Post::FEEDBACK, {{"msg", "x"}}));
    // From here on the queue is waiting, as the test never answers this sign-in request.
    QVERIFY(waitFor([&] { return cloud.link.reloginRequests == 1; }, 15000));
    // Queued ahead of the closing report, so the report has to overtake it.
    cloud.network.onGetMosfetFirmwareInfo();
    Post report = buildDeviceReport(&unit, DeviceReportType::Disconnection, QString());
    report.networkOperation = NetworkOperation::EXIT_REPORT;
    emit cloud.network.networkCommunicationRequest(report);
    QVERIFY(waitFor([&] { return cloud.log.contains(QStringLiteral("exit")); }, 15000));
    // One report at the server shows that it was really sent and that the exit did not just run
    // into its time bound.
    QCOMPARE(cloud.server().log().count(QStringLiteral("DEVICE_REPORT")), 1);
    // The catalogue request still waits for the sign-in.
    QCOMPARE(cloud.server().log().count(QStringLiteral("DEVICE_FIRMWARE_INFO")), 0);
}

VELDA_GUI_TEST_MAIN(TestDeviceNetworkManager)
#include "tst_devicenetworkmanager.moc"
