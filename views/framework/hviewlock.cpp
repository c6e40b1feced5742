/*
 * Takes and releases a view's mutex and counts how deeply its holder has nested the lock, so that
 * the order check applies to the outermost level.
 */
#include "views/framework/hviewlock.h"

#include "views/framework/hview.h"

#include "param/core/paramsys.h"

#include "support/logging.h"
#include "support/stacktrace.h"

namespace {

// Depth of the stack trace of a lock-order error, and what joins its lines.
constexpr int lockOrderTraceDepth = 30;
const char *const lockTraceSeparator = "\n    | ";

} // namespace

HViewLock::HViewLock(HView *view)
    : m_ptrView(view)
{
    m_ptrView->m_mutex.lock();
    // Counted after lock(), so the mutex guards the depth; nested locks skip the check.
    if (++m_ptrView->m_lockDepth == 1 && hmi::param::ParamSys::isLockedByCurrentThread()) {
        logError(QStringLiteral("View %1 locked while the parameter lock is held: the view lock must come first")
                     .arg(m_ptrView->viewKey()));
        logError(stackTrace(lockOrderTraceDepth).join(QLatin1String(lockTraceSeparator)));
    }
}

HViewLock::~HViewLock()
{
    // Must come before unlock(), while the mutex still guards the counter.
    --m_ptrView->m_lockDepth;
    m_ptrView->m_mutex.unlock();
}
