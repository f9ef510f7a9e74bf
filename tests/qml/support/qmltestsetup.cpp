#include "qmltestsetup.h"

#include "applicationidentity.h"
#include "applicationobjects.h"
#include "qmlutilitytypes.h"
#include "translation.h"
#include "valuetypes.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtDebug>

namespace {

// Stands in for the application window's own ids: an item of the window's size and the font
// loader of the regular weight.
const char shellSource[] = R"(
import QtQuick 2.15
Item {
    width: 1280
    height: 800
    property alias fontRegular: loader
    FontLoader { id: loader; source: "qrc:/fonts/Saira Regular.ttf" }
}
)";

} // namespace

QmlTestSetup::QmlTestSetup() = default;
QmlTestSetup::~QmlTestSetup() = default;

void QmlTestSetup::applicationAvailable()
{
    QCoreApplication::setOrganizationName(organizationName());
    QCoreApplication::setApplicationName(applicationName());
}

void QmlTestSetup::qmlEngineAvailable(QQmlEngine* engine)
{
    // Each test file gets a fresh engine, and with it a fresh object graph.
    releaseObjects();
    registerValueTypes();
    registerQmlTypes();
    objects = std::make_unique<ApplicationObjects>();
    translation = std::make_unique<Translation>(
        qobject_cast<QGuiApplication*>(QCoreApplication::instance()), engine);
    setContextProperties(engine->rootContext(), translation.get(), *objects);
    objects->startThreads();

    shellComponent = std::make_unique<QQmlComponent>(engine);
    shellComponent->setData(shellSource, QUrl(QStringLiteral("qrc:/TestShell.qml")));
    shell.reset(shellComponent->create());
    if (!shell) {
        qWarning() << shellComponent->errors();
        return;
    }
    QQmlContext* context = engine->rootContext();
    context->setContextProperty(QStringLiteral("applicationWindow"), shell.get());
    context->setContextProperty(QStringLiteral("fontRegular"),
                                shell->property("fontRegular").value<QObject*>());
}

void QmlTestSetup::cleanupTestCase()
{
    releaseObjects();
}

void QmlTestSetup::releaseObjects()
{
    shell.reset();
    shellComponent.reset();
    translation.reset();
    objects.reset();
}
