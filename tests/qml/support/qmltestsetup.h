#pragma once

#include <QObject>

#include <memory>

class ApplicationObjects;
class QQmlEngine;
class QQmlComponent;
class Translation;

// The set-up of every Qt Quick Test binary: the program's value and QML types, the program's
// own object graph with the context properties the program sets, and the ids the shell files
// look up (the window and its font loader).
class QmlTestSetup : public QObject
{
    Q_OBJECT
public:
    QmlTestSetup();
    ~QmlTestSetup() override;

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine* engine);
    void cleanupTestCase();

private:
    void releaseObjects();

    std::unique_ptr<ApplicationObjects> objects;
    std::unique_ptr<Translation> translation;
    std::unique_ptr<QQmlComponent> shellComponent;
    std::unique_ptr<QObject> shell;
};
