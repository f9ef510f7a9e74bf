#pragma once

#include <QObject>
#include <QString>

// One row of the equipment list shown by the pages: a unit and, when one is attached, its
// gearbox. The texts are fixed at construction.
class EcosystemListItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool selected READ isSelected NOTIFY listItemChanged)
    Q_PROPERTY(QString etuName READ etuName NOTIFY listItemChanged)
    Q_PROPERTY(QString etuSerialNumber READ etuSerialNumber NOTIFY listItemChanged)
    Q_PROPERTY(QString gearboxName READ gearboxName NOTIFY listItemChanged)
    Q_PROPERTY(QString gearboxSerialNumber READ gearboxSerialNumber NOTIFY listItemChanged)
public:
    EcosystemListItem(const QString& etuName, const QString& etuSerialNumber,
                      const QString& gearboxName, const QString& gearboxSerialNumber,
                      QObject* parent = nullptr);

    bool isSelected() const { return selected; }
    QString etuName() const { return etu; }
    QString etuSerialNumber() const { return etuSerial; }
    QString gearboxName() const { return gearbox; }
    QString gearboxSerialNumber() const { return gearboxSerial; }

signals:
    void listItemChanged();

private:
    bool selected = false;
    QString etu;
    QString etuSerial;
    QString gearbox;
    QString gearboxSerial;
};
