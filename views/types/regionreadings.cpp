/*
 * Reads the first or third coordinate of two numbered points from the layer that a view names as
 * its data source. Both points are looked up and read under one hold of the parameter lock, so the
 * pair belongs to one state of the settings. A missing point and a thrown std::exception both end
 * as one log line and a false result.
 */
#include "views/types/regionreadings.h"

#include "views/framework/hview.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/layers/tripleparam.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/logging.h"

#include <QCoreApplication>

#include <exception>

namespace regionreadings {

bool readRange(const HView &view, int firstPoint, int secondPoint, bool depth, float &start, float &end)
{
    try {
        hmi::param::ParamLocker locker;
        auto *layer = dynamic_cast<LayerProperties *>(view.dataSourceNode());
        // A data source node of another type gives a null layer, which leaves both points null and
        // takes the same path as a missing point.
        CursorMeasurements *a = layer ? layer->point(firstPoint) : nullptr;
        CursorMeasurements *b = layer ? layer->point(secondPoint) : nullptr;
        // A layout may name a layer of fewer points as the data source.
        if (!a || !b) {
            logError(QCoreApplication::translate("HViewFamilyAlpha",
                                                 "View %1 of file %2 has no region: its data source has no point %3")
                         .arg(view.viewKey(), view.fileKey())
                         .arg(a ? secondPoint : firstPoint));
            return false;
        }
        auto coordinate = [depth](CursorMeasurements *point) {
            TripleParam *place = point->dataCoordinates();
            // The cast is unchecked, so the first and third members of the triple have to be
            // leaves.
            return static_cast<hmi::param::Leaf *>(depth ? place->third() : place->first())->variantValue().toFloat();
        };
        start = coordinate(a);
        end = coordinate(b);
        return true;
    } catch (const std::exception &error) {
        logError(QCoreApplication::translate("HViewFamilyAlpha", "View %1 of file %2 has no region: %3")
                     .arg(view.viewKey(), view.fileKey(), QString::fromLocal8Bit(error.what())));
        return false;
    }
}

} // namespace regionreadings
