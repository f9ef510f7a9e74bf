/*
 * Turns the port refusals of a scan into notices on stderr. The port scan asks isAccessRefused
 * right after each failed open and passes the refused names to onScanFinished once, at its end.
 * Names not in the previous scan's set get a notice.
 */
#include "portaccessnotice.h"

#include "serialportmanager.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

bool PortAccessNotice::isAccessRefused(const QString& portName, QSerialPort::SerialPortError error)
{
    if (error != QSerialPort::PermissionError)
        return false;
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(devicePath(portName));
    // errno is read only once access has failed, so a stale value cannot count; a vanished device
    // gives ENOENT, not a refusal.
    return ::access(path.constData(), R_OK | W_OK) != 0 && errno == EACCES;
#else
    return false;
#endif
}

QString PortAccessNotice::devicePath(const QString& portName)
{
    return portName.startsWith(QLatin1Char('/')) ? portName : QStringLiteral("/dev/") + portName;
}

QString PortAccessNotice::text(const QString& portName)
{
    const QString path = devicePath(portName);
    QString group = QFileInfo(path).group();
    // A nameless group would leave the usermod advice empty, and root would grant far too much.
    if (group.isEmpty() || group == QLatin1String("root"))
        group = QStringLiteral("dialout");
    // Zero-padding to four hex digits (0x12 gives 0012) keeps the colon at index 4, where left(4)
    // and mid(5) split.
    const QString ids = QStringLiteral("%1:%2")
                            .arg(SerialPortManager::adapterVendorId, 4, 16, QLatin1Char('0'))
                            .arg(SerialPortManager::adapterProductId, 4, 16, QLatin1Char('0'));
    return QStringLiteral(
               "velda: the adapter port %1 cannot be opened: this user has no permission to "
               "use it. Add the user to the port's group \"%2\" (sudo usermod -aG %2 \"$USER\", "
               "then log out of the desktop and in again), or give access to the adapter's USB "
               "ids %3 with a udev rule, for instance in /etc/udev/rules.d/70-velda-cordex.rules:\n"
               "    SUBSYSTEM==\"tty\", ATTRS{idVendor}==\"%4\", ATTRS{idProduct}==\"%5\", "
               "MODE=\"0660\", TAG+=\"uaccess\"\n"
               "  then run sudo udevadm control --reload-rules and plug the adapter in again.\n")
        .arg(path, group, ids, ids.left(4), ids.mid(5));
}

void PortAccessNotice::onScanFinished(const QStringList& refusedPorts)
{
    QSet<QString> now;
    for (const QString& port : refusedPorts) {
        now.insert(port);
        if (!refused.contains(port)) {
            std::fputs(text(port).toLocal8Bit().constData(), stderr);
            std::fflush(stderr);
        }
    }
    // Replaced, not merged: refusals {A}, {}, {A} print A twice.
    refused = now;
}
