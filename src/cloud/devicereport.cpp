/*
 * Builds usage reports as Post objects made of query items; sending them is left to the caller.
 * buildDeviceReport describes a unit and buildCordexReport an adapter, and both take the firmware
 * version from runningVersion and the clock offset from utcOffsetSeconds. The functions in the
 * second half each find one fact about this computer: its clock offset, screen density, country or
 * identifier. Those functions keep nothing between calls, so each report reflects the moment it is
 * built.
 */
#include "devicereport.h"

#include "applicationidentity.h"
#include "cordex.h"
#include "devicekinds.h"
#include "mosfet.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSysInfo>

namespace {

QString orUnknown(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("Unknown") : text;
}

QString base64WithoutPadding(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::OmitTrailingEquals));
}

// The running firmware's version: the program's when the unit has one, else its bootloader's.
QString runningVersion(const FirmwareInfo& info)
{
    const FirmwareVersion& version = info.program.valid ? info.program : info.bootloader;
    return version.toString(QStringLiteral("-"));
}

// Guards r_rt: for a number outside the four cases, such as 2, buildDeviceReport leaves r_rt out
// but still builds the rest of the report.
bool isReportType(int reportType)
{
    switch (reportType) {
    case DeviceReportType::Connection:
    case DeviceReportType::UserReport:
    case DeviceReportType::RegionalLockChange:
    case DeviceReportType::Disconnection:
        return true;
    default:
        return false;
    }
}

} // namespace

// The first matching test wins, so the order carries meaning: a degraded unit without a valid
// program reports "3", not "1". A supported, locked Orvik with a valid program passes the first
// two tests and ends at "2".
QString deviceStateCode(const Mosfet& unit)
{
    if (unit.degraded)
        return QStringLiteral("3");
    if (!unit.firmwareInfo.program.valid)
        return unit.supported ? QStringLiteral("1") : QStringLiteral("4");
    // The image is asked for its structure only once it is loaded.
    if (unit.eeprom.isLoaded() && unit.eeprom.hasExpertEepromStructure())
        return QStringLiteral("2");
    if (unit.kind == MosfetKind::Kestro || unit.kind == MosfetKind::Wavlet || unit.locked)
        return QStringLiteral("2");
    return unit.supported ? QStringLiteral("5") : QStringLiteral("4");
}

Post buildDeviceReport(Mosfet* unit, int reportType, const QString& userText)
{
    const bool wavletKind = unit->kind == MosfetKind::Wavlet;
    Post post(wavletKind ? Post::WAVLET_DEVICE_REPORT : Post::DEVICE_REPORT);
    // The other report types keep the network operation that Post was constructed with.
    if (reportType == DeviceReportType::UserReport)
        post.networkOperation = NetworkOperation::USER_REPORT;
    else if (reportType == DeviceReportType::RegionalLockChange)
        post.networkOperation = NetworkOperation::REGIONAL_LOCK_CHANGE;

    post.addQueryItem(QStringLiteral("r_utc_offset"), QString::number(utcOffsetSeconds()));
    if (isReportType(reportType))
        post.addQueryItem(QStringLiteral("r_rt"), QString::number(reportType));
    // The identifier must be added before the reset below: a disconnection of link 42 sends 42 and
    // leaves -1 in the unit.
    post.addQueryItem(QStringLiteral("r_link"), QString::number(unit->linkId));
    if (reportType == DeviceReportType::Disconnection)
        unit->linkId = -1;
    post.addQueryItem(QStringLiteral("r_country"), countryCode());
    post.addQueryItem(QStringLiteral("r_platform"), QStringLiteral("2"));
    post.addQueryItem(QStringLiteral("r_platform_version"), QSysInfo::prettyProductName());
    post.addQueryItem(QStringLiteral("r_dpi"), QString::number(screenDpi()));
    post.addQueryItem(QStringLiteral("r_software_version"), applicationVersion());
    if (wavletKind)
        post.addQueryItem(QStringLiteral("r_instance_id"), machineIdentifier());
    // An empty serial number goes out as "Unknown", and so does empty PCB data, whereas the two
    // type codes pass on whatever reportValue returns.
    post.addQueryItem(QStringLiteral("r_dsn"), orUnknown(unit->serialNumber()));
    post.addQueryItem(QStringLiteral("r_dt"), unit->reportValue(QStringLiteral("device_type")));
    post.addQueryItem(QStringLiteral("r_dft"),
                      unit->reportValue(QStringLiteral("device_firmware_type")));
    post.addQueryItem(QStringLiteral("r_dfv"), runningVersion(unit->firmwareInfo));
    post.addQueryItem(QStringLiteral("r_dfs"), deviceStateCode(*unit));
    post.addQueryItem(QStringLiteral("r_pcb_data"), orUnknown(unit->pcbData));
    const bool imageKind = unit->kind == MosfetKind::Orvik || unit->kind == MosfetKind::Pelvar ||
                           unit->kind == MosfetKind::Unknown;
    // A unit of these kinds that has only its bootloader sends neither image nor sensor values.
    if (imageKind && unit->firmwareInfo.program.valid) {
        const QByteArray& image = unit->eeprom.image();
        // Without the expert structure only the first 128 bytes are sent, which make 171 Base64
        // characters without padding; a shorter image is sent whole.
        post.addQueryItem(QStringLiteral("r_eeprom"),
                          base64WithoutPadding(
                              unit->eeprom.hasExpertEepromStructure() ? image : image.left(128)));
        post.addQueryItem(QStringLiteral("r_sensors"),
                          unit->reportValue(QStringLiteral("r_sensors")));
    }
    // The text alone decides here, not the report type, so a connection report given a text
    // carries it too.
    if (!userText.isEmpty())
        post.addQueryItem(QStringLiteral("r_ur"), base64WithoutPadding(userText.toUtf8()));
    return post;
}

Post buildCordexReport(const Cordex& cordex)
{
    Post post(Post::CORDEX_REPORT);
    post.addQueryItem(QStringLiteral("r_utc_offset"), QString::number(utcOffsetSeconds()));
    post.addQueryItem(QStringLiteral("r_rt"), QStringLiteral("1"));
    post.addQueryItem(QStringLiteral("r_lsn"), cordex.serialNumber(1));
    post.addQueryItem(QStringLiteral("r_lt"), QStringLiteral("1"));
    QString version = runningVersion(cordex.firmwareInfo);
    // The letter follows the finished version text, so "1-2-0" would be sent as "1-2-0a".
    if (cordex.firmwareInfo.edition == FirmwareEdition::Advanced)
        version += QLatin1Char('a');
    post.addQueryItem(QStringLiteral("r_lfv"), version);
    post.addQueryItem(QStringLiteral("r_lfs"),
                      cordex.inBootloader ? QStringLiteral("1") : QStringLiteral("2"));
    post.addQueryItem(QStringLiteral("r_pcb_data"), cordex.pcbData);
    return post;
}

qint64 utcOffsetSeconds()
{
    const QDateTime local = QDateTime::currentDateTime();
    // Reads the local clock face as if it were UTC, so the distance between the two moments is the
    // offset: 12:00 at two hours east is 10:00 UTC, and 12:00 UTC lies 7200 seconds later. West of
    // UTC the result is negative.
    const QDateTime sameClockInUtc(local.date(), local.time(), Qt::UTC);
    return local.secsTo(sameClockInUtc);
}

uint screenDpi()
{
    // Without a GUI application there is no screen to ask.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 0;
    // The pointer is null while no screen is attached, hence the test below. A logical density of
    // 96 at a ratio of 1.5 gives 144.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With scaling by density on, the screen's logical density is given per device-independent
    // pixel; times the pixels per such pixel it is the density the screen itself reports.
    return screen ? uint(screen->logicalDotsPerInch() * screen->devicePixelRatio()) : 0;
}

QString localePart(const QString& name)
{
    // Searching from the end skips a script part: "zh_Hant_TW" gives "TW", "de_CH" gives "CH" and
    // "C" stays "C".
    const int separator = name.lastIndexOf(QLatin1Char('_'));
    return separator < 0 ? name : name.mid(separator + 1);
}

QString countryCodeOf(const QString& systemLocaleName, const QString& defaultLocaleName)
{
    const QString system = localePart(systemLocaleName);
    // Only the length is tested. A system locale "C" with the default "de_DE" gives "DE"; if both
    // are "C", the result is "C".
    if (system.size() == 2)
        return system;
    const QString fallback = localePart(defaultLocaleName);
    return fallback.size() == 2 ? fallback : system;
}

QString countryCode()
{
    return countryCodeOf(QLocale::system().name(), QLocale().name());
}

QString machineIdentifier()
{
    QByteArray id = QSysInfo::machineUniqueId();
    // The search yields -1 when there is no zero byte, and the identifier then stays whole; an
    // empty one stays empty.
    const int zero = id.indexOf('\0');
    if (zero >= 0)
        id.truncate(zero);
    return QString::fromLatin1(id);
}
