/*
 * Feeds hand-made payloads to the shared reply readers and compares the results with tables of
 * expected values. The version, text and field checks call their reader directly, while the serial
 * number check goes through a small command class and a device manager, so it also covers what
 * ends up stored in the unit. A slot ending in _data builds the rows, and the slot of the same
 * name without that ending fetches them by column name.
 */
#include "devicekinds.h"
#include "devicemanager.h"
#include "mosfetcommand.h"
#include "replyfields.h"
#include "replyreaders.h"

#include <QtTest>

namespace {

// A unit family that recognises its units by serial number, reduced to that reply.
class SerialCheckingCommand : public MosfetCommand
{
public:
    using MosfetCommand::MosfetCommand;
    // Needs a selected unit, because the result of currentUnit() is dereferenced right away;
    // serialNumberCheck() selects one first.
    int resolve(const OneWireCommand& command) override
    {
        static const CommonUnitReplies rules{CommonUnitReplies::SerialNumber::Checked,
                                             CommonUnitReplies::FastMode::NotAnswered,
                                             {BlockAcknowledgement::XorAfterOneByteIndex, true}};
        return resolveCommonRead(*currentUnit(), command, rules);
    }
};

} // namespace

// The reply readers that the adapter and the unit families share.
class TestDeviceCommandReplies : public QObject
{
    Q_OBJECT
private slots:
    void versionReply_data();
    void versionReply();
    void replyText_data();
    void replyText();
    void serialNumberCheck_data();
    void serialNumberCheck();
    void replyFieldsStopAtTheEnd();
};

void TestDeviceCommandReplies::versionReply_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("upperCaseOnly");
    QTest::addColumn<bool>("matched");
    QTest::addColumn<char>("letter");
    // A zero character stands for no suffix, and versionReply() derives the expected hasSuffix()
    // from it.
    QTest::addColumn<char>("suffix");
    QTest::addColumn<QString>("version");
    QTest::newRow("plain") << QByteArray("T2.30") << true << true << 'T' << '\0' << "2.30";
    QTest::newRow("suffix") << QByteArray("u3.12P") << true << true << 'u' << 'P' << "3.12";
    QTest::newRow("revision") << QByteArray("a0.2-07") << true << true << 'a' << '\0' << "0.2-07";
    QTest::newRow("revision and suffix")
        << QByteArray("a0.2-07A") << true << true << 'a' << 'A' << "0.2-07";
    // The explicit length brings the zero into the array; without it the literal would end at the
    // X. The reader gets 10 bytes, of which the 8 before the zero count, so the 0xFF after it must
    // not spoil the match.
    QTest::newRow("cut at zero") << QByteArray("q9.9-01X\0\xff", 10) << true << true << 'q' << 'X'
                                 << "9.9-01";
    QTest::newRow("two-digit major")
        << QByteArray("x12.5") << true << true << 'x' << '\0' << "12.5";
    QTest::newRow("lower-case suffix for the adapter")
        << QByteArray("p0.6a") << false << true << 'p' << 'a' << "0.6";
    // Unlike the row before, this one allows upper-case suffixes only. The lower-case letter then
    // makes the whole reply fail, rather than giving version 1.3 without a suffix.
    QTest::newRow("lower-case suffix for a unit")
        << QByteArray("k1.3a") << true << false << '\0' << '\0' << "";
    QTest::newRow("three bytes") << QByteArray("T20") << true << false << '\0' << '\0' << "";
    QTest::newRow("short text before zero")
        << QByteArray("T2\0.30", 6) << true << false << '\0' << '\0' << "";
    QTest::newRow("no letter") << QByteArray("12.30") << true << false << '\0' << '\0' << "";
    QTest::newRow("three minor digits")
        << QByteArray("T2.300") << true << false << '\0' << '\0' << "";
    QTest::newRow("one revision digit")
        << QByteArray("T2.3-1") << true << false << '\0' << '\0' << "";
    QTest::newRow("two suffix letters")
        << QByteArray("T2.3AB") << true << false << '\0' << '\0' << "";
    QTest::newRow("non-ASCII") << QByteArray("T2.3\xc3\x84") << true << false << '\0' << '\0' << "";
}

void TestDeviceCommandReplies::versionReply()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, upperCaseOnly);
    QFETCH(bool, matched);
    QFETCH(char, letter);
    QFETCH(char, suffix);
    QFETCH(QString, version);
    const VersionReply reply = readVersionReply(
        payload, upperCaseOnly ? VersionReply::UpperCaseSuffix : VersionReply::AnyCaseSuffix);
    QCOMPARE(reply.matched, matched);
    QCOMPARE(reply.letter, letter);
    QCOMPARE(reply.suffix, suffix);
    QCOMPARE(reply.hasSuffix(), suffix != '\0');
    QCOMPARE(reply.version.valid, matched);
    QCOMPARE(reply.version.toString("-"), version);
}

void TestDeviceCommandReplies::replyText_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::newRow("all bytes") << QByteArray("AB12") << "AB12"
                               << "AB12";
    // The literal is split because \012 in one piece would be read as a single octal escape. As
    // written it gives five bytes: A, B, zero, 1 and 2.
    QTest::newRow("up to zero") << QByteArray("AB\0"
                                              "12",
                                              5)
                                << "AB"
                                << "AB";
    QTest::newRow("empty") << QByteArray() << ""
                           << "Unknown";
    QTest::newRow("zero first") << QByteArray("\0AB", 3) << ""
                                << "Unknown";
    // The expected text comes from the same Qt decoding, so the row does not depend on which
    // replacement characters that yields. Bytes that do not decode still count as text and are not
    // stored as "Unknown".
    QTest::newRow("invalid UTF-8")
        << QByteArray("\xff\xfe") << QString::fromUtf8("\xff\xfe") << QString::fromUtf8("\xff\xfe");
}

void TestDeviceCommandReplies::replyText()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QCOMPARE(readReplyText(payload), text);
    QCOMPARE(readReplyTextOrUnknown(payload), stored);
}

void TestDeviceCommandReplies::serialNumberCheck_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QByteArray>("reply");
    // Result 0 goes with a number that is taken over or matches, 2 with a mismatch. A mismatch
    // leaves the stored number alone: SN000123 answered by SN000999 gives 2 and stays SN000123.
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("after");
    QTest::newRow("first read") << "" << QByteArray("SN000123") << 0 << "SN000123";
    QTest::newRow("first read, empty") << "" << QByteArray() << 0 << "Unknown";
    QTest::newRow("preview is replaced") << "PREVIEW" << QByteArray("SN000123") << 0 << "SN000123";
    // The stored number has no trailing zero, so this matches only if the reply is cut at the zero
    // before comparing.
    QTest::newRow("same unit") << "SN000123" << QByteArray("SN000123\0", 9) << 0 << "SN000123";
    QTest::newRow("another unit") << "SN000123" << QByteArray("SN000999") << 2 << "SN000123";
    // A unit that answered with an empty serial number was stored as "Unknown"; reading it
    // again must not take it for another unit.
    QTest::newRow("same unit without serial") << "Unknown" << QByteArray() << 0 << "Unknown";
    QTest::newRow("same unit, zero byte only")
        << "Unknown" << QByteArray("\0", 1) << 0 << "Unknown";
    QTest::newRow("a serial where none was") << "Unknown" << QByteArray("SN1") << 2 << "Unknown";
    QTest::newRow("none where one was") << "SN1" << QByteArray() << 2 << "SN1";
}

void TestDeviceCommandReplies::serialNumberCheck()
{
    QFETCH(QString, stored);
    QFETCH(QByteArray, reply);
    QFETCH(int, result);
    QFETCH(QString, after);
    DeviceManager manager;
    manager.selectMosfet(MosfetKind::Orvik);
    manager.orvik().setSerialNumber(stored);
    SerialCheckingCommand factory(&manager);
    OneWireCommand command = factory.readSerialNumberCommand();
    // The reply is put into the command by hand, so resolve() can run without a transfer.
    command.reply.payload = reply;
    QCOMPARE(factory.resolve(command), result);
    QCOMPARE(manager.orvik().serialNumber(), after);
}

void TestDeviceCommandReplies::replyFieldsStopAtTheEnd()
{
    ReplyFields fields(QByteArray::fromHex("812cff"));
    // Words are read high byte first: 81 2C gives 0x812C, whose bit 15 is 1.
    QCOMPARE(fields.word(0), 0x812C);
    QCOMPARE(fields.byte(2), 0xFF);
    QCOMPARE(ReplyFields::bit(fields.word(0), 15), 1);
    QCOMPARE(ReplyFields::bit(0x7A, 0), 0);
    QVERIFY(!fields.overrun());
    // This word would need bytes 2 and 3, but the data ends at byte 2. The result is 0, not a
    // value half filled with the 0xFF that is there.
    QCOMPARE(fields.word(2), 0);
    QVERIFY(fields.overrun());
    // A good read after a failed one still returns its value, yet overrun() stays set, so a caller
    // can read several fields and test once at the end.
    QCOMPARE(fields.byte(1), 0x2C);
    QVERIFY(fields.overrun());

    // The braces matter: with round brackets this line would declare a function instead of an
    // object.
    ReplyFields empty{QByteArray()};
    QCOMPARE(empty.byte(0), 0);
    QVERIFY(empty.overrun());
    // Filled with ones, so the 0 returned for index -1 cannot have come from the data.
    ReplyFields negative(QByteArray(4, '\1'));
    QCOMPARE(negative.byte(-1), 0);
    QVERIFY(negative.overrun());
}

QTEST_GUILESS_MAIN(TestDeviceCommandReplies)
#include "tst_devicecommandreplies.moc"
