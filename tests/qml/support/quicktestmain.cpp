#include "keepmodulesloaded.h"
#include "qmltestsetup.h"

#include <QtQuickTest>

#ifndef VELDA_QUICK_TEST_WITH_EMULATOR
#define VELDA_QUICK_TEST_WITH_EMULATOR 0
#endif
#ifndef VELDA_QUICK_TEST_WITH_CLOUD
#define VELDA_QUICK_TEST_WITH_CLOUD 0
#endif

// The set-up of this binary, with or without the emulated adapter and the cloud stand-in.
class QuickTestSetup : public QmlTestSetup
{
public:
    QuickTestSetup() : QmlTestSetup(VELDA_QUICK_TEST_WITH_EMULATOR, VELDA_QUICK_TEST_WITH_CLOUD)
    {
#ifdef VELDA_QUICK_TEST_CONFIG
        // The binary's own configuration file, read as the program reads its own.
        qputenv("VELDA_CONFIG", VELDA_QUICK_TEST_CONFIG);
#endif
    }
};

// One more level of expansion, so that the test's name is the binary's, not the macro's.
#define VELDA_QUICK_TEST_MAIN(name) QUICK_TEST_MAIN_WITH_SETUP(name, QuickTestSetup)

VELDA_QUICK_TEST_MAIN(VELDA_QUICK_TEST_NAME)
