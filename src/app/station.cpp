#include "station.h"

#include "applicationidentity.h"
#include "applicationobjects.h"
#include "configuration.h"
#include "firmwarekeyrecipe.h"
#include "qmlutilitytypes.h"
#include "terminationsignals.h"
#include "translation.h"
#include "valuetypes.h"
#include "workerthreadstart.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSslSocket>
#include <QTextStream>
#include <QWindow>

namespace {

// Installs the firmware key recipe of the configuration; without a valid one the program
// runs on, but no firmware package decodes.
void installKeyRecipe(const Configuration& configuration)
{
    QTextStream errors(stderr);
    if (!configuration.errorString().isEmpty())
        errors << "velda: " << configuration.errorString() << '\n';
    QString error;
    if (!FirmwareKeyRecipe::install(configuration.firmwareKeyRecipe(), &error))
        errors << "velda: [firmware] keyRecipe in " << configuration.path() << ": " << error
               << "; no firmware package can be decoded\n";
}

// Installs the cloud configuration and the Google sign-in's for the whole run. A bad one is named key by key (never by
// its values); the program runs on and every cloud request then fails without being sent.
void installCloudConfiguration(const Configuration& configuration)
{
    const CloudConfiguration cloud = configuration.cloudConfiguration();
    QTextStream errors(stderr);
    if (configuration.errorString().isEmpty())
        for (const QString& problem : cloud.problems())
            errors << "velda: " << configuration.path() << ": " << problem
                   << "; no cloud request is sent\n";
    CloudConfiguration::install(cloud);
    const GoogleConfiguration google = configuration.googleConfiguration();
    if (configuration.errorString().isEmpty())
        for (const QString& problem : google.problems())
            errors << "velda: " << configuration.path() << ": " << problem
                   << "; Google sign-in is not available\n";
    GoogleConfiguration::install(google);
}

// Closes the root window as the user would, so that its closing hand-shake with the wired
// link runs; the event loop ends with the last window.
void closeRootWindow(QQmlApplicationEngine& engine)
{
    const QList<QObject*> roots = engine.rootObjects();
    if (QWindow* window = roots.isEmpty() ? nullptr : qobject_cast<QWindow*>(roots.first()))
        window->close();
    else
        QCoreApplication::quit();
}

} // namespace

int runStation(int argc, char* argv[], const StationHooks& hooks)
{
    // QML console output stays silent, whatever the environment said.
    qputenv("QT_LOGGING_RULES", "qml=false");
    // The window keeps its layout on a dense screen: Qt 5 draws at the screen's pixel size
    // unless scaling by the screen's density is on before the application object is made.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication application(argc, argv);
    TerminationSignals terminationSignals;

    const Configuration configuration = Configuration::load();
    QCoreApplication::setOrganizationName(organizationName());
    QCoreApplication::setOrganizationDomain(configuration.organizationDomain());
    QCoreApplication::setApplicationName(applicationName());
    installKeyRecipe(configuration);
    installCloudConfiguration(configuration);

    registerValueTypes();
    registerQmlTypes();
    QSslSocket::supportsSsl();

    ApplicationObjects objects;
    QQmlApplicationEngine engine;
    Translation translation(&application, &engine);
    QObject::connect(&engine, &QQmlEngine::quit, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    setContextProperties(engine.rootContext(), &translation, objects);

    engine.load(QUrl(QStringLiteral("qrc:/ApplicationWindow.qml")));
    if (engine.rootObjects().isEmpty() || !engine.rootObjects().first())
        return -1;
    QObject::connect(&terminationSignals, &TerminationSignals::terminationRequested, &engine,
                     [&engine] { closeRootWindow(engine); });
    QObject* root = engine.rootObjects().first();
    const WorkerThreadStart threadStart(objects,
                                        root->findChild<QObject*>(QStringLiteral("mainWindow")));
    if (hooks.rootLoaded)
        hooks.rootLoaded(engine, root);
    return application.exec();
}
