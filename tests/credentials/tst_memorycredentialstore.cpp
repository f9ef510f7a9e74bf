// The in-memory credential store answers like the real one: once, later from the event loop,
// never inside the call, and not at all to a context object that is gone.
#include "memorycredentialstore.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <optional>

using Status = CredentialStore::Status;
// Lets a Status travel inside a QVariant, which is how the test table stores its columns and
// QFETCH reads them back.
Q_DECLARE_METATYPE(Status)

class TestMemoryCredentialStore : public QObject
{
    Q_OBJECT
private slots:
    void answersLaterFromTheEventLoop_data();
    void answersLaterFromTheEventLoop();
    void dropsAnswersToDeadContexts();
    void unreachableStoreFailsAndKeepsNothing();
};

namespace {

// What the callbacks record. The status starts as Failed, which no row of the table expects, so a
// match with Ok or Absent must come from a real answer.
struct Answer
{
    int calls = 0;
    Status status = Status::Failed;
    QString value;
};

} // namespace

void TestMemoryCredentialStore::answersLaterFromTheEventLoop_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("stored"); // "Account/Key" holds "t1" before the call
    QTest::addColumn<Status>("status");
    // Write and remove answer with a status alone, so their rows expect the value to stay empty.
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("storedAfter");
    QTest::newRow("read stored") << "read" << true << Status::Ok << "t1" << true;
    QTest::newRow("read absent") << "read" << false << Status::Absent << "" << false;
    QTest::newRow("write new") << "write" << false << Status::Ok << "" << true;
    QTest::newRow("write over") << "write" << true << Status::Ok << "" << true;
    QTest::newRow("remove stored") << "remove" << true << Status::Ok << "" << false;
    QTest::newRow("remove absent") << "remove" << false << Status::Absent << "" << false;
}

void TestMemoryCredentialStore::answersLaterFromTheEventLoop()
{
    QFETCH(QString, operation);
    QFETCH(bool, stored);
    QFETCH(Status, status);
    QFETCH(QString, value);
    QFETCH(bool, storedAfter);
    MemoryCredentialStore store;
    const QString key = QStringLiteral("Account/Key");
    if (stored)
        store.insert(key, QStringLiteral("t1"));
    Answer answer;
    // Shared by write and remove, whose callbacks take only a status; read needs its own to catch
    // the text as well.
    const auto done = [&answer](Status got) {
        ++answer.calls;
        answer.status = got;
    };
    if (operation == QLatin1String("read"))
        store.read(key, this, [&answer](Status got, const QString& text) {
            ++answer.calls;
            answer.status = got;
            answer.value = text;
        });
    else if (operation == QLatin1String("write"))
        store.write(key, QStringLiteral("t2"), this, done);
    else
        store.remove(key, this, done);
    // The event loop has not run since the call, so a count above 0 here would mean the callback
    // ran inside it.
    QCOMPARE(answer.calls, 0); // never inside the call
    QTRY_COMPARE(answer.calls, 1);
    QCOMPARE(answer.status, status);
    QCOMPARE(answer.value, value);
    QCOMPARE(store.contains(key), storedAfter);
    // In the "write over" row the key exists before and after, so contains() alone could not tell
    // "t2" from a leftover "t1".
    if (operation == QLatin1String("write"))
        QCOMPARE(store.value(key), QStringLiteral("t2"));
    // Another pass through the event loop gives a second, unwanted answer the chance to show up
    // before the count is checked again.
    QCoreApplication::processEvents();
    QCOMPARE(answer.calls, 1); // exactly once
}

void TestMemoryCredentialStore::dropsAnswersToDeadContexts()
{
    MemoryCredentialStore store;
    store.insert(QStringLiteral("k"), QStringLiteral("v"));
    int dead = 0;
    int alive = 0;
    auto context = std::make_unique<QObject>();
    store.read(QStringLiteral("k"), context.get(), [&dead](Status, const QString&) { ++dead; });
    store.write(QStringLiteral("k"), QStringLiteral("w"), context.get(), [&dead](Status) { ++dead; });
    // A call without a context object still gets its answer, which gives the test something to
    // wait for while the other two must stay silent.
    store.read(QStringLiteral("k"), nullptr, [&alive](Status, const QString&) { ++alive; });
    // The context dies before the event loop has run, so both of its answers are still outstanding
    // at this point.
    context.reset();
    QTRY_COMPARE(alive, 1);
    QCoreApplication::processEvents();
    QCOMPARE(dead, 0);
    // The write itself happened; only its answer was dropped.
    QCOMPARE(store.value(QStringLiteral("k")), QStringLiteral("w"));
}

void TestMemoryCredentialStore::unreachableStoreFailsAndKeepsNothing()
{
    MemoryCredentialStore store;
    // Inserted while the store is still available, so the last check can show that the refused
    // remove left the entry in place.
    store.insert(QStringLiteral("k"), QStringLiteral("v"));
    store.setAvailable(false);
    QList<Status> statuses;
    store.read(QStringLiteral("k"), this, [&statuses](Status got, const QString& value) {
        statuses.append(got);
        QVERIFY(value.isEmpty());
    });
    store.write(QStringLiteral("n"), QStringLiteral("x"), this,
                [&statuses](Status got) { statuses.append(got); });
    store.remove(QStringLiteral("k"), this, [&statuses](Status got) { statuses.append(got); });
    QTRY_COMPARE(statuses.size(), 3);
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(statuses, (QList<Status>{Status::Failed, Status::Failed, Status::Failed}));
    QVERIFY(!store.contains(QStringLiteral("n")));
    QVERIFY(store.contains(QStringLiteral("k")));
}

// Runs the tests under a QCoreApplication, which supplies the event loop the answers need without
// requiring a display.
QTEST_GUILESS_MAIN(TestMemoryCredentialStore)
#include "tst_memorycredentialstore.moc"
