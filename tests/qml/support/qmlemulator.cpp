#include "qmlemulator.h"

#include "devicekinds.h"
#include "emulator.h"
#include "unitprofile.h"

namespace {

// The single Latin-1 character of a command letter, or 0.
quint8 letterOf(const QString& text)
{
    return text.size() == 1 && text.at(0).unicode() < 0x100 ? quint8(text.at(0).unicode()) : 0;
}

} // namespace

QmlEmulator::QmlEmulator(QObject* parent) : QObject(parent), emulator(new Emulator) {}

QmlEmulator::~QmlEmulator() = default;

bool QmlEmulator::isReady() const
{
    return emulator->isReady();
}

QString QmlEmulator::portName() const
{
    return emulator->portName();
}

bool QmlEmulator::pacing() const
{
    return emulator->pacing();
}

void QmlEmulator::setPacing(bool on)
{
    if (on == emulator->pacing())
        return;
    emulator->setPacing(on);
    emit pacingChanged();
}

void QmlEmulator::unplugAdapter()
{
    emulator->unplugAdapter();
}

bool QmlEmulator::plugAdapter()
{
    return emulator->replugAdapter();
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
    if (!programVersion.isEmpty())
        profile->programVersion = programVersion;
    emulator->plugUnit(*profile);
    return true;
}

void QmlEmulator::unplugUnit()
{
    emulator->unplugUnit();
}

bool QmlEmulator::replugUnit()
{
    return emulator->replugUnit();
}

bool QmlEmulator::hasUnit() const
{
    return emulator->unit() != nullptr;
}

bool QmlEmulator::addFault(const QString& letter, const QString& mode, int occurrence, int times,
                           int delayMs)
{
    const quint8 code = letterOf(letter);
    if (!code)
        return false;
    for (FailureMode::Value value : allFailureModes()) {
        if (mode == QLatin1String(failureModeName(value))) {
            FaultRule rule(code, value, occurrence, times);
            rule.delayMs = delayMs;
            emulator->faults().add(rule);
            return true;
        }
    }
    return false;
}

void QmlEmulator::clearFaults()
{
    emulator->faults().clear();
}

int QmlEmulator::requestCount(const QString& letter) const
{
    const quint8 code = letterOf(letter);
    return code ? emulator->log().requestCount(code) : 0;
}

QString QmlEmulator::requestLetters() const
{
    return QString::fromLatin1(emulator->log().requestLetters());
}

void QmlEmulator::clearLog()
{
    emulator->log().clear();
}
