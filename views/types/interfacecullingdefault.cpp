/*
 * Switches a view's interface culling on under the parameter lock and turns every standard
 * exception on the way into one log line, so that the caller goes on with the option as it was.
 */
#include "views/types/interfacecullingdefault.h"

#include "views/framework/hview.h"

#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/logging.h"

#include <QCoreApplication>

#include <exception>
#include <stdexcept>

void turnInterfaceCullingOn(HView &view)
{
    try {
        // Taken inside the try block, so it is already released when a handler logs.
        hmi::param::ParamLocker locker;
        DataViewParams *params = view.viewParams();
        // Thrown to reach the handler below, which logs missing parameters and a missing option in
        // the same form.
        if (!params)
            throw std::runtime_error(
                QCoreApplication::translate("InterfaceCulling", "the view has no parameters").toStdString());
        // child() throws the parameter tree's exception for a missing member.
        auto *culling =
            static_cast<hmi::param::Leaf *>(params->options()->child(QLatin1String(dataviewoptionkeys::iftCulling)));
        // An option that is already on is neither written nor marked, so repeated calls change
        // nothing.
        if (!culling->isLockedByOtherTransaction() && !culling->variantValue().toBool()) {
            culling->setVariant(true);
            culling->markChanged();
        }
    } catch (const std::exception &error) {
        logError(QCoreApplication::translate("InterfaceCulling", "View %1 of file %2 kept its interface culling: %3")
                     .arg(view.viewKey(), view.fileKey(), QString::fromLocal8Bit(error.what())));
    }
}
