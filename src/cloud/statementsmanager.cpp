/*
 * Keeps the notices of a bar and owns them through plain pointers. Adding looks for a notice with
 * the same device type and action first, which keeps that pair unique, and each change to the list
 * is announced once, after it is complete.
 */
#include "statementsmanager.h"

StatementsManager::StatementsManager(QObject* parent) : QObject(parent) {}

StatementsManager::~StatementsManager()
{
    // The items have no QObject parent, so nothing else deletes them.
    qDeleteAll(items);
}

QList<QObject*> StatementsManager::statements() const
{
    // A list of base pointers is built for the property's type; the items stay owned by the
    // manager.
    QList<QObject*> list;
    list.reserve(items.size());
    for (StatementsBarItem* item : items)
        list.append(item);
    return list;
}

void StatementsManager::addStatement(QString icon, QString deviceType, QString action,
                                     QString subPage, QString label, QString reaction)
{
    for (StatementsBarItem* item : qAsConst(items)) {
        if (item->deviceType() == deviceType && item->action() == action) {
            item->setSubPage(subPage);
            item->setMessage(label);
            item->setReaction(reaction);
            emit statementsChanged();
            return;
        }
    }
    items.append(new StatementsBarItem(icon, deviceType, action, subPage, label, reaction));
    emit statementsChanged();
}

void StatementsManager::removeStatement(QString deviceType, QString action)
{
    bool removed = false;
    for (auto it = items.begin(); it != items.end();) {
        StatementsBarItem* item = *it;
        if (item->deviceType() == deviceType && (action.isEmpty() || item->action() == action)) {
            // The iterator moves on before the item is deleted, and the signal waits until no
            // deleted item is left in the list.
            it = items.erase(it);
            delete item;
            removed = true;
        } else {
            ++it;
        }
    }
    if (removed)
        emit statementsChanged();
}

void StatementsManager::removeStatement(QString deviceType)
{
    removeStatement(deviceType, QString());
}
