#include "emulator.h"
#include "galleryindex.h"
#include "galleryroads.h"
#include "galleryvisibility.h"
#include "gallerydriver.h"
#include "guitestmain.h"
#include "keepmodulesloaded.h"
#include "programenvironment.h"
#include "stationdriver.h"

#include "cloudfirmwarerelease.h"
#include "configuration.h"
#include "firmwarekeyrecipe.h"
#include "packagebuilder.h"

#include "blesimserver.h"
#include "blesimulator.h"
#include "cloudserver.h"
#include "simorvbt.h"
#include "simtallo.h"
#include "simwavlet.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QHash>
#include <QMap>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>

// The page gallery: the program's own run (this binary started with driverArgument is the
// program, runStation as main runs it, with the driver of gallerydriver.h) takes each road of
// one group (VELDA_GALLERY_GROUP) against the stand-ins hosted here: the emulated adapter and
// unit, the simulated Bluetooth peripherals and the stand-in cloud, which it changes when the
// driver asks (the adapter plugged in, the unit put back on the line). Each road leaves a picture
// of every page and popup under <artifacts>/gallery/<road>/ and the run an index.html that
// shows them side by side; the test fails on whatever the driver saw broken, on any QML
// warning on the program's stderr, on a menu that offers what the device lacks and on a
// wrong identity of the unit.
namespace {

const char driverArgument[] = "--gallery-drive";
constexpr int roadTimeoutMs = 170000;

QString galleryFolder()
{
    return QStringLiteral(VELDA_ARTIFACTS_DIR "/gallery");
}

QStringList allRoadNames()
{
    QStringList names;
    for (const GalleryRoad& road : galleryRoads())
        names << road.name;
    return names;
}

bool holdsSettings(const QString& device)
{
    return device.startsWith(QLatin1String("orvik")) || device.startsWith(QLatin1String("pelvar"));
}

// The menu the main screen offers for the road's device, as the driver reports it.
QString expectedMenu(const GalleryRoad& road, bool unitPagesUsable)
{
    if (road.kind == GalleryRoad::Kind::Bluetooth || !holdsSettings(road.device))
        return QStringLiteral("dashboard,diagnostics,asg_calculator,device_details");
    const QString mark = unitPagesUsable ? QString() : QStringLiteral("(inactive)");
    QStringList entries{"dashboard"};
    for (const char* page : {"general", "trigger", "selector", "magazine", "statistics"})
        entries << QLatin1String(page) + mark;
    entries << "diagnostics" << "asg_calculator" << "device_details";
    return entries.join(QLatin1Char(','));
}

// The id of the model name the pages show for the road's device.
QString modelNameId(const GalleryRoad& road)
{
    if (road.device == QLatin1String("unknown_device"))
        return QStringLiteral("devices_unsupported_name");
    QString compact = road.device;
    compact.remove(QLatin1Char('_'));
    return QStringLiteral("devices_%1_name").arg(compact);
}

std::unique_ptr<BleSimulator> bluetoothFor(const GalleryRoad& road)
{
    auto simulator = std::make_unique<BleSimulator>();
    if (road.kind != GalleryRoad::Kind::Bluetooth)
        return simulator;
    const GalleryBluetoothDevice device = galleryBluetoothDevice(road.device);
    if (road.device == QLatin1String("wavlet")) {
        auto wavlet =
            std::make_unique<SimWavlet>(device.address, device.name, device.serial, device.pin);
        // The version a link road installs runs after the restart.
        wavlet->setUpdateVersion(galleryUploadVersion(road));
        simulator->addPeripheral(std::move(wavlet));
    } else if (road.device == QLatin1String("tallo"))
        simulator->addPeripheral(std::make_unique<SimTallo>(device.address, device.name, device.pin));
    else
        simulator->addPeripheral(std::make_unique<SimOrvBt>(device.address, device.serial, device.pin));
    return simulator;
}

QStringList withPrefix(const QStringList& lines, const QString& prefix)
{
    QStringList found;
    for (const QString& line : lines)
        if (line.startsWith(prefix))
            found << line.mid(prefix.size());
    return found;
}

// Lines of the program's stderr that QML wrote (a warning names its file).
QStringList qmlMessages(const QString& errors)
{
    QStringList found;
    static const QRegularExpression qml(QStringLiteral("(qrc:/|\\.qml:|\\bQML\\b|ReferenceError|TypeError)"));
    for (const QString& line : errors.split('\n'))
        if (qml.match(line).hasMatch())
            found << line;
    return found;
}

// The firmware image of the link roads' installation: no all-zero trailing block.
QByteArray uploadImage()
{
    QByteArray bytes;
    for (int i = 0; i < 24 * 128; ++i)
        bytes.append(char((i * 7 + 5) % 251 + 1));
    return bytes;
}

// The road's version released in the stand-in's catalogue, its package sealed with the key
// recipe of the station's configuration.
bool releaseUpload(const GalleryRoad& road, CloudServer& cloud, const QString& configPath)
{
    const QString version = galleryUploadVersion(road);
    const bool wired = road.kind == GalleryRoad::Kind::Wired;
    const QByteArray header = (wired ? "Q" + version + "P" : "C" + version + "A").toLatin1();
    const Configuration configuration(configPath);
    QString error;
    const QByteArray package = buildFirmwarePackage(
        2, header, uploadImage(), FirmwareKeyRecipe::parse(configuration.firmwareKeyRecipe()),
        QByteArray(), &error);
    if (package.isEmpty()) {
        qWarning().noquote() << "package:" << error;
        return false;
    }
    cloud.service().firmware(wired ? QStringLiteral("unit") : QStringLiteral("wavlet"))
        << packagedRelease(version, package, uploadImage());
    return true;
}

void writeLines(const QString& path, const QStringList& lines)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write((lines.join('\n') + (lines.isEmpty() ? "" : "\n")).toUtf8());
}

} // namespace

class TestGallery : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void road_data();
    void road();
    void cleanupTestCase();

private:
    struct StationRun
    {
        bool finished = false;
        QProcess::ExitStatus exitStatus = QProcess::CrashExit;
        int exitCode = -1;
        QString output;
        QString errors;
        std::optional<UnitProfile> profile;
        // The replica names the stand-in's producer data holds.
        QStringList replicaNames;
    };
    void runRoad(const GalleryRoad& road, const QString& folder,
                 const QMap<QString, QString>& extra, StationRun& run);
    void compareWithReference(const GalleryRoad& road, const QString& folder,
                              const QStringList& shots);

    QString group;
    QTranslator english;
};

void TestGallery::initTestCase()
{
    group = qEnvironmentVariable("VELDA_GALLERY_GROUP");
    QVERIFY2(galleryGroups().contains(group),
             qPrintable("VELDA_GALLERY_GROUP names none of " + galleryGroups().join(", ")));
    QVERIFY(english.load(QStringLiteral("en"),
                         QCoreApplication::applicationDirPath() + QStringLiteral("/languages")));
    QCoreApplication::installTranslator(&english);
    QVERIFY(QDir().mkpath(galleryFolder()));
}

void TestGallery::road_data()
{
    QTest::addColumn<QString>("name");
    for (const GalleryRoad& road : galleryRoads(group))
        QTest::newRow(qPrintable(road.name)) << road.name;
}

// Runs the program's road against fresh stand-ins, its pictures into folder; extra adds to
// its environment.
void TestGallery::runRoad(const GalleryRoad& road, const QString& folder,
                          const QMap<QString, QString>& extra, StationRun& run)
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = privateProgramEnvironment(home);
    environment.insert("QT_QPA_PLATFORM", "xcb");

    // The stand-in cloud, with the shipped template's other groups.
    CloudServer cloud;
    QFile templateFile(QStringLiteral(VELDA_TEMPLATE));
    QVERIFY(templateFile.open(QIODevice::ReadOnly));
    CloudSimConfig adopted = CloudSimConfig::fromStationConfig(templateFile.fileName());
    adopted.basePath = cloud.config().basePath;
    adopted.signingSecret = cloud.config().signingSecret;
    cloud.setConfig(adopted);
    cloud.account().email = galleryEmail();
    cloud.account().acceptAnyEmail = false;
    cloud.account().password = galleryPassword();
    QVERIFY2(cloud.start(), qPrintable(cloud.errorText()));
    for (const QJsonValue& producer : qAsConst(cloud.service().producers))
        for (const QJsonValue& replica : producer.toObject().value(QStringLiteral("replicas")).toArray())
            run.replicaNames << replica.toObject().value(QStringLiteral("name")).toString();
    const QString configPath = home.filePath(QStringLiteral("velda.conf"));
    QVERIFY(cloud.config().writeStationConfig(configPath, cloud.baseAddress(), cloud.caPath(),
                                              QString::fromUtf8(templateFile.readAll())));
    environment.insert("VELDA_CONFIG", configPath);
    if (road.linkPopups)
        QVERIFY(releaseUpload(road, cloud, configPath));

    // Every road has its own simulated radio, empty but on the Bluetooth roads.
    std::unique_ptr<BleSimulator> bluetooth = bluetoothFor(road);
    BleSimServer radio(*bluetooth);
    QVERIFY2(radio.listen(), qPrintable(radio.errorString()));
    environment.insert("VELDA_BLE_SIMULATOR", radio.socketPath());

    Emulator emulator;
    std::optional<UnitProfile>& profile = run.profile;
    if (road.kind == GalleryRoad::Kind::Wired) {
        profile = UnitProfile::forDeviceType(road.device, UnitProfile::editionFromText(road.edition));
        QVERIFY(profile);
        if (!profile->pin.isEmpty())
            profile->pin = galleryWiredPin();
        UnitModel* unit = emulator.plugUnit(*profile);
        QVERIFY(unit && emulator.isReady());
        // Two stored trouble codes, so that the diagnostics show their list and details.
        if (holdsSettings(road.device))
            unit->setTroubleCodes(QByteArray::fromHex("0311"));
        environment.insert("VELDA_ADAPTER_PORTS", emulator.portName());
        if (road.linkPopups) {
            // The installed image runs as the released version; the unit is pulled off the
            // line at one block and put back when the driver asks. The adapter comes once the
            // main screen shows.
            unit->firmware.offer({uploadImage(), galleryUploadVersion(road), -1});
            emulator.faults().add(FaultRule('D', FailureMode::UnitUnplug, galleryUploadUnplugBlock));
            emulator.unplugAdapter();
        }
    }
    // The screen of the high-density road's own server tells the density: nothing here scales.
    for (const char* variable : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                 "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_DEVICE_PIXEL_RATIO"})
        environment.remove(QLatin1String(variable));
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        environment.insert(it.key(), it.value());

    // The driver's lines as they come: an "ask" changes a stand-in.
    QProcess station;
    QByteArray pending;
    connect(&station, &QProcess::readyReadStandardOutput, &station, [&] {
        pending += station.readAllStandardOutput();
        for (int end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
            const QString line = QString::fromLocal8Bit(pending.left(end));
            run.output += line + '\n';
            if (line == QLatin1String("driver: ask plug-adapter"))
                emulator.replugAdapter();
            else if (line == QLatin1String("driver: ask replug-unit"))
                emulator.replugUnit();
        }
    });
    QVERIFY(startStation(station, environment,
                         {QString::fromLatin1(driverArgument), road.name, folder}));
    run.finished = waitForStationEnd(station, roadTimeoutMs);
    run.output += QString::fromLocal8Bit(pending + station.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(station.readAllStandardError());
    run.exitStatus = station.exitStatus();
    run.exitCode = station.exitCode();
}

void TestGallery::road()
{
    QFETCH(QString, name);
    const GalleryRoad& road = *galleryRoad(name);
    const QString folder = galleryFolder() + '/' + road.name;
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));

    StationRun run;
    runRoad(road, folder, {}, run);
    if (QTest::currentTestFailed())
        return;
    const bool finished = run.finished;
    const QString& output = run.output;
    const QString& errors = run.errors;
    const std::optional<UnitProfile>& profile = run.profile;
    const QStringList lines = driverLines(output);
    const QStringList shots = withPrefix(lines, QStringLiteral("shot "));
    QStringList pictures;
    for (const QString& shot : shots)
        pictures << shot.section(QLatin1Char(' '), 0, 0);
    QStringList problems = withPrefix(lines, QStringLiteral("problem "));
    for (const QString& message : qmlMessages(errors))
        problems << QStringLiteral("stderr: ") + message;
    // The tiles and unit-bound parts each page showed, against the pages' visibility rules.
    const GalleryUnitFacts facts =
        GalleryUnitFacts::parse(withPrefix(lines, QStringLiteral("facts ")).value(0));
    for (const QString& shown : withPrefix(lines, QStringLiteral("shown ")))
        for (const QString& mismatch : visibilityMismatches(shown, facts))
            problems << mismatch.section(QLatin1Char(':'), 0, 0) + QStringLiteral(": offers what the unit lacks: ") +
                            mismatch.section(QLatin1Char(':'), 1).trimmed();
    writeLines(folder + QStringLiteral("/pictures.txt"), pictures);
    writeLines(folder + QStringLiteral("/problems.txt"), problems);
    writeLines(folder + QStringLiteral("/run.txt"), lines + QStringList{"-- stderr:"} + errors.split('\n'));
    writeGalleryIndex(galleryFolder(), allRoadNames());

    if (!finished || run.exitCode != 0 || !problems.isEmpty())
        qInfo().noquote() << "station output:\n" + output + "-- station errors:\n" + errors;
    QVERIFY2(finished, "the road did not end in time");
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    const QStringList failures = withPrefix(lines, QStringLiteral("failed: "));
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(lines.contains(QStringLiteral("done %1 pictures").arg(shots.size())),
             "the driver did not finish its road");
    QVERIFY2(problems.isEmpty(), qPrintable(QString::number(problems.size()) + " problems:\n" +
                                            problems.join('\n')));

    if (road.linkPopups) {
        // The link's popups, each view of the installation, and its success told.
        QStringList expected{"device_details", "FirmwareUploadPopup-upload",
                             "FirmwareUploadPopup-success-notice"};
        if (road.kind == GalleryRoad::Kind::Wired)
            expected << "BusyIndicatorPopup" << "FirmwareUploadPopup-reconnect"
                     << "FirmwareUploadPopup-abort";
        else
            expected << "WaitPopup";
        for (const QString& shot : qAsConst(expected))
            QVERIFY2(pictures.contains(shot), qPrintable("no picture of " + shot));
        QVERIFY2(lines.contains(QStringLiteral("upload %1 success")
                                    .arg(road.kind == GalleryRoad::Kind::Wired ? "mosfet"
                                                                               : road.device)),
                 qPrintable(withPrefix(lines, QStringLiteral("upload ")).join('\n')));
        QCOMPARE(withPrefix(lines, QStringLiteral("runs ")),
                 QStringList{galleryUploadVersion(road)});
    } else {
        // The menu offers the device's pages, and the unit pages only where they can be used.
        const bool usable = road.kind == GalleryRoad::Kind::Preview ||
                            (profile && profile->expertStructure());
        QCOMPARE(withPrefix(lines, QStringLiteral("menu ")),
                 QStringList{expectedMenu(road, usable)});
        // Every offered page was pictured.
        const QStringList menu = expectedMenu(road, usable).split(QLatin1Char(','));
        for (const QString& page : menu)
            if (!page.endsWith(QLatin1String("(inactive)")))
                QVERIFY2(pictures.contains(page), qPrintable("no picture of " + page));
    }
    // Every picture at the window's size.
    static const QRegularExpression shotLine(
        QStringLiteral("^(\\S+) (\\d+)x(\\d+) dpr=([0-9.]+) window=(\\d+)x(\\d+)$"));
    for (const QString& shot : shots) {
        const QRegularExpressionMatch match = shotLine.match(shot);
        QVERIFY2(match.hasMatch(), qPrintable(shot));
        const QImage picture(folder + '/' + match.captured(1) + QStringLiteral(".png"));
        QVERIFY2(!picture.isNull(), qPrintable(match.captured(1)));
        const double ratio = match.captured(4).toDouble();
        QCOMPARE(picture.width(), qRound(match.captured(5).toInt() * ratio));
        QCOMPARE(picture.height(), qRound(match.captured(6).toInt() * ratio));
    }

    // The unit's identity where the dashboard and the details show it.
    const QStringList identity = withPrefix(lines, QStringLiteral("identity device_details "));
    const QStringList dashboard = withPrefix(lines, QStringLiteral("identity dashboard "));
    // The Orvik Bluetooth unit's name is a literal of the pages.
    const QString module = road.device == QLatin1String("orvbt")
                               ? QStringLiteral("ORVIK II")
                               : qtTrId(qPrintable(modelNameId(road)));
    QVERIFY2(module != modelNameId(road), qPrintable(modelNameId(road)));
    if (!road.linkPopups) {
        // The model's name, or the replica's once the producer data has come (a unit whose
        // settings name the stand-in's producer and replica).
        const QString shownName =
            withPrefix(dashboard, QStringLiteral("deviceDropdownMenuName=")).value(0);
        QVERIFY2(shownName == module || (profile && run.replicaNames.contains(shownName)),
                 qPrintable(dashboard.join('\n')));
        const QStringList shownModule =
            withPrefix(identity, QStringLiteral("dashboard_module_title="));
        QVERIFY2(shownModule.isEmpty() || shownModule == QStringList{module},
                 qPrintable(identity.join('\n')));
    }
    if (profile) {
        // The unit's serial number in its short form: the last six characters.
        QVERIFY2(identity.contains(QStringLiteral("dashboard_serialNumber_title=") +
                                   profile->serial.right(6)),
                 qPrintable(identity.join('\n')));
        // An unsupported unit's version is not known.
        const QString version = road.device == QLatin1String("unknown_device")
                                    ? qtTrId("misc_notAvailable")
                                    : profile->programVersion.section(QLatin1Char('-'), 0, 0);
        QVERIFY2(!withPrefix(identity, QStringLiteral("dashboard_firmwareVersion_title=")).isEmpty() &&
                     withPrefix(identity, QStringLiteral("dashboard_firmwareVersion_title="))
                         .first()
                         .startsWith(version),
                 qPrintable(identity.join('\n')));
    }
    if (!road.edition.isEmpty() && holdsSettings(road.device)) {
        const QString editionId = QStringLiteral("devices_firmwareEdition_") + road.edition;
        const QString edition = qtTrId(qPrintable(editionId));
        QVERIFY2(identity.contains(QStringLiteral("dashboard_edition_title=") + edition),
                 qPrintable(identity.join('\n')));
    }
    if (road.kind == GalleryRoad::Kind::Preview)
        QVERIFY2(identity.contains(QStringLiteral("dashboard_serialNumber_title=PREVIEW")),
                 qPrintable(identity.join('\n')));
    if (road.kind == GalleryRoad::Kind::Bluetooth) {
        // The Bluetooth devices' serial numbers whole; the Tallo's a literal.
        const QString serial = road.device == QLatin1String("tallo")
                                   ? QStringLiteral("TALLO")
                                   : galleryBluetoothDevice(road.device).serial;
        QVERIFY2(identity.contains(QStringLiteral("dashboard_serialNumber_title=") + serial),
                 qPrintable(identity.join('\n')));
    }
    if (road.group == QLatin1String("hidpi"))
        compareWithReference(road, folder, shots);
    qInfo("%s: %d pictures in %s", qPrintable(road.name), int(shots.size()), qPrintable(folder));
}

// The high-density road against the same road drawn without scaling and with the fonts of a
// 96-dpi screen (the picture of an ordinary screen): every picture holds twice the pixels in
// each direction, every named item lies where it lies on the ordinary screen (to 3 px), and
// the picture brought down to the ordinary size looks the same.
void TestGallery::compareWithReference(const GalleryRoad& road, const QString& folder,
                                       const QStringList& shots)
{
    QTemporaryDir reference;
    QVERIFY(reference.isValid());
    StationRun run;
    runRoad(road, reference.path(),
            {{"QT_AUTO_SCREEN_SCALE_FACTOR", "0"}, {"QT_FONT_DPI", "96"}}, run);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output + run.errors));
    const QStringList referenceShots = withPrefix(driverLines(run.output), QStringLiteral("shot "));
    double largestDifference = 0;
    QCOMPARE(referenceShots.size(), shots.size());
    const auto readLayout = [](const QString& path) {
        QFile file(path);
        QStringList lines;
        if (file.open(QIODevice::ReadOnly))
            lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        return lines;
    };
    for (int i = 0; i < shots.size(); ++i) {
        const QStringList dense = shots.at(i).split(QLatin1Char(' '));
        const QStringList plain = referenceShots.at(i).split(QLatin1Char(' '));
        const QString name = dense.value(0);
        QCOMPARE(plain.value(0), name);
        QVERIFY2(plain.value(2) == QLatin1String("dpr=1"), qPrintable(referenceShots.at(i)));
        QVERIFY2(dense.value(2) == QLatin1String("dpr=2"),
                 qPrintable("not drawn at twice the pixels on the 192-dpi screen: " + shots.at(i)));
        // The same window in logical pixels.
        QCOMPARE(dense.value(3), plain.value(3));

        const QImage densePicture(folder + '/' + name + QStringLiteral(".png"));
        const QImage plainPicture(reference.filePath(name + QStringLiteral(".png")));
        QCOMPARE(densePicture.size(), plainPicture.size() * 2);
        const QImage brought = densePicture.scaled(plainPicture.size(), Qt::IgnoreAspectRatio,
                                                   Qt::SmoothTransformation)
                                   .convertToFormat(QImage::Format_RGB32);
        const QImage plainRgb = plainPicture.convertToFormat(QImage::Format_RGB32);
        qint64 difference = 0;
        for (int y = 0; y < plainRgb.height(); ++y) {
            const QRgb* a = reinterpret_cast<const QRgb*>(brought.constScanLine(y));
            const QRgb* b = reinterpret_cast<const QRgb*>(plainRgb.constScanLine(y));
            for (int x = 0; x < plainRgb.width(); ++x)
                difference += qAbs(qRed(a[x]) - qRed(b[x])) + qAbs(qGreen(a[x]) - qGreen(b[x])) +
                              qAbs(qBlue(a[x]) - qBlue(b[x]));
        }
        const double mean = double(difference) / (3.0 * plainRgb.width() * plainRgb.height());
        QVERIFY2(mean < 6.0, qPrintable(QStringLiteral("%1 differs from the ordinary screen's by %2 "
                                                       "per channel on average")
                                            .arg(name)
                                            .arg(mean)));

        // Named items by name and occurrence; a hover mark that follows the pointer, or a
        // transition caught in a frame, may differ, so nine in ten must match.
        const auto keyed = [](const QStringList& layout) {
            QHash<QString, QString> items;
            QHash<QString, int> seen;
            for (const QString& line : layout) {
                const QString itemName = line.section(QLatin1Char(' '), 0, 0);
                items.insert(itemName + '#' + QString::number(seen[itemName]++),
                             line.section(QLatin1Char(' '), 1));
            }
            return items;
        };
        const QHash<QString, QString> denseItems =
            keyed(readLayout(folder + '/' + name + QStringLiteral(".layout")));
        const QHash<QString, QString> plainItems =
            keyed(readLayout(reference.filePath(name + QStringLiteral(".layout"))));
        QStringList differing;
        for (auto it = plainItems.cbegin(); it != plainItems.cend(); ++it) {
            const QStringList p = it.value().split(QLatin1Char(' '));
            const QStringList d = denseItems.value(it.key()).split(QLatin1Char(' '));
            bool near = p.size() == 4 && d.size() == 4;
            for (int c = 0; near && c < 4; ++c)
                near = qAbs(d.at(c).toInt() - p.at(c).toInt()) <= 3;
            if (!near)
                differing << it.key() + ' ' + it.value() + " -> " + denseItems.value(it.key());
        }
        for (auto it = denseItems.cbegin(); it != denseItems.cend(); ++it)
            if (!plainItems.contains(it.key()))
                differing << it.key() + " only on the dense screen";
        const int items = qMax(denseItems.size(), plainItems.size());
        QVERIFY2(differing.size() * 10 <= items,
                 qPrintable(QStringLiteral("%1: %2 of %3 named items lie elsewhere on the dense "
                                           "screen: %4")
                                .arg(name)
                                .arg(differing.size())
                                .arg(items)
                                .arg(differing.join(QStringLiteral("; ")))));
        largestDifference = qMax(largestDifference, mean);
    }
    qInfo("%d pictures at twice the pixels, the largest mean difference from the ordinary "
          "screen's %.2f per channel", int(shots.size()), largestDifference);
}

void TestGallery::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&english);
    writeGalleryIndex(galleryFolder(), allRoadNames());
}

int main(int argc, char** argv)
{
    if (argc >= 4 && qstrcmp(argv[1], driverArgument) == 0)
        return runGalleryStation(argc, argv);
    const std::unique_ptr<QGuiApplication> app = createTestGuiApplication(argc, argv);
    TestGallery test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gallery.moc"
