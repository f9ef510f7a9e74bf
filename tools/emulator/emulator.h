#pragma once

#include "adaptermodel.h"
#include "faultplan.h"
#include "framelog.h"
#include "serialline.h"
#include "unitmodel.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>

#include <memory>

// Plays the Cordex adapter and the unit on its line, on a pseudo-terminal that the station
// opens as the adapter's serial port. Request frames are routed by letter as the adapter
// relays them: its own letters it answers itself, the unit's letters reach the unit while the
// adapter's program runs and the line is powered; nothing answers a unit letter without a
// unit. Faults are injected per letter and occurrence from the fault plan; every frame goes
// into the log with its times. It lives on the thread that creates it and is used from there.
//
//     Emulator emulator;
//     emulator.plugUnit(UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert));
//     qputenv("VELDA_ADAPTER_PORTS", emulator.portName().toLocal8Bit());
//     emulator.faults().add(FaultRule('A', FailureMode::Silence, 3)); // the third 'A' from now
//     ... emulator.unplugUnit(); emulator.replugUnit(); emulator.unplugAdapter(); ...
//     QVERIFY(waitFor([&] { return emulator.log().requestCount('A') >= 5; }, 3000));
class Emulator : public QObject
{
    Q_OBJECT
public:
    // The adapter plugged in, with no unit on its line.
    explicit Emulator(QObject* parent = nullptr);
    ~Emulator() override;

    bool isReady() const { return line.isPlugged(); }
    // The port to name in the adapter-port environment variable; it keeps its name across
    // unplug and replug of the adapter.
    QString portName() const { return line.portName(); }
    // A shell line that sets the adapter-port environment variable to portName().
    QString exportLine() const;
    // Paces both directions as a 57600-baud line (on by default); off for fast tests.
    void setPacing(bool on) { line.setPacing(on); }
    bool pacing() const { return line.pacing(); }
    // The emulator's clock, which the log's times are on.
    qint64 elapsedNs() const { return clock.nsecsElapsed(); }
    double elapsedMs() const { return elapsedNs() / 1e6; }

    AdapterModel& adapter() { return cordex; }
    // The unit on the line, or null.
    UnitModel* unit() const { return current.get(); }
    // Plugs a new unit onto the line in place of any other (a swap); returns it.
    UnitModel* plugUnit(const UnitProfile& profile);
    // Pulls the unit off the line; replugUnit puts the same unit back, as it was.
    void unplugUnit();
    bool replugUnit();
    // Pulls the adapter out (the station's port fails) and plugs it in again (it starts anew
    // with the same unit on its line).
    void unplugAdapter();
    bool replugAdapter();

    FaultPlan& faults() { return plan; }
    FrameLog& log() { return frames; }

signals:
    void frameLogged(const FrameLogEntry& entry);

private:
    void onBytesArrived(const QByteArray& bytes, qint64 startNs, qint64 endNs);
    void onTransmitted(int id, qint64 startNs, qint64 endNs);
    void onRequest(const Frame& request, qint64 startNs, qint64 endNs);
    Addressee addresseeOf(quint8 letter, qint64 nowNs);
    bool fastLink() const;
    Answer execute(const Frame& request, Addressee addressee, qint64 nowNs);
    Answer refuse(const Frame& request, Addressee addressee) const;
    void sendReply(const Frame& request, const Answer& answer, Addressee addressee,
                   const std::optional<FaultRule>& fault, qint64 requestEndNs);
    void record(const FrameLogEntry& entry);

    QElapsedTimer clock;
    SerialLine line;
    FrameCodec::RequestReader reader;
    AdapterModel cordex;
    std::unique_ptr<UnitModel> current;
    std::unique_ptr<UnitModel> unplugged;
    FaultPlan plan;
    FrameLog frames;
    QHash<int, FrameLogEntry> repliesOnTheLine;
};
