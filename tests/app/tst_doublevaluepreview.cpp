/*
 * Tests a number property whose writes are first shown to a QML handler, which can let the value
 * through, put the old one back or adjust it. The handler works on an argument object, and what
 * that object holds afterwards is compared with the stored value to decide whether a change is
 * signalled. Native code can skip this step with setValueDirect. The type also builds a regular
 * expression for typed numbers with a unit, checked here against a table of texts. The tests share
 * one QML engine but create a fresh object for each run, after the types have been registered
 * once.
 */
#include "qdoublevaluearg.h"
#include "qmldoublevaluepreview.h"
#include "qmlutilitytypes.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// mode 0 takes every value, 1 refuses every change, 2 moves the value onto a 0.01 grid.
const QByteArray editor = R"(
import QmlUtils 1.0
DoubleValuePreview {
    property int mode: 0
    property int previews: 0
    property var kept: null
    onValuePreview: {
        previews += 1
        kept = preview
        if (mode === 1)
            preview.value = value
        else if (mode === 2)
            preview.value = Math.round(preview.value * 100) / 100
    }
    function writeAndRead(v) {
        value = v
        return kept.value
    }
}
)";

const double notANumber = std::numeric_limits<double>::quiet_NaN();

// NaN is unequal to itself, so a plain comparison would fail on the rows that expect NaN to be
// stored. Other values must be exactly equal, with no tolerance.
bool same(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

} // namespace

class TestDoubleValuePreview : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void previewedWrite_data();
    void previewedWrite();
    void setValueDirectSkipsPreview();
    void previewArgumentOutlivesTheWrite();
    void regExp_data();
    void regExp();

private:
    std::unique_ptr<QObject> create();
    // Being a member, the engine outlives the objects that the tests hold in local variables.
    QQmlEngine engine;
};

// Qt Test calls this once before the other tests, so the import in the QML text can be resolved by
// the time create() runs.
void TestDoubleValuePreview::initTestCase()
{
    registerQmlTypes();
}

// The component may go when the function returns; the object lives on and belongs to the caller.
// On a QML error the result is null and the errors are logged, so callers check it before use.
std::unique_ptr<QObject> TestDoubleValuePreview::create()
{
    QQmlComponent component(&engine);
    component.setData(editor, QUrl());
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        qWarning() << component.errors();
    return object;
}

// "start" is set without a preview, "written" goes through the property, and "stored" is what must
// remain. The last two columns count handler calls and valueChanged signals for that single write.
void TestDoubleValuePreview::previewedWrite_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("written");
    QTest::addColumn<double>("stored");
    QTest::addColumn<int>("previews");
    QTest::addColumn<int>("changes");
    QTest::newRow("taken") << 0 << 5.0 << 7.5 << 7.5 << 1 << 1;
    // The handler runs before the new value is stored, so reading "value" there still gives 5. It
    // copies 5 into the argument, the outcome equals the stored value, and no change is signalled.
    QTest::newRow("refused") << 1 << 5.0 << 7.0 << 5.0 << 1 << 0;
    // 1.234 * 100 is 123.4, which rounds to 123 and gives 1.23.
    QTest::newRow("moved onto the grid") << 2 << 0.0 << 1.234 << 1.23 << 1 << 1;
    // 1.231 differs from 1.23, so the preview takes place, but rounding leads back to 1.23 and
    // nothing changes.
    QTest::newRow("grid gives the stored value") << 2 << 1.23 << 1.231 << 1.23 << 1 << 0;
    QTest::newRow("same value: no preview") << 0 << 5.0 << 5.0 << 5.0 << 0 << 0;
    QTest::newRow("NaN is always a change") << 0 << 5.0 << notANumber << notANumber << 1 << 1;
    QTest::newRow("NaN over NaN") << 0 << notANumber << notANumber << notANumber << 1 << 1;
    // The handler puts the old NaN back, but NaN never compares equal to NaN, so even the refused
    // write counts as a change.
    QTest::newRow("NaN refused stays NaN") << 1 << notANumber << 2.0 << notANumber << 1 << 1;
}

void TestDoubleValuePreview::previewedWrite()
{
    QFETCH(int, mode);
    QFETCH(double, start);
    QFETCH(double, written);
    QFETCH(double, stored);
    QFETCH(int, previews);
    QFETCH(int, changes);
    const std::unique_ptr<QObject> object = create();
    QVERIFY(object);
    auto* preview = qobject_cast<QmlDoubleValuePreview*>(object.get());
    QVERIFY(preview);
    // Must bypass the preview: otherwise the handler would already have counted a call before the
    // write under test.
    preview->setValueDirect(start);
    object->setProperty("mode", mode);
    // Created after the start value is set, so only the previewed write is counted.
    QSignalSpy changed(preview, &QmlDoubleValuePreview::valueChanged);
    // Setting the property by name uses its write accessor, as an assignment in QML does.
    QVERIFY(object->setProperty("value", written));
    QVERIFY2(same(preview->value(), stored), qPrintable(QString::number(preview->value())));
    QCOMPARE(object->property("previews").toInt(), previews);
    QCOMPARE(changed.count(), changes);
}

void TestDoubleValuePreview::setValueDirectSkipsPreview()
{
    const std::unique_ptr<QObject> object = create();
    QVERIFY(object);
    auto* preview = qobject_cast<QmlDoubleValuePreview*>(object.get());
    // In this mode the handler would undo any write it saw, so the value can only arrive if the
    // preview is skipped.
    object->setProperty("mode", 1);
    QSignalSpy changed(preview, &QmlDoubleValuePreview::valueChanged);
    QSignalSpy previewed(preview, &QmlDoubleValuePreview::valuePreview);
    preview->setValueDirect(3.14159);
    QCOMPARE(preview->value(), 3.14159);
    preview->setValueDirect(3.14159);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(previewed.count(), 0);
    preview->setValueDirect(notANumber);
    preview->setValueDirect(notANumber);
    // The repeated 3.14159 added nothing to the first signal, while both NaN writes count: 1 + 2 =
    // 3.
    QCOMPARE(changed.count(), 3);
}

// The argument belongs to the native side and stays valid for QML until the event loop runs.
void TestDoubleValuePreview::previewArgumentOutlivesTheWrite()
{
    const std::unique_ptr<QObject> object = create();
    QVERIFY(object);
    auto* preview = qobject_cast<QmlDoubleValuePreview*>(object.get());
    QPointer<QDoubleValueArg> argument;
    // Catches the argument on the native side as well; the QPointer then shows when it is
    // destroyed.
    connect(preview, &QmlDoubleValuePreview::valuePreview,
            [&](QDoubleValueArg* arg) { argument = arg; });
    object->setProperty("mode", 2);

    QVariant read;
    QVERIFY(QMetaObject::invokeMethod(object.get(), "writeAndRead", Q_RETURN_ARG(QVariant, read),
                                      Q_ARG(QVariant, 2.468)));
    // The handler rounds 246.8 to 247, and the argument still reads 2.47 after the assignment in
    // QML has finished.
    QCOMPARE(read.toDouble(), 2.47);
    QVERIFY(argument);
    QCOMPARE(QQmlEngine::objectOwnership(argument), QQmlEngine::CppOwnership);
    QVERIFY(argument->parent() == nullptr);
    engine.collectGarbage();
    QVERIFY(argument);
    // Delivers the pending deletion by hand, as no event loop runs here. Only now may the argument
    // disappear.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!argument);
}

// The rows with two decimals fix the number format: at most four integer digits, a point or a
// comma, and at most two fraction digits. Either part may be absent, even both, but the unit must
// follow.
void TestDoubleValuePreview::regExp_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matches");
    QTest::newRow("2: comma and two digits") << 2 << "U"
                                             << "12,55U" << true;
    QTest::newRow("2: trailing point") << 2 << "U"
                                       << "12.U" << true;
    QTest::newRow("2: one digit") << 2 << "U"
                                  << "7U" << true;
    QTest::newRow("2: unit alone") << 2 << "U"
                                   << "U" << true;
    QTest::newRow("2: four digits and fraction") << 2 << "U"
                                                 << "1234.5U" << true;
    QTest::newRow("2: fraction without integer") << 2 << "U"
                                                 << ".5U" << true;
    QTest::newRow("2: three fraction digits") << 2 << "U"
                                              << "12,555U" << false;
    QTest::newRow("2: five digits") << 2 << "U"
                                    << "12345U" << false;
    QTest::newRow("2: six digits") << 2 << "U"
                                   << "123456U" << false;
    QTest::newRow("2: without unit") << 2 << "U"
                                     << "12,55" << false;
    QTest::newRow("2: two separators") << 2 << "U"
                                       << "1.,5U" << false;
    QTest::newRow("2: minus sign") << 2 << "U"
                                   << "-1U" << false;
    QTest::newRow("0: digits") << 0 << "U"
                               << "250U" << true;
    QTest::newRow("0: unit alone") << 0 << "U"
                                   << "U" << true;
    // With no decimals allowed, the separator is refused too.
    QTest::newRow("0: fraction") << 0 << "U"
                                 << "25.0U" << false;
    QTest::newRow("unit with space") << 1 << " ms"
                                     << "12.5 ms" << true;
    // The unit goes into the expression as a pattern, not as escaped text. "( %)?" therefore makes
    // the unit optional, and both "12.5" and "12.5 %" match.
    QTest::newRow("unit pattern keeps its meaning") << 1 << "( %)?"
                                                    << "12.5" << true;
    QTest::newRow("unit pattern, unit written") << 1 << "( %)?"
                                                << "12.5 %" << true;
    QTest::newRow("empty unit") << 3 << ""
                                << "0.125" << true;
}

void TestDoubleValuePreview::regExp()
{
    QFETCH(int, decimals);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    QFETCH(bool, matches);
    const QRegularExpression pattern = QmlDoubleValuePreview().getRegExp(ushort(decimals), unit);
    QVERIFY(pattern.isValid());
    QCOMPARE(pattern.patternOptions(), QRegularExpression::NoPatternOption);
    // match() searches anywhere in the text, so the expression has to anchor itself. Without that,
    // "12345U" would match through "2345U" and "-1U" through "1U".
    QCOMPARE(pattern.match(text).hasMatch(), matches);
}

QTEST_GUILESS_MAIN(TestDoubleValuePreview)
#include "tst_doublevaluepreview.moc"
