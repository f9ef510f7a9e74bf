/*
 * Plays the unit at the far end of the line: it follows the line's power, boots, and answers
 * request frames with a payload and a delay. reachable() notices a new power-up and resets the
 * session state, so it has to run before handle() for a request to meet the right state. handle()
 * answers the letters common to both modes itself and passes the rest to the bootloader or the
 * program. Sensor values live in the profile's fixed reply and in the sensor model, and
 * setSensor() keeps the two from contradicting each other.
 */
#include "unitmodel.h"

#include "devicekinds.h"
#include "sensorencoding.h"
#include "sensorlayout.h"

namespace {
constexpr qint64 nsPerMs = 1000000;

std::optional<SensorField> sensorField(const UnitProfile& profile, const QString& name)
{
    for (const SensorField& field : sensorLayout(profile.kind, profile.variant)) {
        if (field.name == name)
            return field;
    }
    return std::nullopt;
}
} // namespace

UnitModel::UnitModel(const UnitProfile& profile) : profile(profile)
{
    setImage(profile.image);
    // Copied from eeprom after setImage(), not from the profile, so that the factory image has the
    // full size the restore commands cut their ranges from.
    factory = eeprom;
}

void UnitModel::plugIn(qint64 nowNs, quint8 adapterMode)
{
    pluggedAtNs = nowNs;
    modeAtPlug = adapterMode;
    // Forgets the last power-up, so that the next reachable() call on a live line boots the unit
    // again.
    poweredSinceNs = -1;
}

void UnitModel::powerUp(quint8 mode, qint64 atNs)
{
    poweredSinceNs = atNs;
    runningFromNs = atNs + qint64(bootMs) * nsPerMs;
    fast = sessionOpen = pinOk = false;
    // Decided once per power-up: a later change of the line's mode has no effect until the unit
    // boots again.
    bootloader = mode == 4 || !profile.programValid;
}

bool UnitModel::reachable(const LinePower& power, qint64 nowNs)
{
    // Nothing is reset while the power is off; the later start time of the next power-on is what
    // triggers the reboot.
    if (!power.on)
        return false;
    // Plugged onto a line that was already on: the unit powers up as it is plugged in.
    const bool pluggedLater = pluggedAtNs > power.sinceNs;
    // The unit's power starts at the later of the two events. On a line live since 100, plugging
    // in at 500 boots it at 500 with the mode noted then; switching the line on again at 900 boots
    // it with the line's mode.
    const qint64 since = pluggedLater ? pluggedAtNs : power.sinceNs;
    // The start time serves as the identity of a power-up, so repeated calls within the same one
    // do not reboot the unit.
    if (since != poweredSinceNs)
        powerUp(pluggedLater ? modeAtPlug : power.modeAtPowerOn, since);
    return nowNs >= runningFromNs;
}

int UnitModel::replyTimeMs(quint8 letter, bool fastLink) const
{
    // A time given in the profile replaces the built-in one whatever the link speed or mode.
    if (profile.replyTimeMs.contains(letter))
        return profile.replyTimeMs.value(letter);
    const int base = fastLink ? 3 : 6;
    switch (letter) {
    case 'r':
    case 'I':
    case 'U':
        return base + 2;
    case 'w':
        return base + 5;
    case 'C':
        return 20;
    case 'd':
        return 40;
    case 'D':
        // The letter has a different cost in each mode: 6 or 12 ms in the bootloader by link
        // speed, 80 ms in the program.
        return bootloader ? base * 2 : 80;
    case 'F':
        return 150;
    case 'c':
    case 0xB0:
        return 10;
    default:
        return base;
    }
}

Answer UnitModel::handle(const Frame& request, qint64 nowNs, bool fastLink)
{
    const int ms = replyTimeMs(request.letter, fastLink);
    switch (request.letter) {
    case 'V':
        return Answer::with(profile.versionText(bootloader), ms);
    case 'G':
        return Answer::with(profile.serial.toUtf8(), ms);
    case 'P':
        return Answer::with(profile.pcb.toUtf8(), ms);
    case 'T':
        // The answer reports the mode actually taken, so a request for fast mode on a unit without
        // it is answered with 0. An empty payload or a zero byte switches back to normal.
        fast =
            !request.payload.isEmpty() && request.payload.at(0) != 0 && profile.fastModeSupported;
        return Answer::with(QByteArray(1, char(fast ? 1 : 0)), ms);
    case 0xB0:
        return answerPin(request.payload, ms);
    default:
        break;
    }
    return bootloader ? handleBootloader(request, nowNs, ms) : handleProgram(request, nowNs, ms);
}

Answer UnitModel::answerPin(const QByteArray& payload, int ms)
{
    if (profile.kind != MosfetKind::Wavlet)
        return Answer::silent();
    // Only the first six bytes are compared, and a shorter payload fails. Each attempt overwrites
    // the earlier result, so a wrong one withdraws a former success.
    pinOk = payload.left(6) == profile.pin.toUtf8().left(6) && payload.size() >= 6;
    return Answer::with(pinOk ? QByteArrayLiteral("OK") : QByteArrayLiteral("ER"), ms);
}

Answer UnitModel::handleProgram(const Frame& request, qint64 nowNs, int ms)
{
    // Answered ahead of the image check, so units without a settings image reply to it too.
    if (request.letter == 'Y')
        return Answer::with(QByteArray(1, '\0'), ms);
    if (!profile.hasSettingsImage())
        return Answer::silent();
    switch (request.letter) {
    case 'A':
        return Answer::with(sensorReplyAt(nowNs), ms);
    case 'I':
    case 'U':
        return startWriting(request, ms);
    case 'r':
        return readImage(request.payload, ms);
    case 'w':
        return writeImage(request.payload, ms);
    case 'C':
        return clearTroubleCodes(ms);
    case 'd':
        return restoreDefaults(request.payload, ms);
    case 'D':
        return restoreFactory(ms);
    default:
        return Answer::silent();
    }
}

Answer UnitModel::writeRegionalLock(quint8 value, bool fastLink)
{
    if (!profile.hasSettingsImage())
        return Answer::silent();
    setByte(64, value);
    // Uses the delay of an ordinary image write: 8 ms on a fast link and 11 ms otherwise, unless
    // the profile sets its own.
    return Answer::with(QByteArrayLiteral("OK"), replyTimeMs('w', fastLink));
}

int UnitModel::sensor(const QString& name) const
{
    const auto field = sensorField(profile, name);
    // The result -1 stands both for an unknown name and for a reply too short to hold the field.
    return field ? field->read(profile.sensorReply) : -1;
}

bool UnitModel::setSensor(const QString& name, int value)
{
    // Layout names come first and change the raw field of the fixed reply; only names the layout
    // lacks are tried as station keys.
    if (const auto field = sensorField(profile, name))
        return field->write(profile.sensorReply, value);
    if (!SensorEncoding::hasKey(profile.kind, profile.variant, name))
        return false;
    TriggerModel& trigger = sensorModel.trigger;
    // While the model is in use it overwrites this key in each reply, so the flag has to be set in
    // the model; in the fixed reply it would not show.
    if (trigger.inUse() && name == QLatin1String("adc_trig_overexposed")) {
        if (value != 0 && value != 1)
            return false;
        trigger.setSaturated(value == 1);
        return true;
    }
    if (!SensorEncoding::write(profile.kind, profile.variant, profile.sensorReply, name, value))
        return false;
    // A trigger key set by hand ends the model's hold on all trigger keys, or the next reply would
    // cover the value. This comes after the write, so a refused value leaves the model running.
    if (SensorModel::isTriggerKey(name))
        trigger.release();
    return true;
}

int UnitModel::reading(const QString& key, qint64 nowNs)
{
    // Decodes the reply that an 'A' request would get at that time, whereas sensor() looks at the
    // fixed reply.
    return SensorEncoding::read(profile.kind, profile.variant, sensorReplyAt(nowNs), key);
}
