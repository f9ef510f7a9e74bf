#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

class QProcess;

// A private session for tests of the platform keyring: a temporary home with its own runtime
// folder (owner only), and the environment that points a session bus and a keyring daemon at
// it, the daemon unlocked by a throw-away password.
class KeyringSession
{
public:
    KeyringSession();

    // Whether the home and its runtime folder were made.
    bool isValid() const { return ready; }
    QString path() const { return folder.path(); }
    QString filePath(const QString& name) const { return folder.filePath(name); }

    // PATH, LC_ALL, HOME and the XDG folders inside the home, and KEYRING_PASSWORD; a test
    // adds what its script needs.
    QProcessEnvironment& environment() { return variables; }

    // Runs the script's lines with sh on a session bus of their own (dbus-run-session), after
    // the keyring daemon has been unlocked; the script exits 9 when that fails.
    void start(QProcess& session, const QString& script) const;

private:
    QTemporaryDir folder;
    bool ready = false;
    QProcessEnvironment variables;
};

// The first file under folder that holds text, or an empty string.
QString fileHolding(const QString& folder, const QByteArray& text);
