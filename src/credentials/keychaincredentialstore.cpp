#include "keychaincredentialstore.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <qt5keychain/keychain.h>

#include <memory>

namespace {

// A service that neither answers nor fails (a keyring waiting for an unlock prompt nobody
// sees) is given up after this long.
constexpr int answerLimitMs = 15000;

CredentialStore::Status statusOf(const QKeychain::Job& job)
{
    switch (job.error()) {
    case QKeychain::NoError:
        return CredentialStore::Status::Ok;
    case QKeychain::EntryNotFound:
        return CredentialStore::Status::Absent;
    default:
        return CredentialStore::Status::Failed;
    }
}

// Starts job and calls answer(status, value) once, later from the event loop: when the job
// finishes (value: its text, for a read), or with Failed when it takes longer than the limit.
// Nothing is called when context (if given) is gone by then. The job deletes itself when it
// finishes; one that never finishes is left to the service.
void run(QObject* store, QKeychain::Job* job, QObject* context,
         std::function<void(CredentialStore::Status status, const QString& value)> answer)
{
    job->setAutoDelete(true);
    // Never keep a secret anywhere but in the platform's store.
    job->setInsecureFallback(false);
    const bool guarded = context != nullptr;
    QPointer<QObject> alive(context);
    auto answered = std::make_shared<bool>(false);
    const auto deliver = [store, guarded, alive, answered, answer](CredentialStore::Status status,
                                                                   const QString& value) {
        if (*answered)
            return;
        *answered = true;
        // Always from the event loop, even if the job reported inside start().
        QMetaObject::invokeMethod(
            store,
            [guarded, alive, answer, status, value] {
                if (!guarded || alive)
                    answer(status, value);
            },
            Qt::QueuedConnection);
    };
    QObject::connect(job, &QKeychain::Job::finished, store, [deliver](QKeychain::Job* finished) {
        const CredentialStore::Status status = statusOf(*finished);
        auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(finished);
        deliver(status, read && status == CredentialStore::Status::Ok ? read->textData()
                                                                      : QString());
    });
    auto* limit = new QTimer(job);
    limit->setSingleShot(true);
    QObject::connect(limit, &QTimer::timeout, store,
                     [deliver] { deliver(CredentialStore::Status::Failed, QString()); });
    limit->start(answerLimitMs);
    job->start();
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(QObject* parent)
    : KeychainCredentialStore(QCoreApplication::applicationName(), parent)
{
}

KeychainCredentialStore::KeychainCredentialStore(const QString& service, QObject* parent)
    : CredentialStore(parent), serviceName(service)
{
}

KeychainCredentialStore::~KeychainCredentialStore()
{
    QObject* application = QCoreApplication::instance();
    for (QKeychain::Job* job : findChildren<QKeychain::Job*>(QString(), Qt::FindDirectChildrenOnly))
        job->setParent(application);
}

void KeychainCredentialStore::read(const QString& key, QObject* context, ReadCallback done)
{
    auto* job = new QKeychain::ReadPasswordJob(serviceName, this);
    job->setKey(key);
    run(this, job, context, [done](Status status, const QString& value) {
        if (done)
            done(status, value);
    });
}

void KeychainCredentialStore::write(const QString& key, const QString& value, QObject* context,
                                    DoneCallback done)
{
    auto* job = new QKeychain::WritePasswordJob(serviceName, this);
    job->setKey(key);
    job->setTextData(value);
    run(this, job, context, [done](Status status, const QString&) {
        if (done)
            done(status == Status::Absent ? Status::Failed : status);
    });
}

void KeychainCredentialStore::remove(const QString& key, QObject* context, DoneCallback done)
{
    auto* job = new QKeychain::DeletePasswordJob(serviceName, this);
    job->setKey(key);
    run(this, job, context, [done](Status status, const QString&) {
        if (done)
            done(status);
    });
}
