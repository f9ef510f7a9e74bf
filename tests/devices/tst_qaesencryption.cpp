/*
 * Checks AES encryption, decryption and padding removal against fixed answers. Slots ending in
 * _data fill a table, and Qt Test runs the slot of the same name once per row, which fetches its
 * columns by name. Known answers pin single blocks and four-block messages in ECB, CBC, CFB and
 * OFB; the other tests cover part blocks, padding and arguments that must be refused with an empty
 * result. Decryption is expected to leave the padding in place, so removePadding is a separate
 * step that follows it.
 */
#include "qaesencryption.h"

#include <QtTest>

using A = QAESEncryption;
// Qt Test keeps table cells as QVariant, so the enums must be registered as metatypes, at global
// scope, before addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(A::KeySize)
Q_DECLARE_METATYPE(A::Mode)
Q_DECLARE_METATYPE(A::Padding)

namespace {

const QByteArray key128 = QByteArray::fromHex("2b7e151628aed2a6abf7158809cf4f3c");
const QByteArray key192 = QByteArray::fromHex("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b");
const QByteArray key256 =
    QByteArray::fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
// One block of 16 bytes, the length that unfitArguments_data shortens and lengthens by one to get
// refused values.
const QByteArray iv = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
// The four plain-text blocks of the mode examples.
const QByteArray plain = QByteArray::fromHex("6bc1bee22e409f96e93d7e117393172a"
                                             "ae2d8a571e03ac9c9eb76fac45af8e51"
                                             "30c81c46a35ce411e5fbc1191a0a52ef"
                                             "f69f2445df4f9b17ad2b417be66c3710");

} // namespace

// Qt Test finds the private slots through the meta-object and pairs a test with its table by name
// alone, so a test and its _data slot must be renamed together.
class TestQAESEncryption : public QObject
{
    Q_OBJECT
private slots:
    void knownAnswers_data();
    void knownAnswers();
    void streamModesTakeAnyLength();
    void paddingRoundTrip_data();
    void paddingRoundTrip();
    void unfitArguments_data();
    void unfitArguments();
    void removePadding_data();
    void removePadding();
};

void TestQAESEncryption::knownAnswers_data()
{
    QTest::addColumn<A::KeySize>("keySize");
    QTest::addColumn<A::Mode>("mode");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("iv");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("cipher");
    // Block cipher examples, one block each.
    const QByteArray block = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    // The bytes 00 to 1f. The first 16, the first 24 and all 32 of them serve as the keys for the
    // three key sizes.
    const QByteArray counting =
        QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    // The iv is empty here, so these rows also require ECB to work without one.
    QTest::newRow("cipher AES-128")
        << A::AES_128 << A::ECB << counting.left(16) << QByteArray() << block
        << QByteArray::fromHex("69c4e0d86a7b0430d8cdb78070b4c55a");
    QTest::newRow("cipher AES-192")
        << A::AES_192 << A::ECB << counting.left(24) << QByteArray() << block
        << QByteArray::fromHex("dda97ca4864cdfe06eaf70a0ec0d7191");
    QTest::newRow("cipher AES-256") << A::AES_256 << A::ECB << counting << QByteArray() << block
                                    << QByteArray::fromHex("8ea2b7ca516745bfeafc49904b496089");

    // Mode examples, four blocks each.
    struct Row
    {
        const char* name;
        A::KeySize keySize;
        A::Mode mode;
        const char* cipher;
    };
    // For each key size, the CFB and OFB answers share their first 16 bytes, because both modes
    // start by combining the plain text with the encrypted iv. They part from the second block on,
    // so only the longer message tells the two modes apart.
    const Row rows[] = {
        {"ECB-AES128", A::AES_128, A::ECB,
         "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"
         "43b1cd7f598ece23881b00e3ed0306887b0c785e27e8ad3f8223207104725dd4"},
        {"ECB-AES192", A::AES_192, A::ECB,
         "bd334f1d6e45f25ff712a214571fa5cc974104846d0ad3ad7734ecb3ecee4eef"
         "ef7afd2270e2e60adce0ba2face6444e9a4b41ba738d6c72fb16691603c18e0e"},
        {"ECB-AES256", A::AES_256, A::ECB,
         "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
         "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7"},
        {"CBC-AES128", A::AES_128, A::CBC,
         "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
         "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
        {"CBC-AES192", A::AES_192, A::CBC,
         "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
         "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"},
        {"CBC-AES256", A::AES_256, A::CBC,
         "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
         "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
        {"CFB128-AES128", A::AES_128, A::CFB,
         "3b3fd92eb72dad20333449f8e83cfb4ac8a64537a0b3a93fcde3cdad9f1ce58b"
         "26751f67a3cbb140b1808cf187a4f4dfc04b05357c5d1c0eeac4c66f9ff7f2e6"},
        {"CFB128-AES192", A::AES_192, A::CFB,
         "cdc80d6fddf18cab34c25909c99a417467ce7f7f81173621961a2b70171d3d7a"
         "2e1e8a1dd59b88b1c8e60fed1efac4c9c05f9f9ca9834fa042ae8fba584b09ff"},
        {"CFB128-AES256", A::AES_256, A::CFB,
         "dc7e84bfda79164b7ecd8486985d386039ffed143b28b1c832113c6331e5407b"
         "df10132415e54b92a13ed0a8267ae2f975a385741ab9cef82031623d55b1e471"},
        {"OFB-AES128", A::AES_128, A::OFB,
         "3b3fd92eb72dad20333449f8e83cfb4a7789508d16918f03f53c52dac54ed825"
         "9740051e9c5fecf64344f7a82260edcc304c6528f659c77866a510d9c1d6ae5e"},
        {"OFB-AES192", A::AES_192, A::OFB,
         "cdc80d6fddf18cab34c25909c99a4174fcc28b8d4c63837c09e81700c1100401"
         "8d9a9aeac0f6596f559c6d4daf59a5f26d9f200857ca6c3e9cac524bd9acc92a"},
        {"OFB-AES256", A::AES_256, A::OFB,
         "dc7e84bfda79164b7ecd8486985d38604febdc6740d20b3ac88f6ad82a4fb08d"
         "71ab47a086e86eedf39d1c5bba97c4080126141d67f37be8538f5a8be740e484"},
    };
    for (const Row& row : rows) {
        // Any size other than the first two falls through to key256, so a row with a new key size
        // needs its own branch here.
        const QByteArray key = row.keySize == A::AES_128   ? key128
                               : row.keySize == A::AES_192 ? key192
                                                           : key256;
        QTest::newRow(row.name) << row.keySize << row.mode << key
                                << (row.mode == A::ECB ? QByteArray() : iv) << plain
                                << QByteArray::fromHex(row.cipher);
    }
}

void TestQAESEncryption::knownAnswers()
{
    QFETCH(A::KeySize, keySize);
    QFETCH(A::Mode, mode);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, iv);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, cipher);
    // Whole blocks take no zero padding, so the cipher text is the example's.
    QCOMPARE(A::encrypt(keySize, mode, plain, key, iv, A::ZERO).toHex(), cipher.toHex());
    // Decryption starts from the expected cipher text and not from the result above, so an error
    // that encryption and decryption share cannot cancel itself out.
    QCOMPARE(A::decrypt(keySize, mode, cipher, key, iv, A::ZERO).toHex(), plain.toHex());
}

// CFB and OFB must decrypt input that ends inside a block and return as many bytes as they were
// given. ECB and CBC refuse such input, as the part block rows of unfitArguments_data require.
void TestQAESEncryption::streamModesTakeAnyLength()
{
    // The first 19 bytes of the CFB128-AES128 answer: one block of 16 and 3 bytes of the next.
    const QByteArray cfb = QByteArray::fromHex("3b3fd92eb72dad20333449f8e83cfb4ac8a645");
    QCOMPARE(A::decrypt(A::AES_128, A::CFB, cfb, key128, iv, A::ZERO), plain.left(19));
    const QByteArray ofb = QByteArray::fromHex("3b3fd92eb72dad20333449f8e83cfb4a7789");
    QCOMPARE(A::decrypt(A::AES_128, A::OFB, ofb, key128, iv, A::ZERO), plain.left(18));
}

void TestQAESEncryption::paddingRoundTrip_data()
{
    QTest::addColumn<A::Mode>("mode");
    QTest::addColumn<A::Padding>("padding");
    QTest::addColumn<int>("length");
    // The expected size after padding, always a multiple of 16, in CFB and OFB too: encryption
    // pads in every mode, although those two can decrypt any length.
    QTest::addColumn<int>("cipherLength");
    const struct
    {
        const char* name;
        A::Mode mode;
    } modes[] = {{"ECB", A::ECB}, {"CBC", A::CBC}, {"CFB", A::CFB}, {"OFB", A::OFB}};
    for (const auto& mode : modes) {
        const QByteArray name(mode.name);
        QTest::newRow(name + " PKCS7 5") << mode.mode << A::PKCS7 << 5 << 16;
        // PKCS7 adds at least one byte, so 16 bytes gain a whole block and become 32, and the
        // empty input of the next row becomes 16.
        QTest::newRow(name + " PKCS7 16") << mode.mode << A::PKCS7 << 16 << 32;
        QTest::newRow(name + " PKCS7 0") << mode.mode << A::PKCS7 << 0 << 16;
        // ISO needs one marker byte: 31 bytes just fit in 32, while 32 bytes spill over into a
        // third block and give 48.
        QTest::newRow(name + " ISO 31") << mode.mode << A::ISO << 31 << 32;
        QTest::newRow(name + " ISO 32") << mode.mode << A::ISO << 32 << 48;
        // Zero padding fills 17 bytes up to 32. Whole blocks gain nothing, which knownAnswers
        // relies on.
        QTest::newRow(name + " zero 17") << mode.mode << A::ZERO << 17 << 32;
    }
}

// Encrypts, decrypts and strips the padding, checking the size at each stage. ECB is given the iv
// as well and must still work.
void TestQAESEncryption::paddingRoundTrip()
{
    QFETCH(A::Mode, mode);
    QFETCH(A::Padding, padding);
    QFETCH(int, length);
    QFETCH(int, cipherLength);
    // Bytes 1 to length: no zero at the end, which zero padding could not tell apart.
    QByteArray data;
    for (int i = 1; i <= length; ++i)
        data.append(char(i));
    const QByteArray cipher = A::encrypt(A::AES_256, mode, data, key256, iv, padding);
    QCOMPARE(cipher.size(), cipherLength);
    const QByteArray decrypted = A::decrypt(A::AES_256, mode, cipher, key256, iv, padding);
    // The size is still that of the cipher text, as decrypt does not strip the padding. For length
    // 5 that is 16 bytes, of which the first 5 are the data.
    QCOMPARE(decrypted.size(), cipherLength);
    QCOMPARE(decrypted.left(length), data);
    QCOMPARE(A::removePadding(decrypted, padding), data);
}

// Each row spoils one argument, or gives a length that does not fill a block, and leaves the rest
// fit, so a refusal can be traced to a single cause.
void TestQAESEncryption::unfitArguments_data()
{
    QTest::addColumn<A::KeySize>("keySize");
    QTest::addColumn<A::Mode>("mode");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("iv");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("encrypts"); // padding makes whole blocks of any plain text
    QTest::newRow("AES-256 with 16-byte key")
        << A::AES_256 << A::CBC << key128 << iv << plain << false;
    QTest::newRow("AES-128 with 32-byte key")
        << A::AES_128 << A::ECB << key256 << iv << plain << false;
    QTest::newRow("AES-192 with empty key")
        << A::AES_192 << A::OFB << QByteArray() << iv << plain << false;
    QTest::newRow("CBC with 15-byte iv")
        << A::AES_128 << A::CBC << key128 << iv.left(15) << plain << false;
    QTest::newRow("CFB with 17-byte iv")
        << A::AES_128 << A::CFB << key128 << iv + 'x' << plain << false;
    QTest::newRow("OFB without iv")
        << A::AES_128 << A::OFB << key128 << QByteArray() << plain << false;
    // 20 bytes are one block and 4 bytes over. As cipher text that is refused, but as plain text
    // it is padded to 32 bytes, hence true in the last column.
    QTest::newRow("CBC with part block")
        << A::AES_128 << A::CBC << key128 << iv << plain.left(20) << true;
    QTest::newRow("ECB with part block")
        << A::AES_128 << A::ECB << key128 << iv << plain.left(1) << true;
    // The casts make values outside the ones tested above, which must lead to an empty result and
    // not to some default size or mode.
    QTest::newRow("unknown key size") << A::KeySize(7) << A::CBC << key128 << iv << plain << false;
    QTest::newRow("unknown mode") << A::AES_128 << A::Mode(9) << key128 << iv << plain << false;
}

void TestQAESEncryption::unfitArguments()
{
    QFETCH(A::KeySize, keySize);
    QFETCH(A::Mode, mode);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, iv);
    QFETCH(QByteArray, data);
    QFETCH(bool, encrypts);
    QVERIFY(A::decrypt(keySize, mode, data, key, iv, A::PKCS7).isEmpty());
    // The two sides are compared as booleans: rows marked true must give some cipher text, the
    // others none.
    QCOMPARE(A::encrypt(keySize, mode, data, key, iv, A::PKCS7).isEmpty(), !encrypts);
}

void TestQAESEncryption::removePadding_data()
{
    QTest::addColumn<A::Padding>("padding");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("PKCS7 three") << A::PKCS7 << QByteArray("abc\3\3\3") << QByteArray("abc");
    // The removed bytes are not examined.
    QTest::newRow("PKCS7 unexamined") << A::PKCS7 << QByteArray("abcxy\3") << QByteArray("abc");
    // A count equal to the length is still valid and leaves nothing.
    QTest::newRow("PKCS7 whole") << A::PKCS7 << QByteArray("\4\4\4\4") << QByteArray();
    // The last byte, 0x11, is 17. That is more than a block, yet it is still taken as the count:
    // 20 - 17 leaves 3 bytes.
    QTest::newRow("PKCS7 above 16") << A::PKCS7 << QByteArray(20, '\x11') << QByteArray(3, '\x11');
    // A count of zero leaves the data as it is. The explicit length is needed because the
    // constructor would otherwise stop at the zero byte.
    QTest::newRow("PKCS7 zero") << A::PKCS7 << QByteArray("abc\0", 4) << QByteArray("abc\0", 4);
    // The count 5 exceeds the 3 bytes present, so nothing is removed.
    QTest::newRow("PKCS7 above length") << A::PKCS7 << QByteArray("ab\5") << QByteArray("ab\5");
    QTest::newRow("PKCS7 empty") << A::PKCS7 << QByteArray() << QByteArray();
    // Only the zeros at the end go; the one between b and c stays.
    QTest::newRow("zero") << A::ZERO << QByteArray("ab\0c\0\0", 6) << QByteArray("ab\0c", 4);
    QTest::newRow("zero all") << A::ZERO << QByteArray(16, '\0') << QByteArray();
    QTest::newRow("zero none") << A::ZERO << QByteArray("abc") << QByteArray("abc");
    QTest::newRow("ISO") << A::ISO << QByteArray("ab\x80\0\0", 5) << QByteArray("ab");
    QTest::newRow("ISO marker last") << A::ISO << QByteArray("ab\x80") << QByteArray("ab");
    // Going back over the zero leads to 0x81, not the marker 0x80, so even that zero must be kept.
    QTest::newRow("ISO no marker")
        << A::ISO << QByteArray("ab\x81\0", 4) << QByteArray("ab\x81\0", 4);
    // Zeros without a marker are kept whole, whereas zero padding strips the same bytes to
    // nothing.
    QTest::newRow("ISO all zero") << A::ISO << QByteArray(3, '\0') << QByteArray(3, '\0');
    QTest::newRow("ISO empty") << A::ISO << QByteArray() << QByteArray();
    // The data ends in a valid PKCS7 count of 1, so the row would fail if an unknown padding were
    // treated as PKCS7.
    QTest::newRow("unknown padding") << A::Padding(5) << QByteArray("ab\1") << QByteArray("ab\1");
}

void TestQAESEncryption::removePadding()
{
    QFETCH(A::Padding, padding);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, expected);
    QCOMPARE(A::removePadding(data, padding), expected);
}

// Supplies a main function with a core application and no GUI. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestQAESEncryption)
#include "tst_qaesencryption.moc"
