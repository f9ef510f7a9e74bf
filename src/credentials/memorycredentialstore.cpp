/*
 * Keeps secrets in a hash and answers through queued callbacks. Each operation does its work on
 * the hash at once and only the answer is delayed, so a read made right after a write already
 * finds the new value.
 */
#include "memorycredentialstore.h"

#include <QPointer>

namespace {

// Runs answer later from the event loop of store's thread, unless context (when given) is
// gone by then.
template <typename Answer>
void later(QObject* store, QObject* context, Answer answer)
{
    // Remembered separately because a null QPointer alone cannot tell a context that was never
    // given from one that has been destroyed.
    const bool guarded = context != nullptr;
    QPointer<QObject> alive(context);
    // The store is the receiver, so destroying it drops answers still waiting in the queue.
    QMetaObject::invokeMethod(
        store,
        [guarded, alive, answer] {
            if (guarded && !alive)
                return;
            answer();
        },
        Qt::QueuedConnection);
}

} // namespace

MemoryCredentialStore::MemoryCredentialStore(QObject* parent) : CredentialStore(parent) {}

void MemoryCredentialStore::read(const QString& key, QObject* context, ReadCallback done)
{
    Status status = Status::Failed;
    QString value;
    if (reachable) {
        const auto found = entries.constFind(key);
        status = found == entries.constEnd() ? Status::Absent : Status::Ok;
        if (found != entries.constEnd())
            value = *found;
    }
    // Status and value are captured now, so changes made before the callback runs do not alter the
    // answer.
    later(this, context, [done, status, value] {
        if (done)
            done(status, value);
    });
}

void MemoryCredentialStore::write(const QString& key, const QString& value, QObject* context,
                                  DoneCallback done)
{
    if (reachable)
        entries.insert(key, value);
    const Status status = reachable ? Status::Ok : Status::Failed;
    later(this, context, [done, status] {
        if (done)
            done(status);
    });
}

void MemoryCredentialStore::remove(const QString& key, QObject* context, DoneCallback done)
{
    Status status = Status::Failed;
    if (reachable)
        status = entries.remove(key) > 0 ? Status::Ok : Status::Absent;
    later(this, context, [done, status] {
        if (done)
            done(status);
    });
}
