/*
 * Gives a layer with too few points four corners that span the beams of its scan. It computes the
 * box first, then switches the axes, grows the point list, places each corner and commits the
 * pending changes.
 */
#include "views/framework/ownsourcebox.h"

#include "views/framework/axis.h"

#include "config/layers/axiskindid.h"
#include "config/layers/axispair.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"

#include "param/core/paramsys.h"

#include "support/hexception.h"

#include <optional>

void OwnSourceBox::fit(LayerProperties &layer)
{
    // The last corner's point exists only when the layer already has at least four, so a second
    // call changes nothing.
    if (layer.point(cornerCount - 1))
        return;
    const std::optional<SourceScan::BeamBox> box =
        SourceScan(*LayerProperties::sourceFileOf(&layer)).geometryTableBox();
    // Checked before the first change, so a scan without beams leaves the layer as it was.
    if (!box)
        throw HException(QStringLiteral("the scan of layer %1 has no beams to span").arg(layer.objectName()),
                         HException::MissingObject);
    // Read as a box over the beams reads, along x and z.
    const AxisPair &axes = layer.axes();
    layer.setAxes(AxisPair(Axis(XAxisKind), Axis(ZAxisKind), axes.option1(), axes.option2(), axes.option3()));
    // The points must exist before the loop below can place them.
    layer.pointCount()->resize(cornerCount);
    const struct
    {
        double x;
        double z;
    } corners[cornerCount] = {
        {box->lowX, box->lowZ}, {box->lowX, box->highZ}, {box->highX, box->lowZ}, {box->highX, box->highZ}};
    // Point 0 first: placing it moves the whole layer.
    for (int i = 0; i < cornerCount; ++i) {
        if (!layer.point(i)->setCoordinates(corners[i].x, 0.0, corners[i].z))
            throw HException(QStringLiteral("corner %1 of layer %2 lies on no beam").arg(i).arg(layer.objectName()),
                             HException::Internal);
    }
    // A refused commit becomes an exception, so a normal return means the corners were accepted.
    if (!hmi::param::ParamSys::commitOrRejectPending())
        throw HException(QStringLiteral("the corners of layer %1 were refused").arg(layer.objectName()),
                         HException::Internal);
}
