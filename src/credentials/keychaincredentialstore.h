#pragma once

#include "credentialstore.h"

// The platform's protected credential store through QtKeychain (on Linux the Secret Service on
// the session bus). Entries are kept under the service name given (by default the
// application's name) with the key as the entry's name. QtKeychain's plain-text fallback is
// always off: without a reachable service every call answers Failed (a read Absent or Failed)
// and nothing is written anywhere else.
class KeychainCredentialStore : public CredentialStore
{
    Q_OBJECT
public:
    explicit KeychainCredentialStore(QObject* parent = nullptr);
    KeychainCredentialStore(const QString& service, QObject* parent = nullptr);
    // Jobs still running are handed to the application object: the service answers them
    // later, and a job deleted before that would be called back after its end.
    ~KeychainCredentialStore() override;

    QString service() const { return serviceName; }

    void read(const QString& key, QObject* context, ReadCallback done) override;
    void write(const QString& key, const QString& value, QObject* context = nullptr,
               DoneCallback done = {}) override;
    void remove(const QString& key, QObject* context = nullptr, DoneCallback done = {}) override;

private:
    QString serviceName;
};
