/*
 * Runs an emulator on a worker thread and carries a QML test's calls over to it. What can be
 * checked without the unit is checked on the caller's thread; then runOn() posts a lambda to the
 * anchor object and blocks until it has run. Because the caller waits, the lambdas may capture
 * locals by reference and return results through them. The unit is looked up inside the lambda,
 * and its pointer never leaves it; without a unit the result keeps the default it was given
 * beforehand.
 */
#include "qmlemulator.h"

#include "devicekinds.h"
#include "emulator.h"
#include "imagesettings.h"
#include "unitprofile.h"

#include <cmath>
#include <functional>
#include <optional>

namespace {

// The single Latin-1 character of a command letter, or 0.
quint8 letterOf(const QString& text)
{
    // "3" gives 0x33, while an empty text, "33" or a character beyond Latin-1 gives 0. Callers
    // take 0 as "no letter", so a NUL character cannot be used as one.
    return text.size() == 1 && text.at(0).unicode() < 0x100 ? quint8(text.at(0).unicode()) : 0;
}

// Runs the function on the receiver's thread and waits for it to have run.
template <typename Function> void runOn(QObject* receiver, Function function)
{
    // A blocking call to the thread it is made on would wait for itself forever. A function passed
    // here must therefore not call a method of QmlEmulator that uses runOn() again, and the
    // thread's event loop must be running.
    QMetaObject::invokeMethod(receiver, function, Qt::BlockingQueuedConnection);
}

// The numbers of a list as bytes, if every one is a whole number from 0 to 255.
std::optional<QByteArray> bytesOf(const QVariantList& list)
{
    QByteArray bytes;
    for (const QVariant& entry : list) {
        bool number = false;
        const double value = entry.toDouble(&number);
        // QML numbers may arrive as integers or doubles, so both are read as double: 3.0 passes,
        // 3.5 and NaN fail the comparison with their floor. One bad entry rejects the whole list.
        if (!number || value < 0 || value > 255 || value != std::floor(value))
            return std::nullopt;
        bytes.append(char(int(value)));
    }
    return bytes;
}

QVariantList listOf(const QByteArray& bytes)
{
    QVariantList list;
    // Where char is signed, the byte 0xC8 would come out as -56; going through quint8 gives 200.
    for (char byte : bytes)
        list.append(int(quint8(byte)));
    return list;
}

// The unit on the line when it holds a settings image.
UnitModel* unitWithImage(const Emulator& emulator)
{
    // To be called on the emulator's thread, with the result used within the same runOn() call.
    UnitModel* unit = emulator.unit();
    return unit && unit->profile.hasSettingsImage() ? unit : nullptr;
}

} // namespace

// The anchor is made without a parent because Qt does not move an object that has one to another
// thread.
QmlEmulator::QmlEmulator(QObject* parent) : QObject(parent), anchor(new QObject)
{
    thread.setObjectName(QStringLiteral("emulator"));
    anchor->moveToThread(&thread);
    // Deferred deletions are still carried out when a thread finishes, so the anchor is deleted on
    // its own thread, after the emulator that the destructor deletes first.
    connect(&thread, &QThread::finished, anchor, &QObject::deleteLater);
    thread.start();
    // The constructor waits here, so the port name and the ready flag are set before anyone can
    // ask for them. Nothing writes them later, which is why their getters need no trip to the
    // thread.
    runOn(anchor, [this] {
        emulator = new Emulator;
        port = emulator->portName();
        ready = emulator->isReady();
    });
}

QmlEmulator::~QmlEmulator()
{
    // The emulator has to go while the event loop still runs: after quit() nothing would carry out
    // the posted function. The wait() that follows matters as well, since a QThread must not be
    // destroyed while it is running.
    runOn(anchor, [this] {
        delete emulator;
        emulator = nullptr;
    });
    thread.quit();
    thread.wait();
}

bool QmlEmulator::pacing() const
{
    bool on = false;
    runOn(anchor, [&] { on = emulator->pacing(); });
    return on;
}

void QmlEmulator::setPacing(bool on)
{
    // Setting the value it already has emits no signal, so a QML binding on pacing is not
    // triggered for nothing.
    if (on == pacing())
        return;
    runOn(anchor, [&] { emulator->setPacing(on); });
    emit pacingChanged();
}

void QmlEmulator::unplugAdapter()
{
    runOn(anchor, [this] { emulator->unplugAdapter(); });
}

bool QmlEmulator::plugAdapter()
{
    bool plugged = false;
    runOn(anchor, [&] { plugged = emulator->replugAdapter(); });
    return plugged;
}

bool QmlEmulator::plugUnit(const QString& deviceType, const QString& edition,
                           const QString& programVersion)
{
    const int editionValue = UnitProfile::editionFromText(edition);
    if (editionValue < 0)
        return false;
    auto profile = UnitProfile::forDeviceType(deviceType, editionValue);
    if (!profile)
        return false;
    // The version goes into the profile before the unit is made from it; an empty one keeps the
    // family's program.
    if (!programVersion.isEmpty())
        profile->programVersion = programVersion;
    runOn(anchor, [&] {
        UnitModel* unit = emulator->plugUnit(*profile);
        // In place of the image it started with, not of its factory image.
        if (!preset.isEmpty() && profile->hasSettingsImage())
            unit->setImage(preset);
    });
    return true;
}

bool QmlEmulator::offerFirmware(const QString& imageBase64, const QString& version)
{
    const QByteArray image = QByteArray::fromBase64(imageBase64.toLatin1());
    // Only an image that decodes to nothing is refused here; its content is not checked.
    if (image.isEmpty())
        return false;
    bool offered = false;
    runOn(anchor, [&] {
        if (UnitModel* unit = emulator->unit()) {
            unit->firmware.offer({image, version, -1});
            offered = true;
        }
    });
    return offered;
}

void QmlEmulator::unplugUnit()
{
    runOn(anchor, [this] { emulator->unplugUnit(); });
}

bool QmlEmulator::replugUnit()
{
    bool plugged = false;
    runOn(anchor, [&] { plugged = emulator->replugUnit(); });
    return plugged;
}

bool QmlEmulator::hasUnit() const
{
    bool present = false;
    runOn(anchor, [&] { present = emulator->unit() != nullptr; });
    return present;
}

bool QmlEmulator::addFault(const QString& letter, const QString& mode, int occurrence, int times,
                           int delayMs)
{
    const quint8 code = letterOf(letter);
    if (!code)
        return false;
    for (FailureMode::Value value : allFailureModes()) {
        if (mode == QLatin1String(failureModeName(value))) {
            // The rule is completed, delay included, before it is handed over, since it can apply
            // to the very next request.
            FaultRule rule(code, value, occurrence, times);
            rule.delayMs = delayMs;
            runOn(anchor, [&] { emulator->faults().add(rule); });
            return true;
        }
    }
    return false;
}

void QmlEmulator::clearFaults()
{
    runOn(anchor, [this] { emulator->faults().clear(); });
}

int QmlEmulator::requestCount(const QString& letter) const
{
    const quint8 code = letterOf(letter);
    if (!code)
        return 0;
    int count = 0;
    runOn(anchor, [&] { count = emulator->log().requestCount(code); });
    return count;
}

QString QmlEmulator::requestLetters() const
{
    QByteArray letters;
    runOn(anchor, [&] { letters = emulator->log().requestLetters(); });
    return QString::fromLatin1(letters);
}

void QmlEmulator::clearLog()
{
    runOn(anchor, [this] { emulator->log().clear(); });
}

bool QmlEmulator::presetImage(const QVariantList& bytes)
{
    const auto image = bytesOf(bytes);
    // An empty list passes and clears the preset, as plugUnit() applies only a preset that is not
    // empty.
    if (!image || (!image->isEmpty() && image->size() != UnitModel::imageSize))
        return false;
    // A unit already plugged in keeps its image. The preset needs no lock: plugUnit() reads it on
    // the emulator's thread while the calling thread waits.
    preset = *image;
    return true;
}

QVariantList QmlEmulator::unitImage() const
{
    QByteArray image;
    runOn(anchor, [&] {
        if (const UnitModel* unit = unitWithImage(*emulator))
            image = unit->image();
    });
    return listOf(image);
}

int QmlEmulator::unitByte(int address) const
{
    if (address < 0 || address >= UnitModel::imageSize)
        return -1;
    // -1 lies outside 0 to 255, so "no image" cannot be taken for a stored byte.
    int value = -1;
    runOn(anchor, [&] {
        if (const UnitModel* unit = unitWithImage(*emulator))
            value = unit->byte(address);
    });
    return value;
}

bool QmlEmulator::setUnitByte(int address, int value)
{
    if (address < 0 || address >= UnitModel::imageSize || value < 0 || value > 255)
        return false;
    bool stored = false;
    runOn(anchor, [&] {
        if (UnitModel* unit = unitWithImage(*emulator)) {
            unit->setByte(address, quint8(value));
            stored = true;
        }
    });
    return stored;
}

bool QmlEmulator::setSensor(const QString& name, double value)
{
    // This only keeps the value within 16 bits: 70000 and 2.5 stop here. Whether the name exists
    // and a narrower field can hold the value is decided by the unit, whose answer is returned.
    if (value != std::floor(value) || value < 0 || value > 0xFFFF)
        return false;
    bool changed = false;
    runOn(anchor, [&] {
        if (UnitModel* unit = emulator->unit())
            changed = unit->setSensor(name, int(value));
    });
    return changed;
}

bool QmlEmulator::setTroubleCodes(const QVariantList& codes)
{
    const auto bytes = bytesOf(codes);
    if (!bytes || bytes->size() > 5)
        return false;
    bool stored = false;
    runOn(anchor, [&] {
        if (UnitModel* unit = unitWithImage(*emulator)) {
            unit->setTroubleCodes(*bytes);
            stored = true;
        }
    });
    return stored;
}

QVariantList QmlEmulator::troubleCodes() const
{
    QByteArray codes;
    runOn(anchor, [&] {
        if (const UnitModel* unit = unitWithImage(*emulator))
            codes = unit->troubleCodes();
    });
    return listOf(codes);
}

int QmlEmulator::sensorReading(const QString& key) const
{
    int value = -1;
    runOn(anchor, [&] {
        // The clock is read on the emulator's thread together with the reading, so a moving
        // trigger is evaluated for the moment of the call.
        if (UnitModel* unit = emulator->unit())
            value = unit->reading(key, emulator->elapsedNs());
    });
    return value;
}

// True says that there was a unit to change, not that the trigger model accepted the value.
// withSelector() differs: it returns the result of the change itself.
bool QmlEmulator::withTrigger(const std::function<void(TriggerModel&, qint64)>& change)
{
    bool done = false;
    runOn(anchor, [&] {
        if (UnitModel* unit = emulator->unit()) {
            change(unit->sensors().trigger, emulator->elapsedNs());
            done = true;
        }
    });
    return done;
}

bool QmlEmulator::setTrigger(double position)
{
    return withTrigger([&](TriggerModel& trigger, qint64) { trigger.setPosition(position); });
}

bool QmlEmulator::moveTrigger(const QVariantList& steps, bool loop)
{
    QList<TriggerModel::Step> list;
    // All steps are read before the trigger is touched, so a bad one, as in [[1, 200], [0]],
    // leaves its present movement alone. Times are cut to whole milliseconds: 250.9 becomes 250.
    for (const QVariant& entry : steps) {
        const QVariantList pair = entry.toList();
        bool positionOk = false;
        bool msOk = false;
        if (pair.size() != 2)
            return false;
        TriggerModel::Step step;
        step.position = pair.at(0).toDouble(&positionOk);
        step.ms = int(pair.at(1).toDouble(&msOk));
        if (!positionOk || !msOk)
            return false;
        list << step;
    }
    return withTrigger([&](TriggerModel& trigger, qint64 nowNs) { trigger.move(list, loop, nowNs); });
}

double QmlEmulator::triggerPosition() const
{
    double position = 0;
    runOn(anchor, [&] {
        if (UnitModel* unit = emulator->unit())
            position = unit->sensors().trigger.position(emulator->elapsedNs());
    });
    return position;
}

bool QmlEmulator::triggerMoving() const
{
    bool moving = false;
    runOn(anchor, [&] {
        if (UnitModel* unit = emulator->unit())
            moving = unit->sensors().trigger.moving(emulator->elapsedNs());
    });
    return moving;
}

bool QmlEmulator::setTriggerTravel(int releaseReading, int pressReading)
{
    return withTrigger([&](TriggerModel& trigger, qint64) {
        trigger.setTravel(releaseReading, pressReading);
    });
}

bool QmlEmulator::setTriggerNoise(int counts)
{
    return withTrigger([&](TriggerModel& trigger, qint64) { trigger.setNoise(counts); });
}

bool QmlEmulator::setTriggerSaturated(bool on)
{
    return withTrigger([&](TriggerModel& trigger, qint64) { trigger.setSaturated(on); });
}

bool QmlEmulator::setCoveredZones(int zones)
{
    return withTrigger([&](TriggerModel& trigger, qint64) { trigger.setCoveredZones(zones); });
}

QVariantList QmlEmulator::imageWith(const QVariantList& image, const QVariantList& settings) const
{
    auto bytes = bytesOf(image);
    if (!bytes || bytes->size() != UnitModel::imageSize)
        return {};
    bool stored = false;
    runOn(anchor, [&] {
        // The unit is needed for its profile alone, which gives the layout. The settings go into
        // the local copy, and the unit's own image stays as it is.
        const UnitModel* unit = unitWithImage(*emulator);
        if (!unit)
            return;
        stored = true;
        for (const QVariant& entry : settings) {
            const QVariantList setting = entry.toList();
            // value() yields an invalid QVariant for a missing part, which reads as 0, so an empty
            // entry can be read before its size is checked. For the same reason [name, value] is
            // accepted and means profile 0.
            const int name = setting.value(0).toInt();
            if (setting.size() < 2 || name < 0 || name >= SettingsList::count) {
                // Entries before the bad one are already in the copy; clearing the flag makes the
                // method return an empty list instead of a half-changed image.
                stored = false;
                return;
            }
            storeSetting(unit->profile, *bytes, SettingsList::Name(name), setting.at(1).toInt(),
                         setting.value(2).toInt());
        }
    });
    return stored ? listOf(*bytes) : QVariantList();
}

int QmlEmulator::unitSetting(int name, int profile) const
{
    if (name < 0 || name >= SettingsList::count)
        return -1;
    int value = -1;
    runOn(anchor, [&] {
        if (const UnitModel* unit = unitWithImage(*emulator))
            value = storedSetting(unit->profile, unit->image(), SettingsList::Name(name), profile);
    });
    return value;
}

// False has two causes that the caller cannot tell apart: there is no unit, or the selector
// refused the change.
bool QmlEmulator::withSelector(const std::function<bool(SelectorModel&)>& change)
{
    bool done = false;
    runOn(anchor, [&] {
        if (UnitModel* unit = emulator->unit())
            done = change(unit->sensors().selector);
    });
    return done;
}

bool QmlEmulator::setSelector(int position)
{
    return withSelector([&](SelectorModel& selector) { return selector.setPosition(position); });
}

bool QmlEmulator::setSelectorReadings(const QVariantList& readings)
{
    QList<int> list;
    for (const QVariant& entry : readings) {
        bool number = false;
        const double value = entry.toDouble(&number);
        // The division is done in integers, so the upper bound is 6553, the largest number whose
        // fivefold still fits in 15 bits: 6553 passes and 6554 is refused.
        if (!number || value != std::floor(value) || value < 0 || value > 0x7FFF / 5)
            return false;
        list << int(value);
    }
    return withSelector([&](SelectorModel& selector) { return selector.setReadings(list); });
}

bool QmlEmulator::setSelectorSensors(int position, int safeReading, int autoReading)
{
    return withSelector([&](SelectorModel& selector) {
        return selector.setTwoSensorReadings(position, safeReading, autoReading);
    });
}

bool QmlEmulator::setSelectorTemperature(int reading)
{
    return withSelector([&](SelectorModel& selector) {
        selector.setTemperature(reading);
        // The setter's outcome is not used, so the lambda supplies the true; false then means just
        // that there is no unit.
        return true;
    });
}

bool QmlEmulator::setSelectorSaturated(bool on)
{
    return withSelector([&](SelectorModel& selector) {
        selector.setSaturated(on);
        return true;
    });
}

bool QmlEmulator::setAdapterEdition(const QString& edition)
{
    if (edition != QLatin1String("basic") && edition != QLatin1String("advanced"))
        return false;
    runOn(anchor, [&] {
        // The name was checked above, so whatever is not "basic" is "advanced" here. This changes
        // the adapter and works without a unit on the line.
        emulator->adapter().identity.editionSuffix = edition == QLatin1String("basic") ? 0 : 'a';
    });
    return true;
}
