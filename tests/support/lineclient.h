#pragma once

#include "framecodec.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class QSocketNotifier;

// The station's end of a serial line, raw: opens a port by name, writes request frames and
// collects what comes back, each read stamped on its own clock, the reply frames cut out.
class LineClient : public QObject
{
    Q_OBJECT
public:
    struct Read
    {
        qint64 atNs;
        QByteArray bytes;
    };

    explicit LineClient(QObject* parent = nullptr);
    ~LineClient() override;

    bool open(const QString& port);
    void close();
    bool isOpen() const { return fd >= 0; }
    // The port reported end of file or an error: the far end is gone.
    bool hungUp() const { return hangUp; }

    // Writes a request frame; what was received before is forgotten.
    bool send(quint8 letter, const QByteArray& payload = {});
    // The next reply frame within the time, or none.
    std::optional<Frame> waitForReply(int timeoutMs);
    // send() and waitForReply() in one.
    std::optional<Frame> exchange(quint8 letter, const QByteArray& payload = {},
                                  int timeoutMs = 300);

    qint64 nowNs() const { return clock.nsecsElapsed(); }
    qint64 sentAtNs() const { return sentAt; }
    // The reads since the last send, and their bytes joined.
    const QList<Read>& reads() const { return readList; }
    QByteArray received() const;
    // When the last reply frame was complete.
    qint64 lastReplyAtNs() const { return replyAt; }

private:
    void onReadable();

    QElapsedTimer clock;
    int fd = -1;
    QSocketNotifier* notifier = nullptr;
    bool hangUp = false;
    FrameCodec::ReplyReader reader;
    QList<Frame> replies;
    QList<Read> readList;
    qint64 sentAt = 0;
    qint64 replyAt = 0;
};
