/*
 * Runs shell scripts in a D-Bus session of their own with an unlocked keyring, and searches a
 * folder's files for given bytes. The constructor prepares the folder and environment that every
 * start() reuses, so later sessions of one object find the same keyring data and password.
 */
#include "keyringsession.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QUuid>

KeyringSession::KeyringSession()
{
    ready = folder.isValid() && QDir(folder.path()).mkpath(QStringLiteral("run"));
    // The XDG rules require a runtime directory that its owner alone can access.
    QFile::setPermissions(folder.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    variables.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    variables.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    variables.insert(QStringLiteral("HOME"), folder.path());
    variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.filePath(QStringLiteral("run")));
    variables.insert(QStringLiteral("XDG_DATA_HOME"), folder.filePath(QStringLiteral("data")));
    variables.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
    variables.insert(QStringLiteral("KEYRING_PASSWORD"), QUuid::createUuid().toString());
}

void KeyringSession::start(QProcess& session, const QString& script) const
{
    // printf adds no newline, which would otherwise become part of the password. If the unlock
    // fails, the shell exits with 9 before the script runs.
    const QString unlock = QStringLiteral(
        "printf %s \"$KEYRING_PASSWORD\" | gnome-keyring-daemon --unlock --components=secrets "
        ">/dev/null || exit 9\n");
    session.setProcessEnvironment(variables);
    session.setProcessChannelMode(QProcess::SeparateChannels);
    session.start(QStringLiteral("dbus-run-session"), {QStringLiteral("--"), QStringLiteral("sh"),
                                                      QStringLiteral("-c"), unlock + script});
}

QString fileHolding(const QString& folder, const QByteArray& text)
{
    // Without the Hidden flag, dot-files would be skipped.
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
            return file.fileName();
    }
    // Empty also when the only match was in a file that could not be opened.
    return QString();
}
