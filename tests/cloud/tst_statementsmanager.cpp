/*
 * Replays scripted add and remove steps on a StatementsManager and checks the resulting list, its
 * order and the number of list signals. The table test does its setup unobserved and watches just
 * the last step, so a row's signal count belongs to that step. Two further tests cover what the
 * table cannot show: the signals and lifetime of a single item, and access by property name as QML
 * does it.
 */
#include "statementsmanager.h"

#include <QSignalSpy>
#include <QtTest>

// A step on a manager: "add icon device action label", "remove device" or
// "remove device action".
Q_DECLARE_METATYPE(QList<QStringList>)

namespace {

// An add step needs five entries, because at() asserts on a missing index. The reaction is derived
// from the label, so "first" gives "reaction of first". Any first word other than "add" means a
// removal, and the size selects the overload: two entries remove a whole device, three remove one
// action.
void run(StatementsManager& manager, const QStringList& step)
{
    if (step.first() == QLatin1String("add"))
        manager.addStatement(step.at(1), step.at(2), step.at(3), QString(), step.at(4),
                             QStringLiteral("reaction of ") + step.at(4));
    else if (step.size() == 2)
        manager.removeStatement(step.at(1));
    else
        manager.removeStatement(step.at(1), step.at(2));
}

// Every statement as "icon device action message", in list order.
QStringList contents(const StatementsManager& manager)
{
    QStringList list;
    for (QObject* object : manager.statements()) {
        // The cast yields null for any other type and its result is used at once, so the list must
        // hold StatementsBarItem objects only.
        const auto* item = qobject_cast<const StatementsBarItem*>(object);
        list << QStringList{item->icon(), item->deviceType(), item->action(), item->message()}.join(' ');
    }
    return list;
}

} // namespace

class TestStatementsManager : public QObject
{
    Q_OBJECT
private slots:
    void steps_data();
    void steps();
    void updateKeepsItemAndSignalsOnlyChanges();
    void propertyFromQmlSide();
};

void TestStatementsManager::steps_data()
{
    QTest::addColumn<QList<QStringList>>("setup");
    QTest::addColumn<QStringList>("last");
    QTest::addColumn<QStringList>("expected");
    // True stands for exactly one statementsChanged from the last step, false for none.
    QTest::addColumn<bool>("signalled");

    const QStringList blockedA{"add", "error", "mosfet", "device_blocked", "first"};
    const QStringList noProgram{"add", "error", "mosfet", "no_program_detected", "bootloader"};
    const QStringList update{"add", "info", "mosfet", "update_firmware_available", "update"};
    const QStringList cordexUpdate{"add", "info", "cordex", "update_firmware_available", "cx"};

    QTest::newRow("first add appends")
        << QList<QStringList>{} << blockedA << QStringList{"error mosfet device_blocked first"}
        << true;
    QTest::newRow("same device and action again: one item, second label")
        << QList<QStringList>{blockedA}
        << QStringList{"add", "error", "mosfet", "device_blocked", "second"}
        << QStringList{"error mosfet device_blocked second"} << true;
    // Device and action alone identify a statement. The second add passes "info", yet the item
    // keeps "error" and takes over just the new label.
    QTest::newRow("another icon for the same statement keeps the first icon")
        << QList<QStringList>{blockedA}
        << QStringList{"add", "info", "mosfet", "device_blocked", "second"}
        << QStringList{"error mosfet device_blocked second"} << true;
    // "Mosfet" and "mosfet" count as two devices, so this add creates a second item, and that item
    // does take the "info" icon.
    QTest::newRow("matching is case-sensitive")
        << QList<QStringList>{blockedA}
        << QStringList{"add", "info", "Mosfet", "device_blocked", "other"}
        << QStringList{"error mosfet device_blocked first", "info Mosfet device_blocked other"}
        << true;
    QTest::newRow("other actions append in order")
        << QList<QStringList>{noProgram, cordexUpdate} << update
        << QStringList{"error mosfet no_program_detected bootloader",
                       "info cordex update_firmware_available cx",
                       "info mosfet update_firmware_available update"}
        << true;
    // Two of the three statements go in one call, and the list is still announced once, not once
    // per removed item.
    QTest::newRow("remove by device takes every action, keeps the others' order")
        << QList<QStringList>{noProgram, cordexUpdate, update} << QStringList{"remove", "mosfet"}
        << QStringList{"info cordex update_firmware_available cx"} << true;
    QTest::newRow("remove one action")
        << QList<QStringList>{noProgram, cordexUpdate, update}
        << QStringList{"remove", "mosfet", "no_program_detected"}
        << QStringList{"info cordex update_firmware_available cx",
                       "info mosfet update_firmware_available update"}
        << true;
    QTest::newRow("remove of an absent action: nothing, no signal")
        << QList<QStringList>{noProgram, update}
        << QStringList{"remove", "mosfet", "device_blocked"}
        << QStringList{"error mosfet no_program_detected bootloader",
                       "info mosfet update_firmware_available update"}
        << false;
    QTest::newRow("remove on an empty manager: no signal")
        << QList<QStringList>{} << QStringList{"remove", "cordex"} << QStringList{} << false;
    // The removed statement leaves nothing behind: added again, it goes to the end of the list
    // instead of its old first place, and takes the icon "info" although it had "error" before.
    QTest::newRow("add after a removal appends anew")
        << QList<QStringList>{blockedA, noProgram, QStringList{"remove", "mosfet", "device_blocked"}}
        << QStringList{"add", "info", "mosfet", "device_blocked", "again"}
        << QStringList{"error mosfet no_program_detected bootloader",
                       "info mosfet device_blocked again"}
        << true;
}

void TestStatementsManager::steps()
{
    QFETCH(QList<QStringList>, setup);
    QFETCH(QStringList, last);
    QFETCH(QStringList, expected);
    QFETCH(bool, signalled);

    StatementsManager manager;
    for (const QStringList& step : setup)
        run(manager, step);
    // Holds the item pointers as they stand after the setup, for the identity check at the end.
    const QList<QObject*> before = manager.statements();
    // Created after the setup steps, so that their signals are not counted.
    QSignalSpy changed(&manager, &StatementsManager::statementsChanged);
    run(manager, last);
    QCOMPARE(contents(manager), expected);
    QCOMPARE(changed.count(), signalled ? 1 : 0);
    // An update changes the item in place: the objects QML holds stay valid.
    if (last.first() == QLatin1String("add") && manager.statements().size() == before.size())
        QCOMPARE(manager.statements(), before);
}

// Separates the item's own signal from the list's. An item reports changed values only, and a
// differing icon on a repeated add is not one of them, since the icon stays as first given.
void TestStatementsManager::updateKeepsItemAndSignalsOnlyChanges()
{
    StatementsManager manager;
    manager.addStatement("error", "mosfet", "device_blocked", "", "label",
                         "open_nortak_messenger");
    auto* item = qobject_cast<StatementsBarItem*>(manager.statements().first());
    // QPointer turns null when its object is destroyed, which makes the deletion observable
    // without touching the raw pointer afterwards.
    QPointer<StatementsBarItem> watched(item);
    QSignalSpy itemChanged(item, &StatementsBarItem::statementChanged);

    // The same values again: the list is announced, the item itself did not change.
    manager.addStatement("info", "mosfet", "device_blocked", "", "label", "open_nortak_messenger");
    QCOMPARE(itemChanged.count(), 0);
    manager.addStatement("info", "mosfet", "device_blocked", "", "new label", "update_velda");
    // The count runs over both calls: 0 from the repeated values, then 2 because label and
    // reaction both changed.
    QCOMPARE(itemChanged.count(), 2);
    QCOMPARE(item->message(), QStringLiteral("new label"));
    QCOMPARE(item->reaction(), QStringLiteral("update_velda"));
    QCOMPARE(item->icon(), QStringLiteral("error"));

    // No event loop runs between this call and the check, so the item has to be destroyed before
    // removeStatement() returns; a deferred deletion would fail here.
    manager.removeStatement("mosfet");
    QVERIFY(watched.isNull());
}

void TestStatementsManager::propertyFromQmlSide()
{
    StatementsManager manager;
    manager.addStatement("info", "wavlet", "update_firmware_available", "", "text",
                         "go_to_available_firmware_list");
    // Goes through the meta-object by name, as a QML binding would. A misspelt or undeclared
    // property gives an invalid QVariant and thus an empty list, which the size check catches
    // before first() is used.
    const QVariant value = manager.property("statements");
    const QList<QObject*> list = value.value<QList<QObject*>>();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first()->property("deviceType").toString(), QStringLiteral("wavlet"));
    QCOMPARE(list.first()->property("reaction").toString(),
             QStringLiteral("go_to_available_firmware_list"));
    QCOMPARE(list.first()->property("subPage").toString(), QString());
}

QTEST_GUILESS_MAIN(TestStatementsManager)
#include "tst_statementsmanager.moc"
