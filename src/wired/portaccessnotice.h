#pragma once

#include <QSerialPort>
#include <QSet>
#include <QString>
#include <QStringList>

// Says on stderr why the adapter's port cannot be opened when the system refuses this user
// access to it, with the remedy (the port's group, or a udev rule for the adapter's USB ids).
// A port is named once when its refusal begins and not again while every scan is refused;
// once it opens, is gone, or fails for another reason, a later refusal is said again.
class PortAccessNotice
{
public:
    // Whether a failed open of that port was a refusal for lack of permission: the port
    // reported PermissionError and this user may not read and write the device (a port held
    // by another program also reports PermissionError, but its remedy is another).
    static bool isAccessRefused(const QString& portName, QSerialPort::SerialPortError error);
    // The device file of a port name: the name itself when it is a path, else under /dev.
    static QString devicePath(const QString& portName);
    // The notice for a refused port.
    static QString text(const QString& portName);

    // One scan ended with these ports refused for lack of permission.
    void onScanFinished(const QStringList& refusedPorts);

private:
    QSet<QString> refused;
};
