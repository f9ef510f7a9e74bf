#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

// A pseudo-terminal pair: the station opens the slave path as its serial port, the peer reads
// and writes the master side. The peer keeps a raw-mode slave descriptor of its own open so
// that the master never sees a hang-up before the station opens the port.
class PseudoTerminal : public QObject
{
    Q_OBJECT
public:
    explicit PseudoTerminal(QObject* parent = nullptr);
    ~PseudoTerminal() override;

    bool isOpen() const { return masterFd >= 0; }
    QString slavePath() const { return path; }
    // False when the master is closed or the bytes could not all be written.
    bool write(const QByteArray& bytes);
    // Closes both sides, as pulling the adapter's plug would.
    void close();

signals:
    void received(const QByteArray& bytes);

private:
    void onReadable();

    int masterFd = -1;
    int slaveFd = -1;
    QString path;
    QSocketNotifier* notifier = nullptr;
};
