#pragma once

#include "answer.h"
#include "firmwarestore.h"
#include "framecodec.h"
#include "sensormodel.h"
#include "unitprofile.h"

// A unit's firmware on the adapter's line: its program (identity, fast mode, sensors, the
// settings image with its trouble codes and restores) and its bootloader (firmware upload).
//
// The unit runs while the line is powered. Each power-up clears its fast mode, closes its image
// for writing and forgets an accepted PIN; it boots into its bootloader when the adapter's mode
// byte was 4 at that moment or when its program is missing, otherwise into its program. For
// bootMs after a power-up or a restart it answers nothing. Its state follows the line as it
// stood at the last request (the emulator brings it up to date after each one).
class UnitModel
{
public:
    static constexpr int bootMs = 20;
    static constexpr int imageSize = 328;

    explicit UnitModel(const UnitProfile& profile);

    // Plugged onto the line at this moment, with the adapter's mode byte as it stands.
    void plugIn(qint64 nowNs, quint8 adapterMode);
    // Whether the unit is powered and running on this line now (a power-up since the last
    // call is taken into account first).
    bool reachable(const LinePower& power, qint64 nowNs);
    // A relayed request; fastLink when both the adapter and the unit are in fast mode.
    Answer handle(const Frame& request, qint64 nowNs, bool fastLink);
    // The adapter's regional-lock command: byte 64 of the image becomes the value.
    Answer writeRegionalLock(quint8 value, bool fastLink);
    // The unit's working time for a request with this letter.
    int replyTimeMs(quint8 letter, bool fastLink) const;

    UnitProfile profile; // identity as it stands (an update may change version and edition)
    FirmwareStore firmware;

    bool inBootloader() const { return bootloader; }
    bool fastMode() const { return fast; }
    bool writable() const { return sessionOpen; }
    bool pinAccepted() const { return pinOk; }
    bool updatePending() const { return !profile.programValid; }

    const QByteArray& image() const { return eeprom; }
    void setImage(const QByteArray& image);
    quint8 byte(int address) const;
    void setByte(int address, quint8 value);
    // The image the factory and default restores go back to (the profile's image).
    const QByteArray& factoryImage() const { return factory; }
    // The five trouble-code bytes: 52 to 56 in the expert structure, 70 to 74 otherwise.
    int troubleCodeAddress() const;
    QByteArray troubleCodes() const;
    void setTroubleCodes(const QByteArray& codes);
    // A named field of the sensor reply (sensorlayout.h), raw; -1 for a name that the unit's
    // layout lacks.
    int sensor(const QString& name) const;
    // Changes the field in every sensor reply from now on; false for a name that the unit's
    // layout lacks or a value that does not fit the field. A station key ("adc_trig",
    // "digit_trig_1", "adc_temp", ... see sensorencoding.h) sets that reading instead; a
    // trigger key given while the trigger model is in use ends the model (its saturation flag
    // only sets the model's saturation).
    bool setSensor(const QString& name, int value);
    // The moving parts of the sensors (the trigger).
    SensorModel& sensors() { return sensorModel; }
    // The sensor reply as the unit would send it at nowNs, and one station key of it (-1 for a
    // key the family lacks).
    QByteArray sensorReplyAt(qint64 nowNs) { return sensorModel.reply(profile, eeprom, nowNs); }
    int reading(const QString& key, qint64 nowNs);

private:
    void powerUp(quint8 mode, qint64 atNs);
    Answer handleProgram(const Frame& request, qint64 nowNs, int ms);
    Answer handleBootloader(const Frame& request, qint64 nowNs, int ms);
    Answer answerPin(const QByteArray& payload, int ms);
    // Settings image commands (unitimage.cpp).
    Answer startWriting(const Frame& request, int ms);
    Answer readImage(const QByteArray& payload, int ms) const;
    Answer writeImage(const QByteArray& payload, int ms);
    Answer clearTroubleCodes(int ms);
    Answer restoreDefaults(const QByteArray& payload, int ms);
    Answer restoreFactory(int ms);
    // Firmware upload commands (unitupload.cpp).
    Answer startUpload(int ms);
    Answer storeBlock(const QByteArray& payload, int ms);
    void finishUpload(qint64 nowNs);

    QByteArray eeprom;
    SensorModel sensorModel;
    QByteArray factory;
    bool bootloader = false;
    bool fast = false;
    bool sessionOpen = false;
    bool pinOk = false;
    qint64 poweredSinceNs = -1; // the power-up the unit last went through
    qint64 runningFromNs = 0;   // the end of its last boot
    qint64 pluggedAtNs = 0;
    quint8 modeAtPlug = 2;
};
