#pragma once

#include "statementsbaritem.h"

#include <QList>
#include <QObject>
#include <QString>

// The statements of one page's statements bar, in the order they were added; one statement
// per device type and action. QML sees them as the array `statements`.
class StatementsManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> statements READ statements NOTIFY statementsChanged)
public:
    explicit StatementsManager(QObject* parent = nullptr);
    ~StatementsManager() override;

    QList<QObject*> statements() const;

    // Updates the statement of that device type and action (its icon stays), or appends a new
    // one.
    Q_INVOKABLE void addStatement(QString icon, QString deviceType, QString action,
                                  QString subPage, QString label, QString reaction);
    // Removes every statement of the device type, and of the action when it is not empty.
    Q_INVOKABLE void removeStatement(QString deviceType, QString action);
    Q_INVOKABLE void removeStatement(QString deviceType);

signals:
    void statementsChanged();

private:
    QList<StatementsBarItem*> items;
};
