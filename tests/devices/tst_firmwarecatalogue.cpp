/*
 * These table-driven tests cover how firmware service replies are read and how a version is chosen
 * from a list. JSON bodies go through the reply checks, the changelog parser and the
 * forced-version parser, and comma-separated lists go through the selection. Results are turned
 * back into text with "-" before the pre-release number, so one string comparison covers content
 * and order. An invalid version prints as empty text, which is why an empty expectation stands for
 * no version.
 */
#include "firmwarecatalogue.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

// Catalogue entries carry their changelog as Base64. The result is a QString so that it can be put
// into the JSON templates with arg().
QString base64(const QByteArray& text)
{
    return QString::fromLatin1(text.toBase64());
}

// "version=changelog" per map entry, in map order, with the key as it was written.
QStringList entries(const QMap<FirmwareVersion, QString>& map)
{
    // The printed key shows which spelling the map kept when two entries name the same version.
    QStringList list;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        list.append(it.key().toString(QStringLiteral("-")) + QLatin1Char('=') + it.value());
    return list;
}

QList<FirmwareVersion> versions(const QString& commaSeparated)
{
    QList<FirmwareVersion> list;
    // Skipping empty parts makes an empty text an empty list and not a list with one invalid
    // version.
    const auto texts = commaSeparated.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& text : texts)
        list.append(FirmwareVersion(text));
    return list;
}

// Joins in list order, so the selection test can see how the list was sorted.
QString texts(const QList<FirmwareVersion>& list)
{
    QStringList out;
    for (const FirmwareVersion& v : list)
        out.append(v.toString(QStringLiteral("-")));
    return out.join(QLatin1Char(','));
}

} // namespace

class TestFirmwareCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void replies_data();
    void replies();
    void changelogs_data();
    void changelogs();
    void forcedVersion_data();
    void forcedVersion();
    void selection_data();
    void selection();
};

void TestFirmwareCatalogue::replies_data()
{
    // isObject says whether the body parses to a JSON object at all. The other two say whether the
    // key that each reply check looks for is present at the top level.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("isObject");
    QTest::addColumn<bool>("hasFile");
    QTest::addColumn<bool>("hasLinkId");
    QTest::newRow("empty body") << QByteArray() << false << false << false;
    // The key is there, but inside an array, so none of the functions may return anything.
    QTest::newRow("array") << QByteArray(R"([{"fw_file":"x"}])") << false << false << false;
    QTest::newRow("string") << QByteArray(R"("fw_file")") << false << false << false;
    QTest::newRow("not JSON") << QByteArray("<html>fw_file</html>") << false << false << false;
    QTest::newRow("truncated") << QByteArray(R"({"fw_file":"QUJD")") << false << false << false;
    // A complete object followed by other text is refused as a whole; the part that could be read
    // is not returned.
    QTest::newRow("trailing junk") << QByteArray(R"({"fw_file":1} x)") << false << false << false;
    QTest::newRow("object without keys")
        << QByteArray(R"({"status":"ok"})") << true << false << false;
    QTest::newRow("file as text") << QByteArray(R"({"fw_file":"QUJD","x":1})") << true << true
                                  << false;
    // The presence of the key counts, not its value: null is accepted here, and so are a number
    // and an empty array in the rows below.
    QTest::newRow("file null") << QByteArray(R"({"fw_file":null})") << true << true << false;
    // Keys are matched with their exact case, so this object is returned by the plain parser only.
    QTest::newRow("key case differs")
        << QByteArray(R"({"FW_FILE":"x","Link_id":3})") << true << false << false;
    QTest::newRow("link id") << QByteArray(R"({"link_id":42})") << true << false << true;
    QTest::newRow("both") << QByteArray(R"({"link_id":"a","fw_file":[]})") << true << true << true;
}

void TestFirmwareCatalogue::replies()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, isObject);
    QFETCH(bool, hasFile);
    QFETCH(bool, hasLinkId);
    // For a body that is no object the expectation is built without parsing it. For the others the
    // reply must come back complete, including keys such as "x" that the check does not look at.
    const QJsonObject whole = isObject ? QJsonDocument::fromJson(body).object() : QJsonObject();
    QCOMPARE(parseJsonObject(body), whole);
    QCOMPARE(firmwareFileReply(body), hasFile ? whole : QJsonObject());
    QCOMPARE(linkIdReply(body), hasLinkId ? whole : QJsonObject());
}

void TestFirmwareCatalogue::changelogs_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("expected");
    const QString a = base64("first");
    const QString b = base64("second");
    // An object without a version stops the reading, so 4.0 is lost although its entry is
    // complete. The forced-version parser goes on in the same case.
    QTest::newRow("entry without version ends the reading")
        << QString(R"([{"firmware_version":"3.5","firmware_changelog":"%1"},{"x":1},
                      {"firmware_version":"4.0","firmware_changelog":"%2"}])")
               .arg(a, b)
               .toUtf8()
        << QStringList{"3.5=first"};
    QTest::newRow("non-object entry ends the reading")
        << QByteArray(R"([{"firmware_version":"3.5"},7,{"firmware_version":"4.0"}])")
        << QStringList{"3.5="};
    // 3.5 and 3.50 compare as equal and share one map entry. The key keeps the spelling of the
    // first, the value comes from the last.
    QTest::newRow("same version: first key, last changelog")
        << QString(R"([{"firmware_version":"3.5","firmware_changelog":"%1"},
                      {"firmware_version":"3.50","firmware_changelog":"%2"}])")
               .arg(a, b)
               .toUtf8()
        << QStringList{"3.5=second"};
    // Here the version key exists but holds a malformed text, a number or null. Such an entry is
    // passed over and the reading continues, unlike an entry that lacks the key.
    QTest::newRow("invalid versions skipped")
        << QByteArray(R"([{"firmware_version":"3.5-1"},{"firmware_version":3.5},
                         {"firmware_version":null},{"firmware_version":"4.0"}])")
        << QStringList{"4.0="};
    // A pre-release sorts before its release, so 3.5-01 comes ahead of 3.5.
    QTest::newRow("version order")
        << QByteArray(R"([{"firmware_version":"4.0"},{"firmware_version":"3.5"},
                         {"firmware_version":"3.5-01"}])")
        << QStringList{"3.5-01=", "3.5=", "4.0="};
    // The raw string leaves the backslash and n for the JSON parser, which makes a line break of
    // them. Without the star, the line break and the exclamation mark the text is SGVsbG8=, which
    // decodes to Hello.
    QTest::newRow("junk in the Base64 is skipped")
        << QByteArray(R"([{"firmware_version":"3.5","firmware_changelog":"SGV*sb\nG8=!"}])")
        << QStringList{"3.5=Hello"};
    // The length 5 is given explicitly, since the constructor would otherwise stop at the zero
    // byte and the row would not test the cut.
    QTest::newRow("text ends at a zero byte")
        << QString(R"([{"firmware_version":"3.5","firmware_changelog":"%1"}])")
               .arg(base64(QByteArray("ab\0cd", 5)))
               .toUtf8()
        << QStringList{"3.5=ab"};
    QTest::newRow("UTF-8 text") << QString(
                                       R"([{"firmware_version":"3.5","firmware_changelog":"%1"}])")
                                       .arg(base64(QString::fromUtf8("Größe • ok").toUtf8()))
                                       .toUtf8()
                                << QStringList{QString::fromUtf8("3.5=Größe • ok")};
    // A changelog that is no text counts as empty, but its version stays in the result.
    QTest::newRow("changelog of another type")
        << QByteArray(R"([{"firmware_version":"3.5","firmware_changelog":{"a":1}},
                         {"firmware_version":"3.6","firmware_changelog":12}])")
        << QStringList{"3.5=", "3.6="};
    QTest::newRow("empty catalogue") << QByteArray("[]") << QStringList{};
}

void TestFirmwareCatalogue::changelogs()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, expected);
    const QJsonDocument document = QJsonDocument::fromJson(json);
    // A typing error in a row's JSON fails here and cannot pass as an empty catalogue.
    QVERIFY(document.isArray());
    QCOMPARE(entries(parseFirmwareChangelogs(document.array())), expected);
}

void TestFirmwareCatalogue::forcedVersion_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("expected");
    // An entry without a version is only skipped here, so 4.0 is still found. The changelog parser
    // would stop at that entry.
    QTest::newRow("entry without version does not end the reading")
        << QByteArray(R"([{"firmware_version":"3.5","firmware_force":true},
                         {"firmware_force":true},
                         {"firmware_version":"4.0","firmware_force":true}])")
        << "4.0";
    // Among the forced entries 3.6-02 is newer than 3.5. The still newer 4.0 is not forced and
    // must not win.
    QTest::newRow("newest forced, not newest")
        << QByteArray(R"([{"firmware_version":"3.5","firmware_force":true},
                         {"firmware_version":"4.0","firmware_force":false},
                         {"firmware_version":"3.6-02","firmware_force":true}])")
        << "3.6-02";
    // Only the JSON value true forces a version; the text "true" and the number 1 do not.
    QTest::newRow("force as text")
        << QByteArray(R"([{"firmware_version":"3.5","firmware_force":"true"},
                         {"firmware_version":"3.6","firmware_force":1}])")
        << "";
    QTest::newRow("invalid versions are never forced")
        << QByteArray(R"([{"firmware_version":"3.5-1","firmware_force":true},
                         {"firmware_version":3.5,"firmware_force":true}])")
        << "";
    QTest::newRow("force missing") << QByteArray(R"([{"firmware_version":"3.5"}])") << "";
    // Null, text and array entries are passed over here, while in the changelog parser the first
    // of them would end the reading.
    QTest::newRow("non-object entries skipped")
        << QByteArray(R"([null,"3.9",[1],{"firmware_version":"3.1","firmware_force":true}])")
        << "3.1";
    QTest::newRow("empty catalogue") << QByteArray("[]") << "";
}

void TestFirmwareCatalogue::forcedVersion()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, expected);
    const QJsonDocument document = QJsonDocument::fromJson(json);
    QVERIFY(document.isArray());
    const FirmwareVersion version = parseFirmwareVersions(document.array());
    // Validity is checked apart from the text, so an invalid version that still printed something,
    // or a valid one that printed nothing, would be noticed.
    QCOMPARE(version.valid, !expected.isEmpty());
    QCOMPARE(version.toString(QStringLiteral("-")), expected);
}

void TestFirmwareCatalogue::selection_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("sorted");
    // The list is deliberately out of order, so the sorted column shows that the selection
    // rearranges it.
    const QString mixed = "3.5,4.0-01,3.6";
    const QString mixedSorted = "3.5,3.6,4.0-01";
    // 4.0-01 is the newest but a pre-release, so the newest release below it is taken.
    QTest::newRow("last_stable skips pre-releases") << mixed << "last_stable"
                                                    << "3.6" << mixedSorted;
    QTest::newRow("last") << mixed << "last"
                          << "4.0-01" << mixedSorted;
    QTest::newRow("oldest") << mixed << "oldest"
                            << "3.5" << mixedSorted;
    QTest::newRow("lock without lock firmware") << mixed << "lock"
                                                << "" << mixedSorted;
    // Sorting does not depend on the mode: the list is put in order even when nothing is picked.
    QTest::newRow("unknown mode still sorts") << mixed << "newest"
                                              << "" << mixedSorted;
    QTest::newRow("mode case differs") << mixed << "Last"
                                       << "" << mixedSorted;
    // Numbers are compared, not characters, so 10.0 sorts after 9.9. The lock mode takes 9.9 and
    // not the newer 10.0.
    QTest::newRow("lock: release 9.9 counts") << "10.0,9.9,9.8"
                                              << "lock"
                                              << "9.9"
                                              << "9.8,9.9,10.0";
    QTest::newRow("lock: oldest lock pre-release") << "9.9-02,9.9-01"
                                                   << "lock"
                                                   << "9.9-01"
                                                   << "9.9-01,9.9-02";
    // Together with the row above, this places the lower bound of the lock firmware at 9.9-01:
    // that version is picked and 9.9-00 is not.
    QTest::newRow("lock: 9.9-00 is below") << "9.9-00"
                                           << "lock"
                                           << ""
                                           << "9.9-00";
    // With no release in the list the mode falls back to the newest pre-release.
    QTest::newRow("last_stable: all pre-releases") << "4.0-02,4.0-01"
                                                   << "last_stable"
                                                   << "4.0-02"
                                                   << "4.0-01,4.0-02";
    QTest::newRow("one version") << "3.5-01"
                                 << "last_stable"
                                 << "3.5-01"
                                 << "3.5-01";
    // Each known mode must cope with an empty list and return an invalid version.
    for (const char* mode : {"lock", "last_stable", "last", "oldest"})
        QTest::newRow(qPrintable(QStringLiteral("empty list, ") + mode)) << "" << mode << ""
                                                                         << "";
}

void TestFirmwareCatalogue::selection()
{
    QFETCH(QString, list);
    QFETCH(QString, mode);
    QFETCH(QString, expected);
    QFETCH(QString, sorted);
    // The list must be a variable of its own, because the selection sorts it in place and the
    // order is checked afterwards.
    QList<FirmwareVersion> callers = versions(list);
    const FirmwareVersion picked = selectFirmwareVersion(mode, callers);
    QCOMPARE(picked.valid, !expected.isEmpty());
    QCOMPARE(picked.toString(QStringLiteral("-")), expected);
    QCOMPARE(texts(callers), sorted);
}

QTEST_GUILESS_MAIN(TestFirmwareCatalogue)
#include "tst_firmwarecatalogue.moc"
