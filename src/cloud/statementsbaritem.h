#pragma once

#include <QObject>
#include <QString>

// One notice of a statements bar: its kind (and icon), the device it concerns, what it says,
// the text shown and what a click on it does. Created and owned by a StatementsManager.
class StatementsBarItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString icon READ icon NOTIFY statementChanged)
    Q_PROPERTY(QString deviceType READ deviceType NOTIFY statementChanged)
    Q_PROPERTY(QString action READ action NOTIFY statementChanged)
    Q_PROPERTY(QString subPage READ subPage NOTIFY statementChanged)
    Q_PROPERTY(QString message READ message NOTIFY statementChanged)
    Q_PROPERTY(QString reaction READ reaction NOTIFY statementChanged)
public:
    StatementsBarItem(const QString& icon, const QString& deviceType, const QString& action,
                      const QString& subPage, const QString& message, const QString& reaction);
    ~StatementsBarItem() override;

    QString icon() const { return m_icon; }
    QString deviceType() const { return m_deviceType; }
    QString action() const { return m_action; }
    QString subPage() const { return m_subPage; }
    QString message() const { return m_message; }
    QString reaction() const { return m_reaction; }

    // Each setter stores a different value and emits statementChanged; an equal value changes
    // nothing.
    void setIcon(const QString& icon);
    void setDeviceType(const QString& deviceType);
    void setAction(const QString& action);
    void setSubPage(const QString& subPage);
    void setMessage(const QString& message);
    void setReaction(const QString& reaction);

signals:
    void statementChanged();

private:
    void assign(QString& field, const QString& value);

    QString m_icon;
    QString m_deviceType;
    QString m_action;
    QString m_subPage;
    QString m_message;
    QString m_reaction;
};
