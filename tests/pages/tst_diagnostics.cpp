/*
 * Checks how Diagnostics::getParsedList cuts a numbered text into its items. Qt Test runs
 * parsedList once for each row of parsedList_data, and QFETCH picks the row's values by column
 * name. The rows fix what counts as a number, digits with a full stop and white space, and that
 * the four characters before the next number, the length of a line-break tag, are dropped.
 */
#include "diagnostics.h"

#include <QtTest>

class TestDiagnostics : public QObject
{
    Q_OBJECT
private slots:
    void parsedList_data();
    void parsedList();
};

void TestDiagnostics::parsedList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("two items") << "1. Battery flat<br>2. Fuse blown"
                               << QStringList{"Battery flat", "Fuse blown"};
    QTest::newRow("three items, two-digit number")
        << "1. One<br>2. Two<br>10. Ten" << QStringList{"One", "Two", "Ten"};
    QTest::newRow("lead-in dropped")
        << "Check this:1. Motor<br>2. Gear" << QStringList{"Motor", "Gear"};
    QTest::newRow("no numbered item") << "Nothing to do." << QStringList{"Nothing to do."};
    // A text without a number comes back whole, so the empty text gives one empty item, while a
    // bare number gives an empty list.
    QTest::newRow("empty text") << "" << QStringList{""};
    QTest::newRow("single item") << "1. Wire" << QStringList{"Wire"};
    QTest::newRow("number only") << "1. " << QStringList{};
    QTest::newRow("trailing number ends the list") << "1. Wire<br>2. " << QStringList{"Wire"};
    QTest::newRow("any white space after the full stop")
        << "1.\tTab<br>2.\nLine" << QStringList{"Tab", "Line"};
    QTest::newRow("a full stop without white space is no number")
        << "1. Use 1.5 mm<br>2. Done" << QStringList{"Use 1.5 mm", "Done"};
    QTest::newRow("other separators lose four characters")
        << "1. First\n\n\n\n2. Second" << QStringList{"First", "Second"};
    // An item shorter than the separator comes out empty instead of repeating the rest.
    QTest::newRow("adjacent numbers") << "1. 2. Rest" << QStringList{"", "Rest"};
    // Only two characters, the letter and a space, stand before the second number, fewer than the
    // four to drop.
    QTest::newRow("short separator") << "1. a 2. b" << QStringList{"", "b"};
}

void TestDiagnostics::parsedList()
{
    QFETCH(QString, text);
    QFETCH(QStringList, items);
    const Diagnostics diagnostics;
    QCOMPARE(diagnostics.getParsedList(text), items);
}

QTEST_GUILESS_MAIN(TestDiagnostics)
#include "tst_diagnostics.moc"
