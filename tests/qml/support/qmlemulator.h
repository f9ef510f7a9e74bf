#pragma once

#include <QObject>
#include <QString>

#include <memory>

class Emulator;

// The emulated Cordex adapter (and a unit on its line) as QML tests see it: the context
// object "emulator" of the test binaries that ask for one. The adapter is plugged in from the
// start with an empty line; the station finds it once its port scan runs.
//
//     emulator.plugUnit("orvik_v3", "expert"); emulator.unplugAdapter(); ...
//     emulator.addFault("3", "late_reply", 1, 1, 400)
//     tryVerify(function () { return emulator.requestCount("3") >= 1 }, 5000)
class QmlEmulator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString portName READ portName CONSTANT)
    Q_PROPERTY(bool pacing READ pacing WRITE setPacing NOTIFY pacingChanged)
public:
    explicit QmlEmulator(QObject* parent = nullptr);
    ~QmlEmulator() override;

    bool isReady() const;
    QString portName() const;
    bool pacing() const;
    void setPacing(bool on);

    // Pulls the adapter out (the station's port fails) and plugs it in again.
    Q_INVOKABLE void unplugAdapter();
    Q_INVOKABLE bool plugAdapter();
    // A unit of a device type ("orvik_v3", "pelvar_v2", "kestro", "wavlet", ...) with an
    // edition ("basic", "advanced" or "expert") onto the line, running its family's usual
    // program or the given program version ("2.9-01", "9.9-01", ...); false for an unknown
    // type.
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

signals:
    void pacingChanged();

private:
    std::unique_ptr<Emulator> emulator;
};
