/*
 * Checks the native helper behind a device menu, first through direct C++ calls and then through
 * an object created from QML text. Entries are added by type, one may be selected, and removal
 * returns a string that tells the caller what to do next. The tests turn the list into a short
 * summary text and count the helper's two signals with spies. Since a spy counts only from its
 * creation, where it stands among the setup calls decides which emissions a test sees. Removed
 * entries are destroyed through deferred deletion, so the lifetime tests deliver those events by
 * hand.
 */
#include "devicedropdownmenuhelper.h"
#include "devicedropdownmenuitem.h"
#include "qmlutilitytypes.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

namespace {

// Reads the list anew on each call, so a result taken before an add or a removal does not follow
// later changes. The variant has to hold exactly a QList<QObject*>, and the cast gives null for an
// object of another class.
QList<DeviceDropdownMenuItem*> entries(const DeviceDropdownMenuHelper& helper)
{
    QList<DeviceDropdownMenuItem*> list;
    for (QObject* object : helper.devices().value<QList<QObject*>>())
        list.append(qobject_cast<DeviceDropdownMenuItem*>(object));
    return list;
}

// "type:selected" per entry, in list order, e.g. "mosfet:1 tallo:0".
QString summary(const DeviceDropdownMenuHelper& helper)
{
    QStringList parts;
    for (DeviceDropdownMenuItem* entry : entries(helper))
        parts << entry->deviceType() + ':' + (entry->selectionState() ? '1' : '0');
    return parts.join(' ');
}

// Only "mosfet" gets the "n1w" connection. The name is built from the type, so a test can predict
// it: "tallo" becomes "Name of tallo". Filling a type that is already listed sends the same values
// again, which makes it a refresh without differences.
void fill(DeviceDropdownMenuHelper& helper, const QStringList& types)
{
    for (const QString& type : types)
        helper.addDevice(type, type == "mosfet" ? "n1w" : "bt", "Name of " + type, "none");
}

// The helper is the root element, so both functions can be invoked on the created object itself.
// removeFirstAndRead keeps a reference to the entry across removeDevice and reads its name only
// afterwards, which works only while the native object still exists.
const QByteArray menu = R"(
import DeviceDropdownMenuHelper 1.0
DeviceDropdownMenuHelper {
    function names() {
        var list = []
        for (var i = 0; i < devices.length; ++i)
            list.push(devices[i].deviceType + "/" + devices[i].name)
        return list.join(",")
    }
    function removeFirstAndRead() {
        var first = devices[0]
        var next = removeDevice(first.deviceType)
        return first.name + "|" + next
    }
}
)";

} // namespace

class TestDeviceDropdownMenu : public QObject
{
    Q_OBJECT
private slots:
    void addingAgainRefreshesInPlace();
    void addingKeepsSelection();
    void selectDevice();
    void removeDevice_data();
    void removeDevice();
    void entriesLiveUntilTheEventLoopRuns();
    void qmlSeesEntriesInOrder();
};

// A type is the key of an entry: adding it again updates the existing object and keeps its place,
// so pointers held by QML stay valid. New entries announce no current device, but a refresh does,
// even though nothing is selected here.
void TestDeviceDropdownMenu::addingAgainRefreshesInPlace()
{
    DeviceDropdownMenuHelper helper;
    QSignalSpy devices(&helper, &DeviceDropdownMenuHelper::devicesChanged);
    QSignalSpy current(&helper, &DeviceDropdownMenuHelper::currentDeviceChanged);
    helper.addDevice("wavlet", "bt", "Wavlet A", "none");
    helper.addDevice("mosfet", "n1w", "Orvik", "expert");
    QCOMPARE(current.count(), 0);
    DeviceDropdownMenuItem* wavlet = entries(helper).at(0);
    QSignalSpy changed(wavlet, &DeviceDropdownMenuItem::deviceChanged);

    helper.addDevice("wavlet", "bt", "Wavlet B", "none");
    QCOMPARE(summary(helper), QString("wavlet:0 mosfet:0"));
    QCOMPARE(entries(helper).at(0), wavlet);
    QCOMPARE(wavlet->name(), QString("Wavlet B"));
    QCOMPARE(changed.count(), 1); // only the name differed
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.at(0), (QVariantList{"wavlet", "bt", "Wavlet B", "none"}));
    // Two new entries and one refresh: each add announces the list once.
    QCOMPARE(devices.count(), 3);

    helper.addDevice("wavlet", "n1w", "Wavlet C", "basic");
    // Connection, name and edition all differ this time, so three more signals join the first one:
    // 1 + 3 = 4.
    QCOMPARE(changed.count(), 4);
    QCOMPARE(wavlet->connectionType(), QString("n1w"));
    QCOMPARE(wavlet->firmwareEdition(), QString("basic"));
    QCOMPARE(wavlet->deviceType(), QString("wavlet"));
}

void TestDeviceDropdownMenu::addingKeepsSelection()
{
    DeviceDropdownMenuHelper helper;
    fill(helper, {"mosfet"});
    helper.selectDevice("mosfet");
    // Created after the selection, so that the announcement made by selectDevice is not counted.
    QSignalSpy current(&helper, &DeviceDropdownMenuHelper::currentDeviceChanged);
    fill(helper, {"tallo"});
    QCOMPARE(summary(helper), QString("mosfet:1 tallo:0"));
    QCOMPARE(current.count(), 0);
    // Refreshing the selected entry keeps it selected.
    fill(helper, {"mosfet"});
    QCOMPARE(summary(helper), QString("mosfet:1 tallo:0"));
    // The refresh carried the same values as before, yet the current device is still announced
    // once.
    QCOMPARE(current.count(), 1);
}

void TestDeviceDropdownMenu::selectDevice()
{
    DeviceDropdownMenuHelper helper;
    helper.addDevice("mosfet", "n1w", "Orvik v3", "expert");
    helper.addDevice("tallo", "bt", "Tallo", "none");
    helper.selectDevice("mosfet");
    // Both spies start after the two adds and the first selection, so the counts below come from
    // the later calls alone.
    QSignalSpy devices(&helper, &DeviceDropdownMenuHelper::devicesChanged);
    QSignalSpy current(&helper, &DeviceDropdownMenuHelper::currentDeviceChanged);

    helper.selectDevice("tallo");
    QCOMPARE(summary(helper), QString("mosfet:0 tallo:1"));
    QCOMPARE(current.count(), 1);
    // The signal carries type, connection, name and firmware edition in the same order as the
    // arguments of addDevice.
    QCOMPARE(current.at(0), (QVariantList{"tallo", "bt", "Tallo", "none"}));
    QCOMPARE(devices.count(), 1);

    helper.selectDevice("tallo"); // already selected: announced again
    QCOMPARE(current.count(), 2);

    helper.selectDevice("orvbt"); // not listed: nothing selected
    QCOMPARE(summary(helper), QString("mosfet:0 tallo:0"));
    QCOMPARE(current.count(), 2);
    // One list change for each of the three calls: moving to "tallo", selecting it again, and
    // clearing the selection with "orvbt". The last one changed the list without announcing a
    // current device.
    QCOMPARE(devices.count(), 3);

    // "Tallo" is the display name of a listed entry, so this also shows that names are not
    // searched.
    helper.selectDevice("Tallo"); // types compare case-sensitively
    QCOMPARE(summary(helper), QString("mosfet:0 tallo:0"));
}

// "result" is the string returned by removeDevice, "after" the summary of what is left, and
// "listChanges" the expected number of devicesChanged signals. An unlisted type leaves the list
// alone and emits nothing.
void TestDeviceDropdownMenu::removeDevice_data()
{
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("listChanges");
    QTest::newRow("not listed") << QStringList{"mosfet", "tallo"} << "mosfet"
                                << "orvbt"
                                << "no_action_required"
                                << "mosfet:1 tallo:0" << 0;
    QTest::newRow("only entry") << QStringList{"wavlet"} << "wavlet"
                                << "wavlet"
                                << "none"
                                << "" << 1;
    // The returned type is only a suggestion to the caller: "tallo" comes back, but its entry
    // stays unselected, as "tallo:0" shows.
    QTest::newRow("first of two") << QStringList{"mosfet", "tallo"} << "mosfet"
                                  << "mosfet"
                                  << "tallo"
                                  << "tallo:0" << 1;
    QTest::newRow("second of two") << QStringList{"mosfet", "tallo"} << "tallo"
                                   << "tallo"
                                   << "mosfet"
                                   << "mosfet:0" << 1;
    // The result is the first remaining entry, not the selected one: "mosfet" is returned while
    // "orvbt" keeps its selection.
    QTest::newRow("middle keeps the order") << QStringList{"mosfet", "wavlet", "orvbt"} << "orvbt"
                                            << "wavlet"
                                            << "mosfet"
                                            << "mosfet:0 orvbt:1" << 1;
}

void TestDeviceDropdownMenu::removeDevice()
{
    QFETCH(QStringList, types);
    QFETCH(QString, selected);
    QFETCH(QString, removed);
    QFETCH(QString, result);
    QFETCH(QString, after);
    QFETCH(int, listChanges);
    DeviceDropdownMenuHelper helper;
    fill(helper, types);
    helper.selectDevice(selected);
    QSignalSpy devices(&helper, &DeviceDropdownMenuHelper::devicesChanged);
    QSignalSpy current(&helper, &DeviceDropdownMenuHelper::currentDeviceChanged);
    QCOMPARE(helper.removeDevice(removed), result);
    QCOMPARE(summary(helper), after);
    QCOMPARE(devices.count(), listChanges);
    // Removing even the selected entry does not announce a new current device; the caller learns
    // of a successor from the return value.
    QCOMPARE(current.count(), 0);
}

// Entries handed to QML belong to the native side and are deleted only from the event loop,
// after QML has had the new list.
void TestDeviceDropdownMenu::entriesLiveUntilTheEventLoopRuns()
{
    // A QPointer turns null when its object is destroyed, which lets the test observe the deletion
    // without touching freed memory.
    QPointer<DeviceDropdownMenuItem> removed;
    QPointer<DeviceDropdownMenuItem> kept;
    {
        DeviceDropdownMenuHelper helper;
        fill(helper, {"mosfet", "tallo"});
        removed = entries(helper).at(0);
        kept = entries(helper).at(1);
        QCOMPARE(QQmlEngine::objectOwnership(removed), QQmlEngine::CppOwnership);
        QCOMPARE(QQmlEngine::objectOwnership(kept), QQmlEngine::CppOwnership);
        // Without a parent, the helper's destructor cannot delete the entry as a child, so the
        // entry can outlast the helper.
        QVERIFY(removed->parent() == nullptr);

        helper.removeDevice("mosfet");
        QVERIFY(removed);
        QCOMPARE(removed->name(), QString("Name of mosfet"));
        // No event loop runs inside the test, so the deferred deletion is delivered explicitly;
        // the null receiver means every object with such an event pending.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!removed);
        QVERIFY(kept);
    }
    // The helper is gone at the end of the block, but its remaining entry still waits for its own
    // deferred deletion.
    QVERIFY(kept);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!kept);
}

void TestDeviceDropdownMenu::qmlSeesEntriesInOrder()
{
    // The QML text imports a module, so its types must be registered before the component is
    // created.
    registerQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(menu, QUrl());
    // Declared after the engine, so it is destroyed before the engine it depends on.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto* helper = qobject_cast<DeviceDropdownMenuHelper*>(object.get());
    QVERIFY(helper);
    helper->addDevice("orvbt", "bt", "Orvik BT", "advanced");
    helper->addDevice("mosfet", "n1w", "Pelvar v2", "basic");
    helper->addDevice("orvbt", "bt", "Orvik BT 2", "advanced");

    QVariant names;
    // Untyped QML functions take and return QVariant, and invokeMethod finds them only with that
    // exact type.
    QVERIFY(QMetaObject::invokeMethod(object.get(), "names", Q_RETURN_ARG(QVariant, names)));
    QCOMPARE(names.toString(), QString("orvbt/Orvik BT 2,mosfet/Pelvar v2"));

    // QML that still holds the removed entry can read it to the end of its handler.
    QVariant read;
    QVERIFY(QMetaObject::invokeMethod(object.get(), "removeFirstAndRead",
                                      Q_RETURN_ARG(QVariant, read)));
    QCOMPARE(read.toString(), QString("Orvik BT 2|mosfet"));
    // Garbage collection and deferred deletion both run before the list is read again, so a
    // dangling entry would show up in the next call.
    engine.collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(QMetaObject::invokeMethod(object.get(), "names", Q_RETURN_ARG(QVariant, names)));
    QCOMPARE(names.toString(), QString("mosfet/Pelvar v2"));
}

// Sets up a QCoreApplication without a GUI, which the posted events need. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDeviceDropdownMenu)
#include "tst_devicedropdownmenu.moc"
