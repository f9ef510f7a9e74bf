#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThread>
#include <QVariantList>

#include <functional>

class Emulator;
class SelectorModel;
class TriggerModel;

// The emulated Cordex adapter (and a unit on its line) as QML tests see it: the context
// object "emulator" of the test binaries that ask for one. The adapter is plugged in from the
// start with an empty line; the station finds it once its port scan runs.
//
// The emulator runs on a thread of its own, made with this object and ended with it, so that a
// test that holds up the GUI thread (building a heavy page) does not hold up the adapter's and
// the unit's replies. Every call waits for the emulator's thread to carry it out; the emulator
// never waits for the GUI thread.
//
//     emulator.plugUnit("orvik_v3", "expert"); emulator.unplugAdapter(); ...
//     emulator.addFault("3", "late_reply", 1, 1, 400)
//     tryVerify(function () { return emulator.requestCount("3") >= 1 }, 5000)
//
// The running unit can be looked at and changed while the station polls it:
//
//     emulator.presetImage(image)          // 328 bytes the next plugged units start with
//     emulator.unitImage(); emulator.setUnitByte(46, 12)
//     emulator.setSensor("temperature", 210)
//     emulator.setTroubleCodes([3, 17]); emulator.troubleCodes()
//
// Sensor names are the fields of the unit's sensor reply, raw as the unit sends them:
//   Orvik v2: temperature, selector_auto, selector_safe (16 bits), gear_switch (1 bit),
//     selector_position, trigger, trigger_1, trigger_2 (8 bits).
//   Orvik v3: temperature, selector, trigger (16 bits), gear_switch (1 bit),
//     selector_position (3 bits), trigger_1, trigger_2 (8 bits).
//   Orvik v2_drevo: temperature, selector, trigger (16 bits), gear (8 bits), gear_half_section,
//     gear_full_section, bolt_catch, trigger_1, trigger_2 (1 bit), selector_position (2 bits).
//   Pelvar v2 and v3: trigger, temperature, gear, battery (16 bits), v2 selector_auto and
//     selector_safe, v3 selector (16 bits), gear_switch, trigger_1, trigger_2 (1 bit),
//     selector_position (2 bits).
// The top bit of a 16-bit analogue channel (selector, trigger) flags it as overexposed.
// setSensor also takes the station's keys ("adc_trig", "adc_trig_overexposed", "digit_trig",
// "digit_trig_1", "digit_trig_2", "adc_temp", "adc_sel", ...) with the reading the station is
// to decode; sensorReading(key) is what it decodes from the unit's next reply.
//
// The trigger moves as a user moves it (tools/emulator/triggermodel.h): positions from 0
// (released) to 1 (fully pulled), mapped onto the unit's stored release and press readings
// (or the sensor's own travel when those are not calibrated, or the travel a test sets), the
// stage flags following the stored thresholds, the Orvik v2's zones with covered ones:
//
//     emulator.setTrigger(1)                                  // pulled, held
//     emulator.moveTrigger([[1, 200], [1, 300], [0, 200]])    // pull, hold, release
//     emulator.moveTrigger([[1, 250], [0, 250]], true)        // over and over
//     emulator.setTriggerTravel(700, 200); emulator.setTriggerNoise(2)
//     emulator.setTriggerSaturated(true); emulator.setCoveredZones(2)
class QmlEmulator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString portName READ portName CONSTANT)
    Q_PROPERTY(bool pacing READ pacing WRITE setPacing NOTIFY pacingChanged)
public:
    explicit QmlEmulator(QObject* parent = nullptr);
    // Ends the emulator on its thread: only after the station has let go of the port.
    ~QmlEmulator() override;

    bool isReady() const { return ready; }
    QString portName() const { return port; }
    bool pacing() const;
    void setPacing(bool on);

    // Pulls the adapter out (the station's port fails) and plugs it in again.
    Q_INVOKABLE void unplugAdapter();
    Q_INVOKABLE bool plugAdapter();
    // A unit of a device type ("orvik_v3", "pelvar_v2", "kestro", "wavlet", ...) with an
    // edition ("basic", "advanced" or "expert") onto the line, running its family's usual
    // program or the given program version ("2.9-01", "9.9-01", ...), with its family's
    // settings image or the preset one; false for an unknown type.
    Q_INVOKABLE bool plugUnit(const QString& deviceType, const QString& edition = "expert",
                              const QString& programVersion = QString());
    Q_INVOKABLE void unplugUnit();
    // The running unit's bootloader takes this image (Base64) as a shipped one: an upload of it
    // runs and then reports the version; false without a unit or for an empty image.
    Q_INVOKABLE bool offerFirmware(const QString& imageBase64, const QString& version);
    Q_INVOKABLE bool replugUnit();
    Q_INVOKABLE bool hasUnit() const;
    // A fault for requests with this command letter (one character): the mode by its name
    // ("silence", "late_reply", "refusal", ...), from the occurrence-th next request on, for
    // `times` requests in a row (-1: all); delayMs as the fault plan takes it. False for an
    // unknown mode or letter.
    Q_INVOKABLE bool addFault(const QString& letter, const QString& mode, int occurrence = 1,
                              int times = 1, int delayMs = -1);
    Q_INVOKABLE void clearFaults();
    // Requests with this command letter seen so far, and all request letters in order.
    Q_INVOKABLE int requestCount(const QString& letter) const;
    Q_INVOKABLE QString requestLetters() const;
    Q_INVOKABLE void clearLog();

    // The settings image (328 numbers 0 to 255) that every unit with an image plugged from now
    // on starts with in place of its family's; its restores still go back to the family's
    // image. An empty list goes back to the family's image; any other length or a number out of
    // range is refused (false) and changes nothing.
    Q_INVOKABLE bool presetImage(const QVariantList& bytes);
    // The running unit's settings image as 328 numbers; empty without a unit or for a unit
    // without an image.
    Q_INVOKABLE QVariantList unitImage() const;
    // One byte of it; -1 without such a unit or outside the image.
    Q_INVOKABLE int unitByte(int address) const;
    // Changes one byte as if the unit had stored it; false without such a unit, outside the
    // image or for a value out of 0 to 255.
    Q_INVOKABLE bool setUnitByte(int address, int value);
    // Changes a sensor of the running unit (names above) in its replies from now on; false
    // without a unit, for a name its reply lacks, or for a value that is not a whole number
    // that fits the field.
    Q_INVOKABLE bool setSensor(const QString& name, double value);
    // A station key of the unit's next sensor reply; -1 without a unit or for a key it lacks.
    Q_INVOKABLE int sensorReading(const QString& key) const;
    // The trigger at a position (0 released .. 1 pulled), held there.
    Q_INVOKABLE bool setTrigger(double position);
    // The trigger moved from where it stands through steps [position, ms], each reached
    // linearly in its time; with loop the steps repeat. False without a unit or for a step that
    // is not [number, number].
    Q_INVOKABLE bool moveTrigger(const QVariantList& steps, bool loop = false);
    // Where the trigger stands now, and whether it is still moving.
    Q_INVOKABLE double triggerPosition() const;
    Q_INVOKABLE bool triggerMoving() const;
    // The sensor's travel in station counts; a negative release goes back to the unit's own.
    Q_INVOKABLE bool setTriggerTravel(int releaseReading, int pressReading);
    Q_INVOKABLE bool setTriggerNoise(int counts);
    Q_INVOKABLE bool setTriggerSaturated(bool on);
    // The Orvik v2's zones that read as reached with the trigger at rest (0 to 5).
    Q_INVOKABLE bool setCoveredZones(int zones);
    // The fire selector (tools/emulator/selectormodel.h) in position 1, 2 or 3, its single
    // sensor's readings in the three positions (an empty list: the stored calibration's or the
    // sensor's own), the two-sensor units' readings in one position, the Orvik v2's
    // temperature reading, and saturation. False without a unit or for values out of range.
    Q_INVOKABLE bool setSelector(int position);
    Q_INVOKABLE bool setSelectorReadings(const QVariantList& readings);
    Q_INVOKABLE bool setSelectorSensors(int position, int safeReading, int autoReading);
    Q_INVOKABLE bool setSelectorTemperature(int reading);
    Q_INVOKABLE bool setSelectorSaturated(bool on);
    // The adapter's edition ("basic" or "advanced") from its next start (plugAdapter or the
    // station's restart of it); false for another name.
    Q_INVOKABLE bool setAdapterEdition(const QString& edition);
    // A copy of `image` (328 numbers) with settings [name, value, profile] stored as the
    // running unit's firmware stores them (its layout; a setting without a place there is left
    // out, as the station writes nothing for it); empty without such a unit, for an image of
    // another size or an entry that is not [name, value, profile].
    Q_INVOKABLE QVariantList imageWith(const QVariantList& image, const QVariantList& settings) const;
    // A setting of the running unit's image as its firmware reads it; -1 without such a unit.
    Q_INVOKABLE int unitSetting(int name, int profile = 0) const;
    // The running unit's five stored trouble codes; fewer given are filled up with 0. False
    // without such a unit, for more than five codes or a code out of 0 to 255.
    Q_INVOKABLE bool setTroubleCodes(const QVariantList& codes);
    Q_INVOKABLE QVariantList troubleCodes() const;

signals:
    void pacingChanged();

private:
    // Runs the change on the running unit's trigger with the emulator's clock; false without a
    // unit.
    bool withTrigger(const std::function<void(TriggerModel&, qint64)>& change);
    bool withSelector(const std::function<bool(SelectorModel&)>& change);

    QThread thread;
    // Lives on the emulator's thread: the receiver of every call, made before the emulator.
    QObject* anchor = nullptr;
    Emulator* emulator = nullptr; // made, used and deleted on the emulator's thread only
    QString port;
    bool ready = false;
    QByteArray preset;
};
