#include "config/layers/layerflagparam.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/layers/tripleparam.h"

#include "param/core/paramlocker.h"
#include "param/values/boolvalueleaf.h"

#include "support/hexception.h"
#include "support/logging.h"

using hmi::param::ParamLocker;

LayerFlagParam::LayerFlagParam(LayerProperties *layer, const QString &name)
    : EntryC039(layer, name)
    , m_layer(layer)
{
}

LayerFlagParam::~LayerFlagParam() = default;

bool LayerFlagParam::setValue(const bool &value)
{
    ParamLocker locker;
    if (!EntryC039::setValue(value))
        return false;
    const bool moved = m_layer->movedLeaf()->value();
    const int count = m_layer->pointCount()->value();
    for (int index = 0; index < count; ++index) {
        CursorMeasurements *point = m_layer->point(index);
        if (!point)
            continue;
        const TripleParam *coordinates = point->dataCoordinates();
        try {
            point->setCoordinates(coordinates->firstValue(), coordinates->secondValue(), coordinates->thirdValue());
        } catch (const HException &e) {
            logError(QStringLiteral("The point %1 cannot be placed again: %2").arg(point->path(), e.message()));
        }
    }
    LayerProperties::setLinkFlag(m_layer, moved);
    return true;
}
