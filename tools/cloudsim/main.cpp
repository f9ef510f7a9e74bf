// velda-cloudsim: the stand-in for the cloud service on a loopback address, so that the
// station's cloud road runs without the real service. It writes a configuration file for the
// station (pointing at itself, trusting its throw-away CA) and prints the line that exports it.
#include "cloudserver.h"
#include "cloudsimconsole.h"
#include "toolprogram.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

// The order matters: the options are applied to the server object, then it starts, and the
// configuration file is written after that because it needs the running server's address and CA
// path. A refused start returns failStart's code before the event loop runs.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velda-cloudsim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Plays the cloud service over HTTPS on a loopback address with a throw-away test CA. "
        "Writes a station configuration that points at it, prints the line that exports it to "
        "VELDA_CONFIG, then one line per request (no tokens, passwords or bodies unless "
        "--verbose).\n\n")
        + QString::fromLatin1(CloudSimConsole::help()));
    parser.addHelpOption();
    const QCommandLineOption addressOption("address", "Loopback address to serve (default 127.0.0.1).",
                                           "address", "127.0.0.1");
    const QCommandLineOption portOption("port", "Port (default: a free one).", "port", "0");
    const QCommandLineOption configOption(
        "config", "Where to write the station configuration (default: velda-cloudsim.conf in the "
                  "temporary folder of the certificates, removed at exit).",
        "path");
    const QCommandLineOption templateOption(
        "template",
        "A station configuration (such as resources/velda.conf) whose other groups are copied "
        "into the written one and whose prefixes, signature header and endpoint names are "
        "served.",
        "path");
    const QCommandLineOption emailOption("email", "The only e-mail address that signs in (default: any).",
                                         "email");
    const QCommandLineOption passwordOption("password", "The only password accepted (default: any).",
                                            "password");
    const QCommandLineOption verboseOption(
        "verbose", "Print every request's headers, form and body, secrets included.");
    const QCommandLineOption quietOption("quiet", "Do not print the requests.");
    parser.addOptions({addressOption, portOption, configOption, templateOption, emailOption,
                       passwordOption, verboseOption, quietOption});
    // process() itself ends the program on --help or an unknown option, before a server exists.
    parser.process(app);

    // QHostAddress parses IP literals; a host name such as localhost gives a null address, which
    // is refused below.
    const QHostAddress address(parser.value(addressOption));
    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    // The upper limit has to be checked before the cast to quint16, which would turn 65536 into 0
    // and so ask for a free port.
    if (address.isNull() || !portOk || port > 65535)
        return failStart("bad address or port");

    CloudServer server;
    QString templateText;
    if (parser.isSet(templateOption)) {
        QFile file(parser.value(templateOption));
        if (!file.open(QIODevice::ReadOnly))
            return failStart("cannot read the template " + file.fileName());
        // The text is kept for writeStationConfig, which can run only after the start.
        templateText = QString::fromUtf8(file.readAll());
        bool ok = false;
        CloudSimConfig adopted = CloudSimConfig::fromStationConfig(file.fileName(), &ok);
        // setConfig takes a whole configuration, so the base path and signing secret that the
        // server already has are carried over into the adopted one.
        adopted.basePath = server.config().basePath;
        adopted.signingSecret = server.config().signingSecret;
        server.setConfig(adopted);
    }
    if (parser.isSet(emailOption)) {
        server.account().email = parser.value(emailOption);
        server.account().acceptAnyEmail = false;
        // Google's sign-in page signs in the same address.
        server.service().google().email = parser.value(emailOption);
    }
    if (parser.isSet(passwordOption))
        server.account().password = parser.value(passwordOption);
    if (!server.start(address, quint16(port)))
        return failStart(server.errorText());

    // A given path is made absolute, so that the printed export line also works from another
    // directory. The default needs the certificate folder, one more reason to come after the
    // start.
    const QString configPath = parser.isSet(configOption)
                                   ? QFileInfo(parser.value(configOption)).absoluteFilePath()
                                   : server.certificates()->folder()
                                         + QStringLiteral("/velda-cloudsim.conf");
    if (!server.config().writeStationConfig(configPath, server.baseAddress(), server.caPath(),
                                            templateText))
        return failStart("cannot write " + configPath);

    // Declared after the server it is given, the console is destroyed before it.
    CloudSimConsole console(server, !parser.isSet(quietOption), parser.isSet(verboseOption));
    std::printf("serving %s\nexport VELDA_CONFIG=%s\n", qPrintable(server.baseAddress()),
                qPrintable(configPath));
    // Piped stdout is buffered in blocks; without the flush a script waiting for the export line
    // would not see it while the event loop runs.
    std::fflush(stdout);

    // This needs the application object, which becomes the parent of the timer that watches for
    // signals. A signal makes exec() return, so the locals are destroyed in order on the way out.
    quitOnStopSignals();
    return app.exec();
}
