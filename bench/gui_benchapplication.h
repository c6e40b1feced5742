#pragma once

// The widget application of the gui benchmarks. The shared tree of open files
// (document_benchfiles.h) makes a plain application when none exists, and
// widgets cannot live in one: every gui benchmark calls this before it.
#include <QApplication>

namespace gui_bench {

inline void ensureWidgetApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "gui_bench";
    static char *argv[] = {name, nullptr};
    // Made before the tree of open files, so that it outlives it.
    static QApplication application(argc, argv);
}

} // namespace gui_bench
