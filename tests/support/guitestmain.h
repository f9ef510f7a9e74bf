#pragma once

#include <QGuiApplication>
#include <QtTest>

#include <memory>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELDA_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VELDA_LEAK_CHECKED 1
#endif

#ifdef VELDA_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

// Creates the GUI application of a test. Qt 5.15's offscreen platform plugin never frees the
// screen it sets up with the application; under LeakSanitizer that one start-up is exempt, so
// that every leak of the test itself still fails it.
inline std::unique_ptr<QGuiApplication> createTestGuiApplication(int& argc, char** argv)
{
#ifdef VELDA_LEAK_CHECKED
    __lsan_disable();
#endif
    std::unique_ptr<QGuiApplication> app(new QGuiApplication(argc, argv));
#ifdef VELDA_LEAK_CHECKED
    __lsan_enable();
#endif
    app->setAttribute(Qt::AA_Use96Dpi, true);
    return app;
}

// QTEST_MAIN for tests that need a QGuiApplication.
#define VELDA_GUI_TEST_MAIN(TestObject)                                                            \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        const std::unique_ptr<QGuiApplication> app = createTestGuiApplication(argc, argv);         \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
