#include "widgetfuzzenvironment.h"

#include "fuzzenvironment.h"

#include <QApplication>
#include <QWidget>

// The leak checker's switches, present only in a sanitizer build.
extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));

void setUpWidgetFuzzEnvironment()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
    setUpFuzzEnvironment();
    // The first widget loads the font configuration, whose parser drops two
    // blocks for good; the leak checker passes over them rather than pin
    // them on whichever input came first.
    if (__lsan_disable)
        __lsan_disable();
    {
        QWidget first;
    }
    if (__lsan_enable)
        __lsan_enable();
}
