#include "keepmodulesloaded.h"
#include "qmltestsetup.h"

#include <QtQuickTest>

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

// One more level of expansion, so that the test's name is the binary's, not the macro's.
#define VELDA_QUICK_TEST_MAIN(name) QUICK_TEST_MAIN_WITH_SETUP(name, QuickTestSetup)

VELDA_QUICK_TEST_MAIN(VELDA_QUICK_TEST_NAME)
