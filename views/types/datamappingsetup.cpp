/*
 * Runs a view's mapping setup under its lock and turns a standard exception into a logged line, so
 * the caller carries on after a failure.
 */
#include "views/types/datamappingsetup.h"

#include "views/framework/hview.h"
#include "views/framework/hviewlock.h"

#include "support/logging.h"

#include <exception>

void setUpDataMapping(HView &view)
{
    HViewLock lock(&view);
    try {
        view.setupDataMapping();
    } catch (const std::exception &error) {
        logError(HView::tr("View %1 of file %2 did not set its mapping up: %3")
                     .arg(view.viewKey(), view.fileKey(), QString::fromLocal8Bit(error.what())));
    }
}
