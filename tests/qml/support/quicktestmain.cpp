#include "keepmodulesloaded.h"
#include "qmltestsetup.h"

#include <QtQuickTest>

// One more level of expansion, so that the test's name is the binary's, not the macro's.
#define VELDA_QUICK_TEST_MAIN(name) QUICK_TEST_MAIN_WITH_SETUP(name, QmlTestSetup)

VELDA_QUICK_TEST_MAIN(VELDA_QUICK_TEST_NAME)
