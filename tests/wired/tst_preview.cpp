// Preview units: set up from the default images without hardware, their settings answered at
// once, their end, and how they meet a real unit and the adapter.

#include "defaultimages.h"
#include "emulatedlink.h"
#include "settingschanges.h"
#include "unitprofile.h"

#include <QtTest>

namespace {

// Compared as a whole list, so order counts and an extra or missing entry fails the test.
const QStringList previewShown = {"cordex: connect_preview!", "mosfet: connected!",
                                  "mosfet: connect_preview!", "settings connection "};
// The exclamation mark matters: a real unit's end is logged as "mosfet: disconnected", and the
// lists are searched for whole entries, so neither matches the other.
const QStringList previewEnded = {"mosfet: disconnected!", "mosfet: disconnect_preview!"};

} // namespace

class TestPreview : public QObject
{
    Q_OBJECT
private slots:
    void previewOfEachUnit_data();
    void previewOfEachUnit();
    void endWithoutPreview();
    void unknownDevice();
    void noReportsForAPreview();
    void previewReplacesRealUnit();
};

// Two devices, three variants and three editions give 18 rows, tagged like "orvik v2_drevo basic".
// Qt Test runs previewOfEachUnit once for each.
void TestPreview::previewOfEachUnit_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("edition");
    for (const QString device : {"orvik", "pelvar"})
        for (const QString variant : {"v2", "v3", "v2_drevo"})
            for (const QString edition : {"basic", "advanced", "expert"})
                QTest::addRow("%s %s %s", qPrintable(device), qPrintable(variant),
                              qPrintable(edition))
                    << device << variant << edition;
}

void TestPreview::previewOfEachUnit()
{
    QFETCH(QString, device);
    QFETCH(QString, variant);
    QFETCH(QString, edition);
    EmulatedLink link; // no scan: no hardware at all
    link.wired().onShowPreview(device, variant, edition);
    QCOMPARE(link.link->log, previewShown);
    Mosfet* unit = link.link->devices.currentMosfet();
    QVERIFY(unit && unit->virtualUnit);
    QCOMPARE(unit->kind, device == "orvik" ? int(MosfetKind::Orvik) : int(MosfetKind::Pelvar));
    QCOMPARE(unit->serialNumber(), QStringLiteral("PREVIEW"));
    const QByteArray image =
        device == "orvik" ? OrvikEeprom::defaultImage(unit->variant, unit->firmwareInfo.edition)
                          : PelvarEeprom::defaultImage(unit->variant, unit->firmwareInfo.edition);
    // The default image is padded with zero bytes, or cut, to the full image size before
    // comparing.
    QCOMPARE(unit->eeprom.image(), image.leftJustified(Eeprom::imageSize, '\0', true));

    // A save is answered within the call, and the image has the change already.
    const SettingsChangeSet changeSet = changeSetOfBytes(unit->eeprom, 1, "general");
    QVERIFY(!changeSet.settings.isEmpty());
    // Emptied so that the comparison after the save sees only what the save itself logged.
    link.link->log.clear();
    queueChangeSet(link, unit->eeprom, changeSet);
    QCOMPARE(link.link->log, QStringList{"settings general "});
    QVERIFY(!unit->eeprom.saving);
    const Setting& changed = changeSet.settings.first();
    QCOMPARE(unit->eeprom.getProfilableSetting(changed.name, changed.profile), changed.value);

    link.link->log.clear();
    link.wired().onShowPreview("none", "", "");
    QCOMPARE(link.link->log, previewEnded);
    QVERIFY(!link.link->devices.currentMosfet());
    // The unit object outlives its preview: it is no longer current, but the pointer still holds
    // and its virtual mark is cleared.
    QVERIFY(!unit->virtualUnit);
    // Gives a stray request time to reach the emulator before its log is checked.
    pause(50);
    QVERIFY(link.emulator.log().requests().isEmpty());
}

void TestPreview::endWithoutPreview()
{
    EmulatedLink link;
    link.wired().onShowPreview("none", "", "");
    // Ending is announced even when there was nothing to end.
    QCOMPARE(link.link->log, previewEnded);
}

void TestPreview::unknownDevice()
{
    EmulatedLink link;
    // Device names are case-sensitive: "orvik" is accepted elsewhere, "Orvik" is not. An unknown
    // name is ignored without any entry, not even that of an ended preview.
    link.wired().onShowPreview("Orvik", "v3", "expert");
    link.wired().onShowPreview("kestro", "", "");
    QVERIFY(link.link->log.isEmpty());
    QVERIFY(!link.link->devices.currentMosfet());
}

void TestPreview::noReportsForAPreview()
{
    EmulatedLink link;
    QVERIFY(
        link.connectUnit(UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert), "> A 00"));
    // The real unit is let go by the pages; the same unit object then shows a preview.
    link.emulator.unplugUnit();
    link.wired().onDisconnectMosfetEvent();
    // Taken after the real unit was let go, so a report about that unit is not counted against the
    // previews.
    const int from = link.size();
    link.wired().onShowPreview("orvik", "v3", "expert");
    // The object served a real unit before; its old link id must not stay, or the preview's end
    // could be reported under it.
    QCOMPARE(link.link->devices.currentMosfet()->linkId, -1);
    link.wired().onShowPreview("none", "", "");
    link.wired().onShowPreview("orvik", "v2", "basic");
    // The previews end in three different ways: by "none", by the pages' disconnect, and by the
    // adapter going away.
    link.wired().onDisconnectMosfetEvent();
    link.wired().onShowPreview("pelvar", "v3", "expert");
    // Deactivating the adapter drops the preview without a report either.
    link.link->deviceList.updateCordexConnectionState(false);
    QVERIFY(link.link->waitForEntry("cordex: disconnected", 2000, from) > 0);
    // A report sent late would still land in the log before the check.
    pause(100);
    QVERIFY2(entriesStartingWith(link.since(from), "report").isEmpty(),
             qPrintable(link.link->dump()));
}

void TestPreview::previewReplacesRealUnit()
{
    EmulatedLink link;
    Mosfet* real =
        link.connectUnit(UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert), "> A 00");
    QVERIFY(real);
    pause(100);
    const int from = link.size();
    link.wired().onShowPreview("orvik", "v2", "advanced");
    // No wait comes before this comparison: the real unit's report and end, then the whole
    // preview, must be logged within the call, in this order.
    QCOMPARE(link.since(from),
             QStringList({"report 7 link 42", "mosfet: disconnected"}) + previewShown);
    Mosfet* preview = link.link->devices.currentMosfet();
    QVERIFY(preview && preview->virtualUnit);
    // Kept to show later that the real unit's late reply changed nothing in the preview.
    const QByteArray image = preview->eeprom.image();
    // The real unit's poll chain ends; its last reply is read by nobody and the detection loop
    // goes on, until the real unit's identification ends the preview.
    const int shown = link.size();
    // The first sign that detection is running again while the preview is shown.
    QVERIFY(link.link->waitForEntry("> 3 00", 3000, shown) > 0);
    QVERIFY(preview->sensorMap.isEmpty());
    QCOMPARE(preview->eeprom.image(), image);
    const int forced = link.link->waitForEntry("mosfet: forced_disconnect", 8000, shown);
    QVERIFY2(forced > 0, qPrintable(link.link->dump()));
    const QStringList between = link.link->log.mid(shown, forced - shown);
    QVERIFY(!between.contains("sensors"));
    QVERIFY(between.contains("> 3 00"));
    // One 'A' may still appear after the switch; a second would mean that the old poll chain is
    // still running.
    QVERIFY(entriesStartingWith(between, "> A").size() <= 1);
    // The real unit's end was logged before this range, so a second one here would announce it
    // twice.
    QVERIFY(!between.contains("mosfet: disconnected"));
}

QTEST_GUILESS_MAIN(TestPreview)
#include "tst_preview.moc"
