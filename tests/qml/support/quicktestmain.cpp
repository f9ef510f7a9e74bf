#include "keepmodulesloaded.h"
#include "qmltestsetup.h"

#include <QtQuickTest>

#include <vector>

#ifndef VELDA_QUICK_TEST_WITH_EMULATOR
#define VELDA_QUICK_TEST_WITH_EMULATOR 0
#endif
#ifndef VELDA_QUICK_TEST_WITH_CLOUD
#define VELDA_QUICK_TEST_WITH_CLOUD 0
#endif
#ifndef VELDA_QUICK_TEST_WITH_BLESIM
#define VELDA_QUICK_TEST_WITH_BLESIM 0
#endif

// The set-up of this binary, with or without the emulated adapter, the cloud stand-in and the
// simulated Bluetooth peripherals.
class QuickTestSetup : public QmlTestSetup
{
public:
    QuickTestSetup() : QmlTestSetup(VELDA_QUICK_TEST_WITH_EMULATOR, VELDA_QUICK_TEST_WITH_CLOUD,
                                      VELDA_QUICK_TEST_WITH_BLESIM)
    {
        // Frames are drawn on the test's own thread: Qt Quick Test's waitForRendering() watches
        // the window's frameSwapped with a signal spy, which the threaded render loop fills from
        // its render thread while the test's thread reads and frees it.
        if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP"))
            qputenv("QSG_RENDER_LOOP", "basic");
#ifdef VELDA_QUICK_TEST_CONFIG
        // The binary's own configuration file, read as the program reads its own.
        qputenv("VELDA_CONFIG", VELDA_QUICK_TEST_CONFIG);
#endif
    }
};

// Two levels of expansion, so that the test's name is the binary's, not the macro's.
#define VELDA_QUICK_TEST_TEXT(name) #name
#define VELDA_QUICK_TEST_NAME_TEXT(name) VELDA_QUICK_TEST_TEXT(name)

int main(int argc, char** argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    QuickTestSetup setup;
    // No translation is loaded here, so the pages show their ids and every "%1" of an id's
    // text warns. Without a limit on warnings, the messages of a failure late in a long run
    // are never cut off behind them.
    std::vector<char*> args(argv, argv + argc);
    static char maxWarnings[] = "-maxwarnings";
    static char unlimited[] = "0";
    args.insert(args.begin() + 1, {maxWarnings, unlimited});
    return quick_test_main_with_setup(int(args.size()), args.data(),
                                      VELDA_QUICK_TEST_NAME_TEXT(VELDA_QUICK_TEST_NAME),
                                      QUICK_TEST_SOURCE_DIR, &setup);
}
