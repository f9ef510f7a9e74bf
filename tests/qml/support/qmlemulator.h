#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThread>
#include <QVariantList>

class Emulator;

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
    // The running unit's five stored trouble codes; fewer given are filled up with 0. False
    // without such a unit, for more than five codes or a code out of 0 to 255.
    Q_INVOKABLE bool setTroubleCodes(const QVariantList& codes);
    Q_INVOKABLE QVariantList troubleCodes() const;

signals:
    void pacingChanged();

private:
    QThread thread;
    // Lives on the emulator's thread: the receiver of every call, made before the emulator.
    QObject* anchor = nullptr;
    Emulator* emulator = nullptr; // made, used and deleted on the emulator's thread only
    QString port;
    bool ready = false;
    QByteArray preset;
};
