/*
 * Stores the four texts of an equipment row; a new row starts unselected, and construction does
 * not emit listItemChanged.
 */
#include "ecosystemlistitem.h"

EcosystemListItem::EcosystemListItem(const QString& etuName, const QString& etuSerialNumber,
                                     const QString& gearboxName,
                                     const QString& gearboxSerialNumber, QObject* parent)
    : QObject(parent), etu(etuName), etuSerial(etuSerialNumber), gearbox(gearboxName),
      gearboxSerial(gearboxSerialNumber)
{
}
