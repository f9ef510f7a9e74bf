// The usage reports as the cloud receives them: the unit report's fields, their order and
// replacements for the unit kinds and states, the user's text, the link identifier used up by
// the disconnection report, the environment values (time zone, country, screen), and the
// adapter's report.
#include "applicationidentity.h"
#include "devicekinds.h"
#include "devicemanager.h"
#include "devicereport.h"
#include "guitestmain.h"

#include <QSysInfo>
#include <QtTest>

#include <cstdlib>
#include <ctime>

namespace {

// Keeps the items in query order and keeps duplicates, so comparing the result with an expected
// list catches a missing, extra, repeated or misplaced field.
QStringList keysOf(const Post& post)
{
    QStringList keys;
    for (const auto& item : post.query.queryItems(QUrl::FullyDecoded))
        keys << item.first;
    return keys;
}

// Gives an empty string both for a missing key and for a key with an empty value, so tests that
// care about presence look at keysOf() as well.
QString value(const Post& post, const QString& key)
{
    return post.query.queryItemValue(key, QUrl::FullyDecoded);
}

// The C library keeps its own converted copy of TZ, so tzset() must follow the change for local
// time conversions to use the new zone reliably.
void setTimeZone(const char* zone)
{
    qputenv("TZ", zone);
    tzset();
}

} // namespace

// Qt Test runs the private slots as test functions: initTestCase() goes first, and a slot with a
// "_data" partner runs once for each row that partner adds. A new test therefore has to be
// declared here as a slot.
class TestDeviceReport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void unitReportForms_data();
    void unitReportForms();
    void disconnectionUsesTheLinkIdUp();
    void userText_data();
    void userText();
    void utcOffset_data();
    void utcOffset();
    void countryCode_data();
    void countryCode();
    void environmentValues();
    void cordexReport_data();
    void cordexReport();
};

void TestDeviceReport::initTestCase()
{
    // Confirms that main() pinned the zone before any test runs. utcOffset() changes it
    // temporarily and puts this value back.
    QCOMPARE(qgetenv("TZ"), QByteArray("UTC0"));
}

void TestDeviceReport::unitReportForms_data()
{
    // The "unit" column picks a setup in unitReportForms(), not always a kind: "bootloader",
    // "degraded" and "advanced" are all Orvik units with some fields changed afterwards.
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("reportType");
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("values"); // key=value pairs to check
    // The order matters, since the whole key list is compared. These fields open the unit report,
    // ahead of the identity fields.
    const QStringList head{"r_utc_offset", "r_rt",
                           "r_link",       "r_country",
                           "r_platform",   "r_platform_version",
                           "r_dpi",        "r_software_version"};
    const QStringList identity{"r_dsn", "r_dt", "r_dft", "r_dfv", "r_dfs", "r_pcb_data"};
    QTest::newRow("expert orvik v3, connection")
        << "orvik" << 1 << int(Post::DEVICE_REPORT) << int(NetworkOperation::NONE)
        << head + identity + QStringList{"r_eeprom", "r_sensors"}
        << QStringList{"r_rt=1",  "r_link=42", "r_platform=2", "r_dsn=OV3000123456", "r_dt=2",
                       "r_dft=4", "r_dfv=3.6", "r_dfs=2",      "r_pcb_data=PCB-3"};
    // The report for type 7 still carries the identifier 42; disconnectionUsesTheLinkIdUp() covers
    // what happens to the unit's own copy.
    QTest::newRow("expert orvik v3, disconnection")
        << "orvik" << 7 << int(Post::DEVICE_REPORT) << int(NetworkOperation::NONE)
        << head + identity + QStringList{"r_eeprom", "r_sensors"}
        << QStringList{"r_rt=7", "r_link=42"};
    // Only the report type differs from the connection row, so this shows that type 4 alone
    // switches the operation tag to REGIONAL_LOCK_CHANGE.
    QTest::newRow("expert orvik v3, lock request")
        << "orvik" << 4 << int(Post::DEVICE_REPORT) << int(NetworkOperation::REGIONAL_LOCK_CHANGE)
        << head + identity + QStringList{"r_eeprom", "r_sensors"} << QStringList{"r_rt=4"};
    QTest::newRow("kestro") << "kestro" << 1 << int(Post::DEVICE_REPORT)
                            << int(NetworkOperation::NONE) << head + identity
                            << QStringList{"r_dt=0", "r_dfv=1.4", "r_dfs=2"};
    // The unit still has a loaded EEPROM image and sensor values from the common setup, yet
    // neither field is expected. With no program version, r_dfv falls back to the bootloader's
    // 1.0-02 and the state becomes 1.
    QTest::newRow("bootloader only")
        << "bootloader" << 1 << int(Post::DEVICE_REPORT) << int(NetworkOperation::NONE)
        << head + identity << QStringList{"r_dfv=1.0-02", "r_dfs=1"};
    // An emptied serial number and emptied PCB data are sent as "Unknown" instead of being
    // dropped, while the EEPROM and sensor fields stay.
    QTest::newRow("degraded") << "degraded" << 1 << int(Post::DEVICE_REPORT)
                              << int(NetworkOperation::NONE)
                              << head + identity + QStringList{"r_eeprom", "r_sensors"}
                              << QStringList{"r_dfs=3", "r_dsn=Unknown", "r_pcb_data=Unknown"};
    // r_sensors is missing here because the setup clears the sensor map; r_eeprom remains, and the
    // state is 5 instead of 2.
    QTest::newRow("older image structure")
        << "advanced" << 1 << int(Post::DEVICE_REPORT) << int(NetworkOperation::NONE)
        << head + identity + QStringList{"r_eeprom"} << QStringList{"r_dfs=5", "r_dft=1"};
    // The instance identifier comes after r_software_version and before r_dsn, which is why it is
    // appended to the head and not to the end of the full list.
    QStringList wavletHead = head;
    wavletHead << "r_instance_id";
    QTest::newRow("wavlet kind") << "wavlet" << 1 << int(Post::WAVLET_DEVICE_REPORT)
                                 << int(NetworkOperation::NONE) << wavletHead + identity
                                 << QStringList{"r_dt=7", "r_dfs=2"};
    // Type 5 is sent without r_rt. Joining mid(0, 1) and mid(2) removes just the element at index
    // 1, and the remaining fields keep their order.
    QTest::newRow("no report type")
        << "kestro" << 5 << int(Post::DEVICE_REPORT) << int(NetworkOperation::NONE)
        << QStringList(head.mid(0, 1) + head.mid(2)) + identity << QStringList{};
}

void TestDeviceReport::unitReportForms()
{
    QFETCH(QString, unit);
    QFETCH(int, reportType);
    QFETCH(int, request);
    QFETCH(int, tag);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, values);
    DeviceManager devices;
    // Any name other than "kestro" and "wavlet" falls through to Orvik, including the special
    // setups handled further down.
    const int kind = unit == QLatin1String("kestro")   ? MosfetKind::Kestro
                     : unit == QLatin1String("wavlet") ? MosfetKind::Wavlet
                                                       : MosfetKind::Orvik;
    devices.selectMosfet(kind);
    Mosfet& current = *devices.currentMosfet();
    // A complete expert V3 unit is the starting point for all rows; the named setups below
    // override parts of it, so they have to come after these assignments.
    current.supported = true;
    current.connected = true;
    current.linkId = 42;
    current.setSerialNumber(QStringLiteral("OV3000123456"));
    current.pcbData = QStringLiteral("PCB-3");
    current.firmwareInfo.bootloader = FirmwareVersion("1.0-02");
    current.firmwareInfo.program = FirmwareVersion(kind == MosfetKind::Kestro ? "1.4" : "3.6");
    current.inBootloader = false;
    current.variant = MosfetVariant::V3;
    current.firmwareType = FirmwareType::Bae;
    current.firmwareInfo.edition = FirmwareEdition::Expert;
    // Only Orvik rows get an EEPROM image and sensor values, so the Kestro and Wavlet rows expect
    // neither field.
    if (kind == MosfetKind::Orvik) {
        current.eeprom.replaceImage(QByteArray(328, '\x5a'));
        current.eeprom.setLoaded(true);
        current.sensorMap = {{"adc_trig", 312}, {"adc_temp", 500}};
    }
    if (unit == QLatin1String("bootloader")) {
        // A default-constructed version stands for a unit with no program installed.
        current.firmwareInfo.program = FirmwareVersion();
        current.inBootloader = true;
    } else if (unit == QLatin1String("degraded")) {
        current.degraded = true;
        current.setSerialNumber(QString());
        current.pcbData.clear();
    } else if (unit == QLatin1String("advanced")) {
        current.variant = MosfetVariant::V2;
        current.firmwareType = FirmwareType::Standard;
        current.firmwareInfo.edition = FirmwareEdition::Advanced;
        current.firmwareInfo.program = FirmwareVersion("2.4");
        current.sensorMap.clear();
    }

    const Post post = buildDeviceReport(&current, reportType, QString());
    QCOMPARE(int(post.request), request);
    QCOMPARE(int(post.networkOperation), tag);
    QCOMPARE(post.timeout, 10000);
    QCOMPARE(keysOf(post), keys);
    for (const QString& pair : values) {
        // Splits at the first equals sign, so "r_dfv=1.0-02" gives the key "r_dfv" and the value
        // "1.0-02"; a value could itself contain further equals signs.
        const int equals = pair.indexOf(QLatin1Char('='));
        QCOMPARE(value(post, pair.left(equals)), pair.mid(equals + 1));
    }
    QCOMPARE(value(post, "r_software_version"), applicationVersion());
    if (keys.contains(QStringLiteral("r_eeprom"))) {
        const QByteArray image = current.eeprom.image();
        // The stored image has 328 bytes in all Orvik rows, but only the part that fits the unit's
        // structure is sent: all 328 bytes for the expert one, otherwise the first 128. Unpadded
        // Base64 makes that 438 or 171 characters.
        const QByteArray sent = image.left(current.eeprom.hasExpertEepromStructure() ? 328 : 128);
        QCOMPARE(value(post, "r_eeprom"),
                 QString::fromLatin1(sent.toBase64(QByteArray::OmitTrailingEquals)));
        QVERIFY(!value(post, "r_eeprom").endsWith(QLatin1Char('=')));
    }
    if (keys.contains(QStringLiteral("r_sensors"))) {
        // Checked before the comparison because two empty strings would also compare equal, and
        // the test would then pass without any sensor data.
        QVERIFY(!value(post, "r_sensors").isEmpty());
        QCOMPARE(value(post, "r_sensors"), current.reportValue(QStringLiteral("r_sensors")));
    }
    if (keys.contains(QStringLiteral("r_instance_id"))) {
        QByteArray id = QSysInfo::machineUniqueId();
        // Cuts the identifier at its first null byte. indexOf() returns -1 when there is none,
        // which is no usable length, so the full size is kept in that case.
        id.truncate(id.indexOf('\0') < 0 ? id.size() : id.indexOf('\0'));
        QCOMPARE(value(post, "r_instance_id"), QString::fromLatin1(id));
    }
}

// buildDeviceReport() changes the unit it is given, so the order of these calls is the point: type
// 1 sends 12 and leaves it alone, the first type 7 sends 12 and resets the field to -1, and a
// second type 7 sends -1.
void TestDeviceReport::disconnectionUsesTheLinkIdUp()
{
    DeviceManager devices;
    devices.selectMosfet(MosfetKind::Pelvar);
    Mosfet& unit = *devices.currentMosfet();
    unit.linkId = 12;
    QCOMPARE(value(buildDeviceReport(&unit, 1, QString()), "r_link"), QStringLiteral("12"));
    QCOMPARE(unit.linkId, 12);
    QCOMPARE(value(buildDeviceReport(&unit, 7, QString()), "r_link"), QStringLiteral("12"));
    QCOMPARE(unit.linkId, -1);
    QCOMPARE(value(buildDeviceReport(&unit, 7, QString()), "r_link"), QStringLiteral("-1"));
}

void TestDeviceReport::userText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // empty: no "r_ur"
    // The bytes c3 a9 74 c3 a9 encode as "w6l0" and "w6k="; the expected text lacks the padding
    // sign.
    QTest::newRow("4 UTF-8 bytes") << QString::fromUtf8("\xc3\xa9t\xc3\xa9") << "w6l0w6k";
    // The literal is split because a hex escape takes in every hex digit that follows, so "\xac"
    // directly before "a" would be read as one longer escape. The bytes e2 82 ac 61 give "4oKs"
    // and "YQ", without padding.
    QTest::newRow("euro sign and letter") << QString::fromUtf8("\xe2\x82\xac"
                                                               "a")
                                          << "4oKsYQ";
    QTest::newRow("empty") << QString() << QString();
}

void TestDeviceReport::userText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    DeviceManager devices;
    devices.selectMosfet(MosfetKind::Orvik);
    const Post post = buildDeviceReport(devices.currentMosfet(), 3, text);
    // Holds for the row with empty text too: the tag follows from report type 3, not from whether
    // r_ur is present.
    QCOMPARE(post.networkOperation, NetworkOperation::USER_REPORT);
    // Presence is tested separately, since value() returns an empty string for an absent r_ur as
    // well as for an empty one.
    QCOMPARE(keysOf(post).contains(QStringLiteral("r_ur")), !expected.isEmpty());
    QCOMPARE(value(post, "r_ur"), expected);
    if (!expected.isEmpty())
        QCOMPARE(keysOf(post).last(), QStringLiteral("r_ur"));
}

// POSIX zone strings count the hours to add to local time to reach UTC, so their sign is the
// reverse of the reported offset: "VTZ-2" means 7200 seconds and "VTZ+5" means -18000.
void TestDeviceReport::utcOffset_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<qint64>("offset");
    QTest::newRow("two hours ahead") << QByteArray("VTZ-2") << qint64(2 * 3600);
    QTest::newRow("five hours behind") << QByteArray("VTZ+5") << qint64(-5 * 3600);
    QTest::newRow("UTC") << QByteArray("UTC0") << qint64(0);
}

void TestDeviceReport::utcOffset()
{
    QFETCH(QByteArray, zone);
    QFETCH(qint64, offset);
    const QByteArray saved = qgetenv("TZ");
    setTimeZone(zone.constData());
    const qint64 measured = utcOffsetSeconds();
    DeviceManager devices;
    devices.selectMosfet(MosfetKind::Kestro);
    const QString sent =
        value(buildDeviceReport(devices.currentMosfet(), 1, QString()), "r_utc_offset");
    // Restored before the comparisons, because a failing QCOMPARE returns from the function at
    // once and would leave the changed zone in place for later tests.
    setTimeZone(saved.constData());
    QCOMPARE(measured, offset);
    QCOMPARE(sent, QString::number(offset));
}

void TestDeviceReport::countryCode_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("defaultName");
    QTest::addColumn<QString>("expected");
    QTest::newRow("system country") << "de_AT"
                                    << "en_US"
                                    << "AT";
    QTest::newRow("no country, default's") << "C"
                                           << "pl_PL"
                                           << "PL";
    // "Latn" follows the underscore but is a script, not a country, so the default locale's "DE"
    // is used.
    QTest::newRow("script part, default's") << "sr_Latn"
                                            << "de_DE"
                                            << "DE";
    // With no country in either name the result is not empty: it falls back to the system name's
    // own part, which for a name without an underscore is the whole name.
    QTest::newRow("neither, system's part") << "C"
                                            << "C"
                                            << "C";
    // Splitting at the first underscore would give "Hant_TW" here; the country is what follows the
    // last one.
    QTest::newRow("last underscore") << "zh_Hant_TW"
                                     << "en_US"
                                     << "TW";
}

void TestDeviceReport::countryCode()
{
    QFETCH(QString, system);
    QFETCH(QString, defaultName);
    QFETCH(QString, expected);
    QCOMPARE(countryCodeOf(system, defaultName), expected);
}

// The screen's density, the locale and the time zone are pinned by main().
void TestDeviceReport::environmentValues()
{
    QCOMPARE(screenDpi(), 96u);
    QCOMPARE(localePart(QStringLiteral("pt_BR")), QStringLiteral("BR"));
    QCOMPARE(localePart(QStringLiteral("C")), QStringLiteral("C"));
    DeviceManager devices;
    devices.selectMosfet(MosfetKind::Kestro);
    const Post post = buildDeviceReport(devices.currentMosfet(), 1, QString());
    QCOMPARE(value(post, "r_dpi"), QStringLiteral("96"));
    // The leading colons are needed: inside this class the plain name means the test slot, which
    // hides the free function being tested.
    QCOMPARE(::countryCode(), QStringLiteral("AT"));
    QCOMPARE(value(post, "r_country"), QStringLiteral("AT"));
    QCOMPARE(value(post, "r_platform_version"), QSysInfo::prettyProductName());
}

void TestDeviceReport::cordexReport_data()
{
    QTest::addColumn<bool>("bootloader");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("pcb");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("state");
    // Edition 1 adds an "a" to the reported version, as in "1.2a", and edition 0 adds nothing. The
    // bootloader row shows the same suffix on a bootloader version, "0.9-01a", with state 1
    // instead of 2.
    QTest::newRow("advanced program") << false << 1 << "PCB-C"
                                      << "1.2a"
                                      << "2";
    QTest::newRow("basic program") << false << 0 << "PCB-C"
                                   << "1.2"
                                   << "2";
    QTest::newRow("bootloader, no PCB data") << true << 1 << ""
                                             << "0.9-01a"
                                             << "1";
}

void TestDeviceReport::cordexReport()
{
    QFETCH(bool, bootloader);
    QFETCH(int, edition);
    QFETCH(QString, pcb);
    QFETCH(QString, version);
    QFETCH(QString, state);
    Cordex cordex;
    cordex.setSerialNumber(QStringLiteral("CX0000654321"));
    cordex.inBootloader = bootloader;
    cordex.firmwareInfo.bootloader = FirmwareVersion("0.9-01");
    // In the bootloader row the program version stays default-constructed, and the report is
    // expected to carry the bootloader's version.
    if (!bootloader)
        cordex.firmwareInfo.program = FirmwareVersion("1.2");
    cordex.firmwareInfo.edition = edition;
    cordex.pcbData = pcb;
    const Post post = buildCordexReport(cordex);
    QCOMPARE(post.request, Post::CORDEX_REPORT);
    QCOMPARE(post.networkOperation, NetworkOperation::NONE);
    QStringList keys{"r_utc_offset", "r_rt", "r_lsn", "r_lt", "r_lfv", "r_lfs"};
    // Empty PCB data leaves the field out altogether, unlike the unit report, which sends
    // "Unknown" for a degraded unit.
    if (!pcb.isEmpty())
        keys << "r_pcb_data";
    QCOMPARE(keysOf(post), keys);
    QCOMPARE(value(post, "r_rt"), QStringLiteral("1"));
    // The serial number is sent shortened: "CX0000654321" goes out as "654321", without the
    // letters and the zeros after them.
    QCOMPARE(value(post, "r_lsn"), QStringLiteral("654321"));
    QCOMPARE(value(post, "r_lt"), QStringLiteral("1"));
    QCOMPARE(value(post, "r_lfv"), version);
    QCOMPARE(value(post, "r_lfs"), state);
}

// The offscreen screen's density, the system locale and the time zone, pinned before the
// application reads them.
int main(int argc, char** argv)
{
    qputenv("QT_FONT_DPI", "96");
    // LC_ALL takes precedence over the other locale variables, so the "AT" expected by
    // environmentValues() does not depend on the machine's settings.
    qputenv("LC_ALL", "de_AT.UTF-8");
    setTimeZone("UTC0");
    const auto app = createTestGuiApplication(argc, argv);
    TestDeviceReport test;
    // qExec() returns 0 only when no test failed, so its result serves as the exit status.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_devicereport.moc"
