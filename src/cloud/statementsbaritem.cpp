/*
 * Holds the six texts of one notice and announces their changes to QML. The setters all go through
 * assign, and the six properties share one signal, so a change to one text makes the bindings of
 * all six read again.
 */
#include "statementsbaritem.h"

// No parent is passed to QObject, so whoever keeps the pointer has to delete the item.
StatementsBarItem::StatementsBarItem(const QString& icon, const QString& deviceType,
                                     const QString& action, const QString& subPage,
                                     const QString& message, const QString& reaction)
    : QObject(nullptr), m_icon(icon), m_deviceType(deviceType), m_action(action),
      m_subPage(subPage), m_message(message), m_reaction(reaction)
{
}

StatementsBarItem::~StatementsBarItem() = default;

void StatementsBarItem::assign(QString& field, const QString& value)
{
    if (field == value)
        return;
    // Stored before the signal, so that a slot reading the property gets the new value.
    field = value;
    emit statementChanged();
}

void StatementsBarItem::setIcon(const QString& icon)
{
    assign(m_icon, icon);
}

void StatementsBarItem::setDeviceType(const QString& deviceType)
{
    assign(m_deviceType, deviceType);
}

void StatementsBarItem::setAction(const QString& action)
{
    assign(m_action, action);
}

void StatementsBarItem::setSubPage(const QString& subPage)
{
    assign(m_subPage, subPage);
}

void StatementsBarItem::setMessage(const QString& message)
{
    assign(m_message, message);
}

void StatementsBarItem::setReaction(const QString& reaction)
{
    assign(m_reaction, reaction);
}
