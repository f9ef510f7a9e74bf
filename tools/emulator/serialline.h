#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

class PseudoTerminal;

// The adapter's end of the serial line: a pseudo-terminal whose slave side the station opens,
// reached through a link of a fixed name so that the port keeps its name across unplug and
// replug. A pseudo-terminal moves bytes at no speed of its own, so the line paces both
// directions as a 57600-baud, 8N1 line would: received bytes are handed on only when their
// last byte could have arrived, and sent bytes are written out one byte time after another.
// With pacing off, bytes pass at once. Times are nanoseconds on the clock given.
class SerialLine : public QObject
{
    Q_OBJECT
public:
    static constexpr int baudRate = 57600;
    static constexpr int bitsPerByte = 10; // start bit, 8 data bits, stop bit
    // Time that the given number of bytes takes on the line.
    static qint64 wireTimeNs(int bytes);

    struct Chunk
    {
        qint64 gapNs = 0; // idle line time before this chunk
        QByteArray bytes;
    };

    explicit SerialLine(const QElapsedTimer& clock, QObject* parent = nullptr);
    ~SerialLine() override;

    // Opens a new pseudo-terminal and points the port name at it.
    bool plug();
    // Closes the pseudo-terminal, as pulling the adapter's plug would, and removes the name.
    void unplug();
    bool isPlugged() const;
    QString portName() const { return linkPath; }
    QString devicePath() const;

    void setPacing(bool on) { paced = on; }
    bool pacing() const { return paced; }

    // Queues the chunks behind whatever is being sent, starting no sooner than notBeforeNs;
    // returns an id that transmitted() reports once the last byte is written.
    int transmit(const QList<Chunk>& chunks, qint64 notBeforeNs);

signals:
    // Bytes from the station, handed on when their last byte has arrived on the line.
    void bytesArrived(const QByteArray& bytes, qint64 startNs, qint64 endNs);
    // A transmission is written out: its first byte went on the line at startNs, its last
    // byte was written at endNs.
    void transmitted(int id, qint64 startNs, qint64 endNs);

private:
    struct Arrival
    {
        QByteArray bytes;
        qint64 startNs;
        qint64 endNs;
    };
    struct Transmission
    {
        int id;
        QByteArray bytes;
        QList<qint64> releaseNs; // when each byte has gone out on the line
        int written = 0;
        qint64 startNs;
    };

    void onReceived(const QByteArray& bytes);
    void deliverArrivals();
    void pumpTransmissions();
    static void rearm(QTimer& timer, qint64 dueNs, qint64 nowNs);
    qint64 now() const { return clock.nsecsElapsed(); }

    const QElapsedTimer& clock;
    QTemporaryDir linkDir;
    QString linkPath;
    std::unique_ptr<PseudoTerminal> pty;
    bool paced = true;

    qint64 rxFreeNs = 0;
    QList<Arrival> arrivals;
    QTimer rxTimer;

    qint64 txFreeNs = 0;
    int nextId = 1;
    QList<Transmission> transmissions;
    QTimer txTimer;
};
