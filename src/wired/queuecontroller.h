#pragma once

#include "event.h"
#include "onewirecommand.h"

#include <QList>
#include <QObject>

// Keeps the wired link to one exchange at a time. Holds the commands of the running event
// sequence in a FIFO and sends them one by one; a returned command is handed on for
// resolution, unless events arrived while it was out: then the oldest of them runs instead and
// the command is dropped. The handlers of executeEvent and resolveOneWireCommand are called
// directly and may call back into the controller while an earlier call is still running.
class QueueController : public QObject
{
    Q_OBJECT
public:
    explicit QueueController(QObject* parent = nullptr);

    // Runs the event at once when no command is out (dropping the waiting commands first
    // when it says so), else parks it until the command comes back.
    void queueEvent(const Event& event);
    void appendCommands(const QList<OneWireCommand>& newCommands);
    // Sends the oldest waiting command unless one is already out.
    void sendNext();
    // Forgets everything, including a command that will never come back.
    void clear();

    bool isBusy() const { return busy; }
    int waitingCommandCount() const { return commands.size(); }
    int parkedEventCount() const { return parkedEvents.size(); }

signals:
    void sendOneWireCommand(OneWireCommand command);
    void resolveOneWireCommand(OneWireCommand command);
    void executeEvent(Event event);

public slots:
    void onOneWireCommandReceived(OneWireCommand command);

private:
    void run(const Event& event);

    bool busy = false;
    QList<Event> parkedEvents;
    QList<OneWireCommand> commands;
};
