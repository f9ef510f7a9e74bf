#pragma once

#include <QObject>

#include <memory>

class QQmlEngine;
class QQmlComponent;

// The set-up of every Qt Quick Test binary: the program's QML types, and the context
// properties the shell files look up (the window and its font loader, and the objects the
// program exposes).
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
    std::unique_ptr<QQmlComponent> shellComponent;
    std::unique_ptr<QObject> shell;
};
