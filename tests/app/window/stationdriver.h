#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTimer>
#include <QTranslator>
#include <QVariant>

#include <functional>
#include <vector>

class ApplicationManager;
class DeviceController;
class QImage;
class QQmlApplicationEngine;
class QQuickItem;
class QQuickWindow;

// What the tests that run the program from their own binary share. The binary, started with a
// driver argument, is the program itself (runStation, as main runs it) with a driver that uses
// the window as the user would; it tells what it does and sees as "driver: <line>" lines on its
// standard output, which the test, in the parent process, reads back.

// Runs in the program's process: steps through the road, each step once its condition holds
// (checked whenever the subclass calls advance, and on a short poll), and gives up with exit
// code failedExitCode when a step does not come within the step timeout.
class StationDriver : public QObject
{
public:
    static constexpr int failedExitCode = 3;

    // Writes "driver: line" to the standard output at once.
    static void report(const QString& line);

protected:
    struct Step
    {
        QString name;
        std::function<bool()> ready;
        std::function<void()> run;
    };

    // Owned by the engine.
    StationDriver(QQmlApplicationEngine& engine, QQuickWindow* window, int stepTimeoutMs);

    // Starts the poll, every pollMs, and the first step's clock; call once the steps are in.
    void start(int pollMs);
    // The next ready steps run in turn; the one that is not ready waits, or fails the run
    // once it waited longer than the step timeout.
    void advance();
    // Called when the run gives up on a step, after its "failed:" line, before the exit.
    virtual void gaveUp() {}

    // The program's device controller; null after a "failed:" line and the failed exit.
    DeviceController* deviceController();
    // Reports "closing hand-shake finished" when the program finished its closing requests.
    void reportClosingHandShake();

    QVariant evaluate(const QString& expression) const;
    // The first shown item of that name (and passing also) in the window's item tree.
    QQuickItem* shown(const QString& name,
                      const std::function<bool(QQuickItem*)>& also = {}) const;
    // A left click on item at (its centre when not given).
    void click(QQuickItem* item, QPointF at = QPointF(-1, -1));
    // Typed key by key into the item with the focus.
    void type(const QString& text);

    QQmlApplicationEngine& engine;
    QQuickWindow* const window;
    std::vector<Step> steps;

private:
    const int stepTimeoutMs;
    size_t current = 0;
    bool running = false;
    QElapsedTimer stepClock;
    QTimer poll;
};

// The first shown item under root (root itself not included) named name and passing also,
// depth first; a repeater's rows are items only, no QObject children.
QQuickItem* findShown(QQuickItem* root, const QString& name,
                      const std::function<bool(QQuickItem*)>& also = {});

// The program's run with the driver makeDriver builds on its root window: reports a failure and
// exits with StationDriver::failedExitCode when the root is no window, and "event loop ended
// with <code>" at the end. Returns the program's exit code.
int driveStation(int argc, char** argv,
                 const std::function<void(QQmlApplicationEngine&, QQuickWindow*)>& makeDriver);

// The test's side. Starts this binary as the program with environment and arguments; true once
// it runs.
bool startStation(QProcess& station, const QProcessEnvironment& environment,
                  const QStringList& arguments);
// Waits until the program ended, up to timeoutMs; kills it if it did not. True if it ended.
bool waitForStationEnd(QProcess& station, int timeoutMs = 150000);
// The driver's lines of the program's output, without their "driver: " prefix.
QStringList driverLines(const QString& output);
// True when expected occurs in lines in this order (other lines between them); else the first
// line not found in missing.
bool inOrder(const QStringList& lines, const QStringList& expected, QString* missing);

// The program's English texts (languages/en.qm next to this binary), installed while this lives,
// to compare what the window showed with.
class EnglishTexts
{
public:
    EnglishTexts();
    ~EnglishTexts();
    EnglishTexts(const EnglishTexts&) = delete;
    EnglishTexts& operator=(const EnglishTexts&) = delete;

    bool isLoaded() const { return loaded; }

private:
    QTranslator translator;
    bool loaded = false;
};

// How many colours a grid of samples, every 8 pixels, finds in picture: many for a drawn window,
// few for an empty grab.
int sampledColours(const QImage& picture);
