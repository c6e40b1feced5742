#include "config/views/palettesubscription.h"

#include "config/views/dataviewparams.h"

#include <QCoreApplication>
#include <QMetaObject>

PaletteSubscription::Hook PaletteSubscription::s_unwatch = nullptr;
PaletteSubscription::Hook PaletteSubscription::s_watch = nullptr;

void PaletteSubscription::install(Hook unwatch, Hook watch)
{
    s_unwatch = unwatch;
    s_watch = watch;
}

PaletteSubscription::Pause::Pause(DataViewParams *view)
    : m_ptrView(view)
{
    if (s_unwatch && view)
        s_unwatch(view);
}

PaletteSubscription::Pause::~Pause()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!s_watch || !m_ptrView || !application)
        return;
    // The change signals go out when the outermost transaction ends, after
    // this scope: a relay started now would pass them on.
    const QPointer<DataViewParams> view = m_ptrView;
    const Hook watch = s_watch;
    QMetaObject::invokeMethod(
        application,
        [view, watch] {
            if (view)
                watch(view);
        },
        Qt::QueuedConnection);
}
