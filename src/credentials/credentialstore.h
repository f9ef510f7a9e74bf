#pragma once

#include <QObject>
#include <QString>

#include <functional>

// The platform's protected credential store, seen as a small asynchronous key/value store of
// secrets (the account's password and tokens, the PINs of remembered Bluetooth devices).
//
// Every call answers exactly once through its callback, always later from the event loop of
// the store's thread, never inside the call, and never through a nested event loop. A callback
// given with a context object is dropped when that object is destroyed before the answer. A
// store that cannot reach its service answers at once (Failed; a read may answer Absent), and
// nothing ever falls back to a file, the settings store or a log.
//
//     store.read(QStringLiteral("Account/Key"), this,
//                [this](CredentialStore::Status status, const QString& token) {
//                    if (status == CredentialStore::Status::Ok) useToken(token);
//                });
//     store.write(QStringLiteral("Account/Key"), token, this, [](CredentialStore::Status) {});
//     store.remove(QStringLiteral("Account/Key"));
//
// A store is used from the thread it lives on.
class CredentialStore : public QObject
{
    Q_OBJECT
public:
    enum class Status {
        Ok,     // done; a read carries the value
        Absent, // a read or a removal found no entry under the key
        Failed, // the service refused or could not be reached; nothing was stored
    };
    Q_ENUM(Status)

    using ReadCallback = std::function<void(Status status, const QString& value)>;
    using DoneCallback = std::function<void(Status status)>;

    explicit CredentialStore(QObject* parent = nullptr) : QObject(parent) {}

    // The value stored under the key (an empty value when the status is not Ok).
    virtual void read(const QString& key, QObject* context, ReadCallback done) = 0;
    // Stores the value under the key, replacing any earlier one.
    virtual void write(const QString& key, const QString& value, QObject* context = nullptr,
                       DoneCallback done = {}) = 0;
    // Removes the entry under the key; removing an absent entry answers Absent.
    virtual void remove(const QString& key, QObject* context = nullptr,
                        DoneCallback done = {}) = 0;

    static const char* statusName(Status status);
};
