/*
 * Plays a user inside the program's process and lets the test in the parent process start that
 * program, wait for it and read its account. driveStation hands the root window to a driver, which
 * queues its steps and then calls start; from there the poll and the driver's own signals push
 * advance through the queue. Printed lines are the only result the driver passes back besides the
 * exit code, and driverLines and inOrder turn them into something to check.
 */
#include "stationdriver.h"

#include "applicationmanager.h"
#include "devicecontroller.h"
#include "station.h"
#include "waitfor.h"

#include <QCoreApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

#include <cstdio>

void StationDriver::report(const QString& line)
{
    std::fprintf(stdout, "driver: %s\n", qPrintable(line));
    // Standard output is a pipe here and would be buffered; unflushed lines would be lost if the
    // test kills the process.
    std::fflush(stdout);
}

StationDriver::StationDriver(QQmlApplicationEngine& qmlEngine, QQuickWindow* rootWindow,
                             int timeoutMs)
    : QObject(&qmlEngine), engine(qmlEngine), window(rootWindow), stepTimeoutMs(timeoutMs)
{
}

void StationDriver::start(int pollMs)
{
    connect(&poll, &QTimer::timeout, this, &StationDriver::advance);
    poll.start(pollMs);
    stepClock.start();
}

void StationDriver::advance()
{
    // A step's action may emit the signals that call this again: the loop below goes on.
    if (running)
        return;
    while (current < steps.size()) {
        // The reference points into the vector, so a running step must not add steps: growing the
        // vector would move it away.
        Step& step = steps[current];
        // Readiness is asked before the clock, so a step that becomes ready late still runs: with
        // a 60000 ms limit, one found ready at 60010 ms passes.
        if (!step.ready()) {
            if (stepClock.elapsed() > stepTimeoutMs) {
                poll.stop();
                report(QStringLiteral("failed: %1").arg(step.name));
                gaveUp();
                QCoreApplication::exit(failedExitCode);
            }
            return;
        }
        ++current;
        // Restarted before the action, so the time run() takes counts towards the next step's
        // wait.
        stepClock.restart();
        running = true;
        step.run();
        running = false;
    }
    poll.stop();
}

DeviceController* StationDriver::deviceController()
{
    // A property that is not set and an object of another type both end as null here. Callers must
    // then stop before queueing steps.
    auto* controller = qobject_cast<DeviceController*>(
        engine.rootContext()->contextProperty(QStringLiteral("deviceController")).value<QObject*>());
    if (!controller) {
        report(QStringLiteral("failed: no device controller"));
        QCoreApplication::exit(failedExitCode);
    }
    return controller;
}

void StationDriver::reportClosingHandShake()
{
    if (auto* application = qobject_cast<ApplicationManager*>(
            engine.rootContext()->contextProperty(QStringLiteral("app")).value<QObject*>()))
        connect(application, &ApplicationManager::finishExitApplicationRequest, this,
                [] { report(QStringLiteral("closing hand-shake finished")); });
}

QVariant StationDriver::evaluate(const QString& expression) const
{
    QQmlExpression qml(engine.rootContext(), nullptr, expression);
    const QVariant value = qml.evaluate();
    // The caller still gets a value, which reads as false in a ready condition, so the step goes
    // on waiting and reports the error at each try.
    if (qml.hasError())
        report(QStringLiteral("expression error: %1").arg(qml.error().toString()));
    return value;
}

QQuickItem* StationDriver::shown(const QString& name,
                                 const std::function<bool(QQuickItem*)>& also) const
{
    return findShown(window->contentItem(), name, also);
}

void StationDriver::click(QQuickItem* item, QPointF at)
{
    // Only x tells whether a point was given. A 100 by 40 item without one is clicked at (50, 20).
    if (at.x() < 0)
        at = QPointF(item->width() / 2, item->height() / 2);
    // The click goes to the window, not the item, so whatever lies on top at that point receives
    // it.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, item->mapToScene(at).toPoint());
}

void StationDriver::type(const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

QQuickItem* findShown(QQuickItem* root, const QString& name,
                      const std::function<bool(QQuickItem*)>& also)
{
    // Null is accepted so that searches can be nested: an outer item that is not shown gives null
    // for the inner search too.
    if (!root)
        return nullptr;
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children) {
        // An item's visibility includes its parents', so nothing below a hidden child can be shown
        // and its whole branch is skipped.
        if (!child->isVisible())
            continue;
        if (child->objectName() == name && (!also || also(child)))
            return child;
        if (QQuickItem* found = findShown(child, name, also))
            return found;
    }
    return nullptr;
}

int driveStation(int argc, char** argv,
                 const std::function<void(QQmlApplicationEngine&, QQuickWindow*)>& makeDriver)
{
    StationHooks hooks;
    hooks.rootLoaded = [&](QQmlApplicationEngine& engine, QObject* root) {
        auto* window = qobject_cast<QQuickWindow*>(root);
        if (!window) {
            StationDriver::report(QStringLiteral("failed: the root object is no window"));
            QCoreApplication::exit(StationDriver::failedExitCode);
            return;
        }
        makeDriver(engine, window);
    };
    const int result = runStation(argc, argv, hooks);
    StationDriver::report(QStringLiteral("event loop ended with %1").arg(result));
    return result;
}

bool startStation(QProcess& station, const QProcessEnvironment& environment,
                  const QStringList& arguments)
{
    station.setProcessEnvironment(environment);
    station.setProcessChannelMode(QProcess::SeparateChannels);
    station.start(QCoreApplication::applicationFilePath(), arguments);
    return station.waitForStarted(10000);
}

bool waitForStationEnd(QProcess& station, int timeoutMs)
{
    // The stand-ins may answer on this thread, so the wait runs the event loop.
    const bool finished =
        waitFor([&] { return station.state() == QProcess::NotRunning; }, timeoutMs);
    if (!finished) {
        station.kill();
        station.waitForFinished(5000);
    }
    // Stays false after the kill, although the process has ended by then, so the test can tell a
    // forced end.
    return finished;
}

QStringList driverLines(const QString& output)
{
    QStringList lines;
    for (const QString& line : output.split('\n'))
        if (line.startsWith(QLatin1String("driver: ")))
            lines << line.mid(8);
    return lines;
}

bool inOrder(const QStringList& lines, const QStringList& expected, QString* missing)
{
    int from = 0;
    for (const QString& line : expected) {
        const int at = lines.indexOf(line, from);
        if (at < 0) {
            *missing = line;
            return false;
        }
        // Searching on after the match makes repeats count: expecting a, a in the lines a, b, a
        // matches positions 0 and 2, while b, b fails with b as missing.
        from = at + 1;
    }
    return true;
}

EnglishTexts::EnglishTexts()
{
    loaded = translator.load(QStringLiteral("en"),
                             QCoreApplication::applicationDirPath() + QStringLiteral("/languages"));
    if (loaded)
        QCoreApplication::installTranslator(&translator);
}

EnglishTexts::~EnglishTexts()
{
    if (loaded)
        QCoreApplication::removeTranslator(&translator);
}

int sampledColours(const QImage& picture)
{
    QSet<QRgb> colours;
    // A 20 by 10 picture is sampled at x 0, 8, 16 and y 0, 8, so it can give at most 6 colours; a
    // null picture gives 0.
    for (int y = 0; y < picture.height(); y += 8)
        for (int x = 0; x < picture.width(); x += 8)
            colours.insert(picture.pixel(x, y));
    return colours.size();
}
