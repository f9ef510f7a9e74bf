/*
 * Builds or seals firmware packages, decodes them and compares the parts with what went in. A
 * package is a type byte, a 16-byte vector, AES cipher text and a 32-byte digest; decoding returns
 * type, header and image, or an empty list as a refusal. The decoder takes its key from the recipe
 * installed for the whole process, while the builder is handed one, so init() installs the test
 * recipe before each test. The checksum and version text helpers are tested on their own.
 */
#include "firmwarekeyrecipe.h"
#include "firmwarepackage.h"
#include "packagebuilder.h"
#include "qaesencryption.h"
#include "testkeyrecipe.h"

#include <QtTest>

namespace {

const QByteArray vector = QByteArray::fromHex("3a91c4075ef218ab60dd2c83b549e71f");
const QByteArray header("U3.5A");

// Bytes that are never zero, so that no block of them counts as an all-zero block.
QByteArray image(int length)
{
    QByteArray bytes;
    for (int i = 0; i < length; ++i)
        bytes.append(char(i % 251 + 1));
    return bytes;
}

QByteArray zeroFilled(const QByteArray& bytes, int length)
{
    return bytes + QByteArray(length - bytes.size(), '\0');
}

FirmwareKeyRecipe testRecipe()
{
    return FirmwareKeyRecipe::parse(testKeyRecipe());
}

// The recipe is passed in rather than taken from the installed one, so this also works in the
// _data slots, which Qt Test runs before init().
QByteArray package(quint8 type, const QByteArray& content)
{
    return buildFirmwarePackage(type, header, content, testRecipe(), vector);
}

// A package whose plain body is given whole, its padding included.
QByteArray packageOfPlainBody(const QByteArray& body)
{
    // ZERO padding adds nothing to whole 16-byte blocks. The body must have such a length, or
    // zeros would follow it and its last byte would no longer be the padding count.
    const QByteArray cipher =
        QAESEncryption::encrypt(QAESEncryption::AES_256, QAESEncryption::CBC, body,
                                testRecipe().aesKey(vector), vector, QAESEncryption::ZERO);
    return sealFirmwarePackage(2, vector, cipher);
}

} // namespace

class TestFirmwarePackage : public QObject
{
    Q_OBJECT
private slots:
    void init() { FirmwareKeyRecipe::install(testRecipe()); }
    void cleanup() { FirmwareKeyRecipe::install(FirmwareKeyRecipe()); }
    void roundTrip_data();
    void roundTrip();
    void randomVectorsDiffer();
    void imagePadding_data();
    void imagePadding();
    void refusals_data();
    void refusals();
    void anyChangedByteRefuses();
    void emptyBody();
    void shortBody();
    void paddingCountUnexamined_data();
    void paddingCountUnexamined();
    void recipeMustMatch();
    void builderRefusals();
    void blockChecksums_data();
    void blockChecksums();
    void compareChecksums_data();
    void compareChecksums();
    void versionFamilyLetter_data();
    void versionFamilyLetter();
};

void TestFirmwarePackage::roundTrip_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("imageLength");
    QTest::addColumn<int>("decodedLength");
    // Images come back in whole 128-byte blocks: 1000 bytes need eight, which is 1024, and a
    // single byte still takes one.
    QTest::newRow("type 2") << 2 << header << 1000 << 1024;
    QTest::newRow("type 1") << 1 << header << 128 << 128;
    QTest::newRow("full header") << 2 << QByteArray("X4.0-02E.......................!") << 640
                                 << 640;
    QTest::newRow("empty header") << 2 << QByteArray() << 1 << 128;
    QTest::newRow("no image") << 2 << header << 0 << 0;
}

void TestFirmwarePackage::roundTrip()
{
    QFETCH(int, type);
    QFETCH(QByteArray, header);
    QFETCH(int, imageLength);
    QFETCH(int, decodedLength);
    QString error;
    const QByteArray file =
        buildFirmwarePackage(quint8(type), header, image(imageLength), testRecipe(), {}, &error);
    QVERIFY2(!file.isEmpty(), qPrintable(error));
    const QList<QByteArray> parts = decodeFirmwarePackage(file);
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts.at(0), QByteArray(1, char(type)));
    QCOMPARE(parts.at(1), zeroFilled(header, 32));
    QCOMPARE(parts.at(2), zeroFilled(image(imageLength), decodedLength));
}

void TestFirmwarePackage::randomVectorsDiffer()
{
    const QByteArray first = buildFirmwarePackage(2, header, image(64), testRecipe());
    const QByteArray second = buildFirmwarePackage(2, header, image(64), testRecipe());
    // Bytes 1 to 16 hold the vector, right after the type byte. Two builds without a given vector
    // must differ here yet decode alike.
    QVERIFY(first.mid(1, 16) != second.mid(1, 16));
    QCOMPARE(decodeFirmwarePackage(first), decodeFirmwarePackage(second));
}

// An image is zero-filled to a multiple of 128, and one all-zero block at its end is dropped, but
// not a second: 384 bytes ending in two such blocks return as 256. So 130 bytes ending in two
// zeros grow to 256 and return as 128.
void TestFirmwarePackage::imagePadding_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("decoded");
    QTest::newRow("300 to 384") << image(300) << zeroFilled(image(300), 384);
    QTest::newRow("256, last block zero") << zeroFilled(image(128), 256) << image(128);
    QTest::newRow("384, last two blocks zero")
        << zeroFilled(image(128), 384) << zeroFilled(image(128), 256);
    QTest::newRow("130, zero after block") << zeroFilled(image(128), 130) << image(128);
    QTest::newRow("128 zero bytes") << QByteArray(128, '\0') << QByteArray();
    QTest::newRow("one zero byte") << QByteArray(1, '\0') << QByteArray();
}

void TestFirmwarePackage::imagePadding()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, decoded);
    const QList<QByteArray> parts = decodeFirmwarePackage(package(2, content));
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts.at(2), decoded);
}

void TestFirmwarePackage::refusals_data()
{
    QTest::addColumn<QByteArray>("file");
    const QByteArray good = package(2, image(300));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte") << QByteArray(1, '\2');
    // 1 + 15 + 0 + 32 = 48 bytes, one below the smallest package. The digest fits, so the length
    // has to cause the refusal.
    QTest::newRow("48 bytes, digest right") << sealFirmwarePackage(2, vector.left(15), {});
    QTest::newRow("48 zero bytes") << QByteArray(48, '\0');
    QTest::newRow("truncated") << good.chopped(1);
    QTest::newRow("trailer missing") << good.chopped(32);
    QTest::newRow("byte appended") << good + 'x';
    QTest::newRow("type 0") << package(0, image(300));
    QTest::newRow("type 3") << package(3, image(300));
    QTest::newRow("type 255") << package(255, image(300));
    const QByteArray body = good.mid(17, good.size() - 49);
    // Sealing again gives each altered body a fitting digest, so these rows test that the body
    // must be whole 16-byte blocks.
    QTest::newRow("body 5 bytes over") << sealFirmwarePackage(2, vector, body + "12345");
    QTest::newRow("body of 8 bytes") << sealFirmwarePackage(2, vector, body.left(8));
    QTest::newRow("body one short") << sealFirmwarePackage(2, vector, body.chopped(1));
}

void TestFirmwarePackage::refusals()
{
    QFETCH(QByteArray, file);
    QCOMPARE(decodeFirmwarePackage(file), QList<QByteArray>());
}

void TestFirmwarePackage::anyChangedByteRefuses()
{
    const QByteArray good = package(2, image(40));
    QCOMPARE(decodeFirmwarePackage(good).size(), 3);
    // One flipped bit in the type, vector, cipher text or digest must be enough for a refusal; a
    // failure prints the offset.
    for (int at = 0; at < good.size(); ++at) {
        QByteArray changed = good;
        changed[at] = char(changed.at(at) ^ 0x01);
        QVERIFY2(decodeFirmwarePackage(changed).isEmpty(), qPrintable(QString::number(at)));
    }
}

void TestFirmwarePackage::emptyBody()
{
    const QByteArray file = sealFirmwarePackage(2, vector, {});
    // 1 + 16 + 32 = 49, with no cipher text. This still decodes to three parts, two of them empty,
    // unlike a refusal.
    QCOMPARE(file.size(), 49);
    QCOMPARE(decodeFirmwarePackage(file),
             (QList<QByteArray>{QByteArray(1, '\2'), QByteArray(), QByteArray()}));
}

void TestFirmwarePackage::shortBody()
{
    // The last of the 16 plain bytes is 0x0b, so 11 are removed and five remain. A header this
    // short is returned as it is, not filled to 32.
    const QList<QByteArray> parts =
        decodeFirmwarePackage(packageOfPlainBody(QByteArray("U3.5A") + QByteArray(11, '\x0b')));
    QCOMPARE(parts, (QList<QByteArray>{QByteArray(1, '\2'), QByteArray("U3.5A"), QByteArray()}));
}

// The last plain byte says how many to remove, and the bytes before it are not compared with it. A
// count of 3 leaves 45 bytes, 32 of header and 13 of image; 40 leaves 8 bytes of header; 49
// exceeds the body and removes nothing.
void TestFirmwarePackage::paddingCountUnexamined_data()
{
    // 48 plain bytes: a 32-byte header, then 16 more whose last byte is the padding count.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("headerLength");
    QTest::addColumn<int>("imageLength");
    QTest::newRow("3, other bytes before it") << 3 << 32 << 13;
    QTest::newRow("0 removes nothing") << 0 << 32 << 16;
    QTest::newRow("40 reaches into the header") << 40 << 8 << 0;
    QTest::newRow("48 removes all") << 48 << 0 << 0;
    QTest::newRow("49 removes nothing") << 49 << 32 << 16;
}

void TestFirmwarePackage::paddingCountUnexamined()
{
    QFETCH(int, count);
    QFETCH(int, headerLength);
    QFETCH(int, imageLength);
    const QByteArray plain = zeroFilled(header, 32) + image(15) + char(count);
    const QList<QByteArray> parts = decodeFirmwarePackage(packageOfPlainBody(plain));
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts.at(1), plain.left(headerLength));
    // What is left of the image is zero-filled to 128 bytes, but no image stays empty rather than
    // becoming a block of zeros.
    QCOMPARE(parts.at(2),
             imageLength == 0 ? QByteArray() : zeroFilled(plain.mid(32, imageLength), 128));
}

void TestFirmwarePackage::recipeMustMatch()
{
    const QByteArray file = package(2, image(300));
    // The same recipe but for its last byte: another key.
    QString other = QString::fromLatin1(testKeyRecipe());
    // Over v0 to v14 the run is 0x7e instead of 0x61, and hashing turns that one byte into an
    // unrelated key.
    other.replace(QStringLiteral("v0..v15"), QStringLiteral("v0..v14"));
    QString error;
    QVERIFY2(FirmwareKeyRecipe::install(other, &error), qPrintable(error));
    // The digest covers the cipher text, so the package is not refused here, but what it
    // decrypts to is not the header and image that went in.
    const QList<QByteArray> parts = decodeFirmwarePackage(file);
    // An empty list and wrong parts are both accepted. isEmpty() must be tested first, since at(1)
    // on an empty list is out of range.
    QVERIFY(parts.isEmpty() || parts.at(1) != zeroFilled(header, 32));
    QVERIFY(parts.isEmpty() || !parts.at(2).startsWith(image(300)));

    // The failed install clears the recipe, so even an intact package is refused, as is the one
    // below that has no cipher text to decrypt.
    QVERIFY(!FirmwareKeyRecipe::install(QStringLiteral("v1 ^"), &error));
    QVERIFY(decodeFirmwarePackage(file).isEmpty());
    FirmwareKeyRecipe::install(FirmwareKeyRecipe());
    QVERIFY(decodeFirmwarePackage(file).isEmpty());
    QVERIFY(decodeFirmwarePackage(sealFirmwarePackage(2, vector, {})).isEmpty());
    FirmwareKeyRecipe::install(testRecipe());
    QCOMPARE(decodeFirmwarePackage(file).size(), 3);
}

void TestFirmwarePackage::builderRefusals()
{
    QString error;
    QVERIFY(
        buildFirmwarePackage(2, QByteArray(33, 'U'), image(8), testRecipe(), {}, &error).isEmpty());
    QCOMPARE(error, QStringLiteral("the header has 33 bytes, at most 32 fit"));
    QVERIFY(
        buildFirmwarePackage(2, header, image(8), testRecipe(), vector.left(8), &error).isEmpty());
    QCOMPARE(error, QStringLiteral("the iv has 8 bytes, it needs 16"));
    QVERIFY(buildFirmwarePackage(2, header, image(8), FirmwareKeyRecipe(), {}, &error).isEmpty());
    QCOMPARE(error, QStringLiteral("the key recipe is not valid"));
}

void TestFirmwarePackage::blockChecksums_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QByteArray>("sums");
    // Bytes 3 and 100 share the first block, where 0x11 and 0x22 combine to 0x33; byte 128 opens
    // the second.
    QByteArray two(256, '\0');
    two[3] = '\x11';
    two[100] = '\x22';
    two[128] = '\x5a';
    QTest::newRow("128 zero bytes") << QByteArray(128, '\0') << QByteArray(1, '\0');
    QTest::newRow("two blocks") << two << QByteArray("\x33\x5a");
    // A length that is no multiple of 128 gives no checksums at all, not even for the full block
    // in front.
    QTest::newRow("200 bytes") << QByteArray(200, '\1') << QByteArray();
    QTest::newRow("127 bytes") << QByteArray(127, '\1') << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestFirmwarePackage::blockChecksums()
{
    QFETCH(QByteArray, image);
    QFETCH(QByteArray, sums);
    // The leading :: is needed to reach the free function, as the slot of the same name hides it
    // inside the class.
    QCOMPARE(::blockChecksums(image), sums);
}

// "1" means equal and "2" different. Two empty inputs count as different, so having no checksums
// does not pass as a match.
void TestFirmwarePackage::compareChecksums_data()
{
    QTest::addColumn<QByteArray>("ours");
    QTest::addColumn<QByteArray>("theirs");
    QTest::addColumn<QString>("result");
    QTest::newRow("both empty") << QByteArray() << QByteArray() << "2";
    QTest::newRow("equal") << QByteArray("\x01\x00\xff", 3) << QByteArray("\x01\x00\xff", 3) << "1";
    QTest::newRow("one byte differs") << QByteArray("\x01\x02") << QByteArray("\x01\x03") << "2";
    QTest::newRow("theirs longer") << QByteArray("\x01") << QByteArray("\x01\x02") << "2";
    QTest::newRow("ours empty") << QByteArray() << QByteArray("\x01") << "2";
    QTest::newRow("theirs empty") << QByteArray("\x01") << QByteArray() << "2";
}

void TestFirmwarePackage::compareChecksums()
{
    QFETCH(QByteArray, ours);
    QFETCH(QByteArray, theirs);
    QFETCH(QString, result);
    QCOMPARE(::compareChecksums(ours, theirs), result);
}

// The accepted rows have a letter of either case, a number, a dot and a number, then perhaps a
// dash with two digits and one upper-case edition letter. Success returns 0; failure returns 1 and
// leaves the caller's letter as it was.
void TestFirmwarePackage::versionFamilyLetter_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("result");
    QTest::addColumn<char>("letter");
    QTest::newRow("T3.5") << QByteArray("T3.5") << 0 << 'T';
    QTest::newRow("edition") << QByteArray("U3.5A") << 0 << 'U';
    QTest::newRow("lower-case family") << QByteArray("x10.25") << 0 << 'x';
    QTest::newRow("pre-release") << QByteArray("B3.5-01") << 0 << 'B';
    QTest::newRow("pre-release edition") << QByteArray("Z3.5-01E") << 0 << 'Z';
    QTest::newRow("zero ends the text") << QByteArray("Q3.5\0junk", 9) << 0 << 'Q';
    QTest::newRow("no family letter") << QByteArray("3.5A") << 1 << '?';
    QTest::newRow("three bytes") << QByteArray("T35") << 1 << '?';
    QTest::newRow("three bytes with zero") << QByteArray("K1.", 3) << 1 << '?';
    QTest::newRow("lower-case edition") << QByteArray("T3.5a") << 1 << '?';
    QTest::newRow("two editions") << QByteArray("T3.5AB") << 1 << '?';
    QTest::newRow("leading zero") << QByteArray("T03.5") << 1 << '?';
    QTest::newRow("short revision") << QByteArray("T3.5-1") << 1 << '?';
    QTest::newRow("final newline") << QByteArray("T3.5\n") << 1 << '?';
    QTest::newRow("zero first") << QByteArray("\0T3.5", 5) << 1 << '?';
    // The literal is split because \xc4 would otherwise take the 3 after it as another hex digit.
    QTest::newRow("non-ASCII letter") << QByteArray("\xc4"
                                                    "3.5")
                                      << 1 << '?';
    QTest::newRow("empty") << QByteArray() << 1 << '?';
}

void TestFirmwarePackage::versionFamilyLetter()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, result);
    QFETCH(char, letter);
    char found = '?';
    QCOMPARE(::versionFamilyLetter(payload, found), result);
    QCOMPARE(found, letter);
}

QTEST_GUILESS_MAIN(TestFirmwarePackage)
#include "tst_firmwarepackage.moc"
