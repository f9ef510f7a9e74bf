#pragma once

#include <QObject>

class CloudServer;
struct CloudRequestRecord;
class QSocketNotifier;

// The by-hand side of velda-cloudsim: prints one line per answered request (kind, path,
// status, fault, whether the signature held and a bearer token came, never their values)
// and, when verbose, the headers, form and body too; takes commands from standard input,
// one a line (see help()).
class CloudSimConsole : public QObject
{
    Q_OBJECT
public:
    CloudSimConsole(CloudServer& server, bool printRequests, bool verbose,
                    QObject* parent = nullptr);

    static const char* help();
    // Carries out one command line; the text to print.
    QString run(const QString& command);

private:
    void onRequestFinished(int index);
    void onInput();
    QString describe(const CloudRequestRecord& record, bool full) const;

    CloudServer& server;
    bool verbose;
    QSocketNotifier* input = nullptr;
    QByteArray pending;
};
