#include "queuecontroller.h"

QueueController::QueueController(QObject* parent) : QObject(parent) {}

void QueueController::queueEvent(const Event& event)
{
    if (busy) {
        parkedEvents.append(event);
        return;
    }
    run(event);
}

void QueueController::appendCommands(const QList<OneWireCommand>& newCommands)
{
    commands.append(newCommands);
}

void QueueController::sendNext()
{
    if (busy || commands.isEmpty())
        return;
    // Marked busy before the command leaves: whatever the receiver does from here on finds
    // the controller busy.
    busy = true;
    const OneWireCommand command = commands.takeFirst();
    emit sendOneWireCommand(command);
}

void QueueController::clear()
{
    commands.clear();
    parkedEvents.clear();
    busy = false;
}

void QueueController::onOneWireCommandReceived(OneWireCommand command)
{
    busy = false;
    if (parkedEvents.isEmpty()) {
        emit resolveOneWireCommand(command);
        return;
    }
    // An event that arrived meanwhile takes the place of the command's own follow-up.
    run(parkedEvents.takeFirst());
}

void QueueController::run(const Event& event)
{
    if (event.clearQueue)
        commands.clear();
    emit executeEvent(event);
}
