#pragma once

#include "framecodec.h"
#include "pseudoterminal.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>

// One scripted answer to a request frame.
struct ScriptedReply
{
    enum Fault {
        Normal,      // the reply frame as it is
        Silent,      // no answer at all
        BadChecksum, // the frame with its last byte flipped
        WrongLetter, // the frame carrying the next letter of the alphabet
        Noise,       // stray bytes before the frame
        Split,       // the frame in three writes, 15 ms apart
        Trailing,    // stray bytes right behind the frame, in the same write
    };

    ScriptedReply(const QByteArray& payload = {}, Fault fault = Normal, int delayMs = 0,
                  const QByteArray& prefix = {})
        : payload(payload), fault(fault), delayMs(delayMs), prefix(prefix)
    {
    }

    QByteArray payload;
    Fault fault = Normal;
    int delayMs = 0;
    QByteArray prefix; // raw bytes written just before the frame, in the same write
};

// Plays the adapter's side of the serial line on the master side of a pseudo-terminal:
// answers request frames by letter from a script and logs every frame with its time.
class TestResponder : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        qint64 atMs;
        Frame frame;
    };
    struct Sent
    {
        qint64 atMs;
        QByteArray bytes;
    };

    explicit TestResponder(QObject* parent = nullptr);

    bool isReady() const { return pty.isOpen(); }
    QString portName() const { return pty.slavePath(); }
    qint64 elapsedMs() const { return clock.elapsed(); }

    // The next request with this letter gets this answer; answers queue up in order.
    void answerOnce(quint8 letter, const ScriptedReply& reply);
    // Every request with this letter that has no queued answer gets this one.
    void answerAlways(quint8 letter, const ScriptedReply& reply);
    void sendRaw(const QByteArray& bytes);
    void unplug();

    const QList<Request>& requests() const { return received; }
    QList<Request> requestsFor(quint8 letter) const;
    const QList<Sent>& sent() const { return written; }

signals:
    void requestReceived(const Frame& frame);

private:
    void onBytes(const QByteArray& bytes);
    void respond(const Frame& request);
    void deliver(quint8 letter, const ScriptedReply& reply);
    void writeStamped(const QByteArray& bytes);

    PseudoTerminal pty;
    FrameCodec::RequestReader reader;
    QElapsedTimer clock;
    QHash<quint8, QList<ScriptedReply>> onceAnswers;
    QHash<quint8, ScriptedReply> standingAnswers;
    QList<Request> received;
    QList<Sent> written;
};
