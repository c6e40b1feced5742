#pragma once

// The widget application of the view benchmarks, made by the first that
// needs one.
#include <QApplication>

namespace views_bench {

inline void ensureWidgetApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "views_bench";
    static char *argv[] = {name, nullptr};
    // Kept to the end of the process: destroyed among the exit handlers it
    // would meet the font engines of drawn texts half torn down.
    static QApplication *application = new QApplication(argc, argv);
    Q_UNUSED(application)
}

} // namespace views_bench
