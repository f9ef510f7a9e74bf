#pragma once

#include "credentialstore.h"

#include <QHash>

// A credential store held in memory, for tests and test harnesses: it answers like the real
// one, later from the event loop. setAvailable(false) plays a store whose service cannot be
// reached: every call then answers Failed and nothing is kept.
class MemoryCredentialStore : public CredentialStore
{
    Q_OBJECT
public:
    explicit MemoryCredentialStore(QObject* parent = nullptr);

    void read(const QString& key, QObject* context, ReadCallback done) override;
    void write(const QString& key, const QString& value, QObject* context = nullptr,
               DoneCallback done = {}) override;
    void remove(const QString& key, QObject* context = nullptr, DoneCallback done = {}) override;

    void setAvailable(bool available) { reachable = available; }
    bool isAvailable() const { return reachable; }

    // Direct access for test assertions and set-up, also from QML (answers at once, no
    // callback).
    Q_INVOKABLE bool contains(const QString& key) const { return entries.contains(key); }
    Q_INVOKABLE QString value(const QString& key) const { return entries.value(key); }
    Q_INVOKABLE void insert(const QString& key, const QString& value) { entries.insert(key, value); }
    Q_INVOKABLE QStringList keys() const { return entries.keys(); }
    Q_INVOKABLE void clear() { entries.clear(); }

private:
    QHash<QString, QString> entries;
    bool reachable = true;
};
