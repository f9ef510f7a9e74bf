#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The serial numbers gathered by a panel of the warehouse edition: a text and the list of
// serial numbers, whose size the panel shows.
class SerialNumberCounter : public QObject
{
    Q_OBJECT
public:
    explicit SerialNumberCounter(QObject* parent = nullptr);

    Q_INVOKABLE int count() const;

signals:
    void updateCounter(int count);

private:
    QString text;
    QStringList serialNumbers;
};
