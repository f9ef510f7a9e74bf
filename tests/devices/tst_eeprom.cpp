/*
 * Checks how settings are placed in the bytes of a unit's EEPROM image and how changes to them
 * become byte writes. The unit's kind, variant, edition and program version choose a layout, the
 * layout gives each setting its addresses and mask, and reads and writes go through those. Changes
 * enter with apply(): a real unit queues them until takeNextWrites() turns one set into writes,
 * while a preview unit changes its image at once. Both paths leave the replaced values in
 * lastChangeSet, which restore() uses to undo the change. Tests that depend on the layout must
 * therefore set up the unit before they touch settings.
 */
#include "devicekinds.h"
#include "eeprom.h"
#include "kestro.h"
#include "orvik.h"
#include "pelvar.h"

#include <QtTest>

using N = SettingsList::Name;
using Writes = QList<EepromByteWrite>;

Q_DECLARE_METATYPE(N)

namespace {

// An Orvik unit whose image uses the expert layout, or the older one.
void useLayout(Mosfet& unit, bool expert)
{
    // With this variant and program 2.9 the edition alone decides. A later program would not do:
    // layoutChoice() expects the same variant with the advanced edition to get the expert layout
    // at 3.0.
    unit.variant = MosfetVariant::V2;
    unit.firmwareInfo.edition = expert ? FirmwareEdition::Expert : FirmwareEdition::Advanced;
    unit.firmwareInfo.program = FirmwareVersion("2.9");
}

SettingsChangeSet changeSet(const QList<Setting>& settings, const QString& reason = "user")
{
    SettingsChangeSet set;
    set.settings = settings;
    set.reason = reason;
    return set;
}

QList<quint16> addressesOf(const Writes& writes)
{
    QList<quint16> addresses;
    // Keeps the order of the writes, so comparing the result checks the sequence as well as the
    // addresses.
    for (const EepromByteWrite& write : writes)
        addresses.append(write.address);
    return addresses;
}

} // namespace

class TestEeprom : public QObject
{
    Q_OBJECT
private slots:
    void layoutChoice_data();
    void layoutChoice();
    void readsBigEndianUnderMask();
    void writeOrderLastAddressFirst();
    void fieldsSharingBytesMerge();
    void writeKeepsBitsOutsideMask();
    void profiles();
    void imageBytesStayInsideImage();
    void setLoadedFalseClearsImage();
    void regionalLockByteIsWholeByte();

    void takeNextWritesSkipsUnchangedAndRemembersOldValues();
    void takeNextWritesFirstTouchOrderAcrossSettings();
    void regionalLockHeldBackUnlessIncluded();
    void takeNextWritesOnEmptyQueue();
    void realUnitQueuesOnly();
    void previewAppliesAtOnceAndRestoreUndoes();
    void restoreBeforeAnyChangeWritesNothing();
};

void TestEeprom::layoutChoice_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("expert");
    QTest::newRow("Orvik expert old firmware") << 0 << 0 << 2 << "1.0" << true;
    QTest::newRow("Kestro expert") << 1 << 0 << 2 << "1.0" << true;
    QTest::newRow("Pelvar unknown edition") << 2 << 0 << 3 << "5.0" << false;
    QTest::newRow("Orvik edition 7") << 0 << 0 << 7 << "5.0" << false;
    QTest::newRow("Pelvar basic") << 2 << 1 << 0 << "1.0" << true;
    QTest::newRow("Orvik v2 advanced 2.9") << 0 << 0 << 1 << "2.9" << false;
    // The revision counts at 3.0: 3.0-00 stays on the older layout, while 3.0-01 and a plain 3.0
    // in the next rows get the expert one.
    QTest::newRow("Orvik v3 basic 3.0-00") << 0 << 1 << 0 << "3.0-00" << false;
    QTest::newRow("Orvik v2_drevo basic 3.0-01") << 0 << 2 << 0 << "3.0-01" << true;
    QTest::newRow("Orvik v2 advanced 3.0") << 0 << 0 << 1 << "3.0" << true;
    // The version limit does not hold for this variant number, which gets the expert layout even
    // at 1.0.
    QTest::newRow("Orvik variant 5 advanced 1.0") << 0 << 5 << 1 << "1.0" << true;
    // For these kinds a high program version does not help: without the expert edition, 9.0 still
    // means the older layout.
    QTest::newRow("Kestro advanced") << 1 << 0 << 1 << "9.0" << false;
    QTest::newRow("Wavlet advanced") << 3 << 0 << 1 << "9.0" << false;
    QTest::newRow("unknown unit basic") << 4 << 0 << 0 << "9.0" << false;
}

void TestEeprom::layoutChoice()
{
    QFETCH(int, kind);
    QFETCH(int, variant);
    QFETCH(int, edition);
    QFETCH(QString, program);
    QFETCH(bool, expert);
    // The class is Orvik in each row and only the kind number changes, so the layout has to follow
    // the number and not the C++ type.
    Orvik unit(kind);
    unit.variant = variant;
    unit.firmwareInfo.edition = edition;
    unit.firmwareInfo.program = FirmwareVersion(program);
    QCOMPARE(unit.eeprom.hasExpertEepromStructure(), expert);
    // ROF_TYPE tells the layouts apart: its profile 1 lies at address 190 in the expert layout,
    // and the older one has no place for it, which shows as an empty address list.
    const QList<quint16> rofType = unit.eeprom.field(N::ROF_TYPE, 1).addresses;
    QCOMPARE(rofType, expert ? QList<quint16>{190} : QList<quint16>{});
}

void TestEeprom::readsBigEndianUnderMask()
{
    Pelvar unit(MosfetKind::Pelvar);
    unit.firmwareInfo.edition = FirmwareEdition::Basic;
    // Four bytes, highest first: 0x000186A0 is 100000. The value is signed, so FF FF FF FE below
    // reads as -2.
    unit.eeprom.writeBytes(128, QByteArray::fromHex("000186a0"));
    QCOMPARE(unit.eeprom.getSetting(N::STATS_BB_COUNTER_TOTAL), 100000);
    unit.eeprom.writeBytes(128, QByteArray::fromHex("fffffffe"));
    QCOMPARE(unit.eeprom.getSetting(N::STATS_BB_COUNTER_TOTAL), -2);
    unit.eeprom.setByte(6, 0xD5); // PRECOCKING 0x55 under 0x7F, switch bit set
    QCOMPARE(unit.eeprom.getSetting(N::PRECOCKING), 0x55);
    QCOMPARE(unit.eeprom.getSetting(N::PRECOCKING_SWITCH), 1);

    Orvik old(MosfetKind::Orvik);
    useLayout(old, false);
    // 24-bit word 0x5A5A5A: minimum in bits 0-9, maximum in bits 10-19.
    old.eeprom.writeBytes(112, QByteArray::fromHex("5a5a5a"));
    // The two fields share the middle byte. Bits 0-9 give 0x25A, or 602, and bits 10-19 give
    // 0x296, or 662.
    QCOMPARE(old.eeprom.getSetting(N::SELECTOR_COEFF_MIN), 0x5A5A5A & 0x3FF);
    QCOMPARE(old.eeprom.getSetting(N::SELECTOR_COEFF_MAX), (0x5A5A5A >> 10) & 0x3FF);
    // The bytes of a field need not be neighbours: here the high byte is at 24 and the low byte at
    // 36.
    old.eeprom.setByte(24, 0x12);
    old.eeprom.setByte(36, 0x34);
    QCOMPARE(old.eeprom.getSetting(N::STATS_EEPROM_WRITE), 0x1234);
    QCOMPARE(old.eeprom.getSetting(N::ROF_TYPE), 0); // no place in this layout
}

void TestEeprom::writeOrderLastAddressFirst()
{
    Pelvar unit(MosfetKind::Pelvar);
    unit.firmwareInfo.edition = FirmwareEdition::Expert;
    Writes writes;
    // 100000 is 0x000186A0, and the low byte A0 belongs to the last address, 131, which is written
    // first.
    unit.eeprom.writeValue(writes, unit.eeprom.field(N::STATS_BB_COUNTER_TOTAL, 0), 100000);
    QCOMPARE(writes, (Writes{{131, 0xA0}, {130, 0x86}, {129, 0x01}, {128, 0x00}}));

    Orvik old(MosfetKind::Orvik);
    useLayout(old, false);
    // All bits start set, so the cleared ones show. The field covers bits 10-19 of the 24-bit
    // word: writing 0 clears 0xFC in byte 113, leaving 0x03, and 0x0F in byte 112, leaving 0xF0.
    old.eeprom.writeBytes(112, QByteArray::fromHex("ffffff"));
    writes.clear();
    old.eeprom.writeValue(writes, old.eeprom.field(N::SELECTOR_COEFF_MAX, 0), 0);
    // Byte 114 has no bit under the mask and is not written.
    QCOMPARE(writes, (Writes{{113, 0x03}, {112, 0xF0}}));

    writes.clear();
    // A field without addresses, as a layout gives for a setting it lacks, must add no write.
    unit.eeprom.writeValue(writes, EepromField(), 5);
    QVERIFY(writes.isEmpty());
}

void TestEeprom::fieldsSharingBytesMerge()
{
    Orvik old(MosfetKind::Orvik);
    useLayout(old, false);
    const int minimum = 0x2C5; // 10 bits: 10 1100 0101
    const int maximum = 0x1B7; // 10 bits: 01 1011 0111
    Writes writes;
    old.eeprom.writeValue(writes, old.eeprom.field(N::SELECTOR_COEFF_MIN, 0), minimum);
    // Byte 113 is already in the list with the top two bits of the minimum. This call has to build
    // on that pending value, not on the image, or those bits would be lost. The word is 0x06DEC5,
    // so the writes hold C5, DE and 06.
    old.eeprom.writeValue(writes, old.eeprom.field(N::SELECTOR_COEFF_MAX, 0), maximum);
    QCOMPARE(addressesOf(writes), (QList<quint16>{114, 113, 112}));
    const quint32 word = quint32(minimum) | (quint32(maximum) << 10);
    QCOMPARE(writes.at(0).value, quint8(word));
    QCOMPARE(writes.at(1).value, quint8(word >> 8));
    QCOMPARE(writes.at(1).value & 0x03, minimum >> 8);
    QCOMPARE(writes.at(1).value >> 2, maximum & 0x3F);
    QCOMPARE(writes.at(2).value, quint8(word >> 16));
}

void TestEeprom::writeKeepsBitsOutsideMask()
{
    Orvik unit(MosfetKind::Orvik);
    useLayout(unit, true);
    unit.eeprom.setByte(33, 0x7C); // PROFILE (0x03) 0, neighbours set, switch clear
    Writes writes;
    // 0x1FE has the low bits 10, and only those two fit the mask, so 0x7C becomes 0x7E.
    unit.eeprom.writeValue(writes, unit.eeprom.field(N::PROFILE, 0), 0x1FE); // cut to 0b10
    QCOMPARE(writes, (Writes{{33, 0x7E}}));
    // Changes the pending entry for byte 33 instead of adding a second one: 0x7E with bit 7 set is
    // 0xFE.
    unit.eeprom.writeValue(writes, unit.eeprom.field(N::PROFILE_SWITCH, 0), 1);
    QCOMPARE(writes, (Writes{{33, 0xFE}}));
    QCOMPARE(quint8(unit.eeprom.image().at(33)), quint8(0x7C)); // the image is not changed
}

void TestEeprom::profiles()
{
    Orvik unit(MosfetKind::Orvik);
    useLayout(unit, true);
    // 0xFD ends in the bits 101, so reading 5 shows that the upper bits are masked off.
    unit.eeprom.setByte(223, 0xFD);
    QCOMPARE(unit.eeprom.getProfilableSetting(N::ROF_TYPE, 2), 5);
    // A profile number that does not exist reads as 0.
    QCOMPARE(unit.eeprom.getProfilableSetting(N::ROF_TYPE, 7), 0);
    QVERIFY(unit.eeprom.isSettingProfiled(N::ROF_TYPE));
    QCOMPARE(unit.eeprom.getProfileSetting(N::ROF_TYPE), (QList<int>{0, 0, 5}));

    unit.firmwareInfo.program = FirmwareVersion("3.5");
    unit.firmwareInfo.edition = FirmwareEdition::Advanced; // still the expert layout
    QVERIFY(unit.eeprom.isSettingProfiled(N::ROF_TYPE));
    // The layout still has a place for each profile, but with the advanced edition the list no
    // longer shows the 5 stored for profile 2.
    QCOMPARE(unit.eeprom.getProfileSetting(N::ROF_TYPE), (QList<int>{0, 0, 0}));

    Orvik old(MosfetKind::Orvik);
    useLayout(old, false);
    // With 0x5A in each byte, a read that found no place would stand out as 0. The setting has no
    // profiles here, yet asking for profile 2 still gives its value.
    old.eeprom.writeBytes(0, QByteArray(Eeprom::imageSize, '\x5A'));
    QVERIFY(!old.eeprom.isSettingProfiled(N::TRIGGER_VALUE));
    QCOMPARE(old.eeprom.getProfilableSetting(N::TRIGGER_VALUE, 2), 0x5A);
}

void TestEeprom::imageBytesStayInsideImage()
{
    Orvik unit(MosfetKind::Orvik);
    const QByteArray transfer(400, '\x11'); // a peer sent more than it was asked for
    unit.eeprom.writeBytes(0, transfer);
    QCOMPARE(unit.eeprom.image(), QByteArray(Eeprom::imageSize, '\x11'));
    // The image has 328 bytes, so only the first 8 of these 20 fit, at 320 to 327; the rest is
    // dropped and the image does not grow.
    unit.eeprom.writeBytes(320, QByteArray(20, '\x22'));
    QCOMPARE(unit.eeprom.image().size(), Eeprom::imageSize);
    QCOMPARE(unit.eeprom.image().mid(318), QByteArray::fromHex("11112222222222222222"));
    // Address 328 is the first one past the end. The value 0x33 is used nowhere else in this test,
    // so finding it in the image would mean that one of these three calls wrote something.
    unit.eeprom.writeBytes(328, QByteArray(4, '\x33'));
    unit.eeprom.writeBytes(0xFFFF, QByteArray(4, '\x33'));
    unit.eeprom.setByte(328, 0x33);
    QCOMPARE(unit.eeprom.image().size(), Eeprom::imageSize);
    QVERIFY(!unit.eeprom.image().contains('\x33'));
    unit.eeprom.writeBytes(10, QByteArray::fromHex("abcd"));
    QCOMPARE(unit.eeprom.image().mid(9, 4), QByteArray::fromHex("11abcd11"));

    // A short replacement is filled up with zeros: the third byte becomes 00 and does not keep the
    // old 0x11.
    unit.eeprom.replaceImage(QByteArray::fromHex("0102"));
    QCOMPARE(unit.eeprom.image().size(), Eeprom::imageSize);
    QCOMPARE(unit.eeprom.image().left(3), QByteArray::fromHex("010200"));
}

void TestEeprom::setLoadedFalseClearsImage()
{
    Orvik unit(MosfetKind::Orvik);
    unit.eeprom.writeBytes(0, QByteArray(Eeprom::imageSize, '\x07'));
    unit.eeprom.setLoaded(true);
    QVERIFY(unit.eeprom.isLoaded());
    QCOMPARE(unit.eeprom.image(), QByteArray(Eeprom::imageSize, '\x07'));
    // Only the change to false wipes the bytes; setLoaded(true) above left them as they were.
    unit.eeprom.setLoaded(false);
    QVERIFY(!unit.eeprom.isLoaded());
    QCOMPARE(unit.eeprom.image(), QByteArray(Eeprom::imageSize, '\0'));
}

void TestEeprom::regionalLockByteIsWholeByte()
{
    Orvik unit(MosfetKind::Orvik);
    useLayout(unit, true);
    unit.eeprom.setByte(64, 0xF0);
    // Replaces the whole byte, giving 0x01. A masked write such as writeValue() does would keep
    // the bits outside the field.
    unit.eeprom.setRegionalLockByte(1);
    QCOMPARE(quint8(unit.eeprom.image().at(64)), quint8(0x01));
    QCOMPARE(unit.eeprom.getSetting(N::REGIONAL_LOCK), 1);
}

void TestEeprom::takeNextWritesSkipsUnchangedAndRemembersOldValues()
{
    Orvik unit(MosfetKind::Orvik);
    useLayout(unit, true);
    unit.eeprom.setByte(2, 100);  // ROF_PWM profile 0
    unit.eeprom.setByte(225, 80); // ROF_PWM profile 2
    unit.eeprom.setByte(40, 3);   // ACTIVE_BRAKE_MODE

    // Both values equal what the image holds, so nothing is written, but the set still leaves the
    // queue and becomes lastChangeSet.
    unit.eeprom.apply(changeSet({Setting(N::ROF_PWM, 100), Setting(N::ACTIVE_BRAKE_MODE, 3)},
                                "user_action:first"));
    EepromWriteBatch batch = unit.eeprom.takeNextWrites(false);
    QVERIFY(batch.bytes.isEmpty());
    QVERIFY(batch.regionalLockSettings.isEmpty());
    QCOMPARE(unit.eeprom.lastChangeSet.reason, QString("user_action:first"));
    QCOMPARE(unit.eeprom.lastChangeSet.settings.size(), 2);

    unit.eeprom.apply(changeSet({Setting(N::ROF_PWM, 60, 2), Setting(N::ACTIVE_BRAKE_MODE, 1)},
                                "user_action:second"));
    batch = unit.eeprom.takeNextWrites(false);
    QCOMPARE(batch.bytes, (Writes{{225, 60}, {40, 1}}));
    QVERIFY(unit.eeprom.pendingChangeSets.isEmpty());
    QCOMPARE(unit.eeprom.lastChangeSet.reason, QString("user_action:second"));
    // The old values are read for the same profile as the change, 80 for profile 2 and 3 for the
    // brake mode, so applying this set would undo it.
    QCOMPARE(unit.eeprom.lastChangeSet.settings,
             (QList<Setting>{Setting(N::ROF_PWM, 80, 2), Setting(N::ACTIVE_BRAKE_MODE, 3)}));
}

void TestEeprom::takeNextWritesFirstTouchOrderAcrossSettings()
{
    Orvik unit(MosfetKind::Orvik);
    useLayout(unit, true);
    unit.eeprom.setByte(6, 0x05);
    unit.eeprom.apply(
        changeSet({Setting(N::SNIPER_DELAY_VIBRATION, 0x0102), Setting(N::PRECOCKING, 0x22),
                   Setting(N::PRECOCKING_SWITCH, 1), Setting(N::BURST_VALUE, 9)}));
    const EepromWriteBatch batch = unit.eeprom.takeNextWrites(true);
    // The two precocking settings share byte 6 and end up in one write.
    QCOMPARE(batch.bytes, (Writes{{48, 0x02}, {47, 0x01}, {6, 0xA2}, {4, 9}}));
}

void TestEeprom::regionalLockHeldBackUnlessIncluded()
{
    Orvik unit(MosfetKind::Orvik);
    useLayout(unit, true);
    const SettingsChangeSet set =
        changeSet({Setting(N::REGIONAL_LOCK, 1), Setting(N::GEAR_RATIO, 18)});
    unit.eeprom.apply(set);
    // With false, the lock setting is left out of the bytes and handed back separately, while the
    // rest of its change set is still written.
    EepromWriteBatch batch = unit.eeprom.takeNextWrites(false);
    QCOMPARE(batch.bytes, (Writes{{49, 18}}));
    QCOMPARE(batch.regionalLockSettings, (QList<Setting>{Setting(N::REGIONAL_LOCK, 1)}));

    // The same set gives a write for byte 49 again, because taking writes does not store them in
    // the image.
    unit.eeprom.apply(set);
    batch = unit.eeprom.takeNextWrites(true);
    QCOMPARE(batch.bytes, (Writes{{64, 1}, {49, 18}}));
    QVERIFY(batch.regionalLockSettings.isEmpty());

    unit.eeprom.setByte(64, 1); // already locked: nothing to send
    unit.eeprom.apply(set);
    batch = unit.eeprom.takeNextWrites(false);
    QVERIFY(batch.regionalLockSettings.isEmpty());
}

void TestEeprom::takeNextWritesOnEmptyQueue()
{
    Orvik unit(MosfetKind::Orvik);
    unit.eeprom.lastChangeSet = changeSet({Setting(N::ROF_PWM, 1)}, "kept");
    // With nothing queued, lastChangeSet must stay as it is; otherwise an idle call would lose the
    // values that restore() needs.
    const EepromWriteBatch batch = unit.eeprom.takeNextWrites(false);
    QVERIFY(batch.bytes.isEmpty());
    QCOMPARE(unit.eeprom.lastChangeSet.reason, QString("kept"));
}

void TestEeprom::realUnitQueuesOnly()
{
    Orvik unit(MosfetKind::Orvik);
    useLayout(unit, true);
    unit.eeprom.apply(changeSet({Setting(N::ROF_PWM, 50)}));
    unit.eeprom.apply(changeSet({Setting(N::ROF_DELAY, 7)}));
    QCOMPARE(unit.eeprom.image(), QByteArray(Eeprom::imageSize, '\0'));
    QCOMPARE(unit.eeprom.pendingChangeSets.size(), 2);
    // Each call takes one change set, oldest first, and does not merge it with the next. The image
    // stays zero even after both are taken.
    QCOMPARE(unit.eeprom.takeNextWrites(false).bytes, (Writes{{2, 50}}));
    QCOMPARE(unit.eeprom.takeNextWrites(false).bytes, (Writes{{1, 7}}));
    QCOMPARE(unit.eeprom.image(), QByteArray(Eeprom::imageSize, '\0'));
}

void TestEeprom::previewAppliesAtOnceAndRestoreUndoes()
{
    Orvik unit(MosfetKind::Orvik);
    unit.setUpPreview("orvik", "v3", "expert");
    const QByteArray before = unit.eeprom.image();
    // On a preview unit the regional lock is applied together with the other settings and is not
    // held back.
    unit.eeprom.apply(changeSet({Setting(N::ROF_PWM, 55), Setting(N::REGIONAL_LOCK, 1),
                                 Setting(N::PRECOCKING_SWITCH, 1, 1)}));
    QVERIFY(unit.eeprom.pendingChangeSets.isEmpty());
    QCOMPARE(unit.eeprom.getSetting(N::ROF_PWM), 55);
    QCOMPARE(unit.eeprom.getSetting(N::REGIONAL_LOCK), 1);
    QCOMPARE(unit.eeprom.getProfilableSetting(N::PRECOCKING_SWITCH, 1), 1);
    const QByteArray changed = unit.eeprom.image();

    unit.eeprom.restore();
    QCOMPARE(unit.eeprom.image(), before);
    QCOMPARE(unit.eeprom.lastChangeSet.reason, QString("restore"));
    // The first restore() stored the values it replaced, so a second one brings the change back
    // instead of undoing anything older.
    unit.eeprom.restore();
    QCOMPARE(unit.eeprom.image(), changed);
}

void TestEeprom::restoreBeforeAnyChangeWritesNothing()
{
    Orvik unit(MosfetKind::Orvik);
    useLayout(unit, true);
    // Without an earlier change there are no old values, but a set is queued all the same. Taking
    // it gives no bytes and still moves its reason into lastChangeSet.
    unit.eeprom.restore();
    QCOMPARE(unit.eeprom.pendingChangeSets.size(), 1);
    QCOMPARE(unit.eeprom.pendingChangeSets.first().reason, QString("restore"));
    QVERIFY(unit.eeprom.pendingChangeSets.first().settings.isEmpty());
    const EepromWriteBatch batch = unit.eeprom.takeNextWrites(false);
    QVERIFY(batch.bytes.isEmpty());
    QCOMPARE(unit.eeprom.lastChangeSet.reason, QString("restore"));
}

QTEST_GUILESS_MAIN(TestEeprom)
#include "tst_eeprom.moc"
