#include "config/layers/layerflagparamb.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"

#include "param/core/paramlocker.h"
#include "param/values/boolvalueleaf.h"

using hmi::param::ParamLocker;

LayerFlagParamB::LayerFlagParamB(LayerProperties *layer, const QString &name)
    : EntryC035(layer, name, false)
    , m_layer(layer)
{
}

LayerFlagParamB::~LayerFlagParamB() = default;

bool LayerFlagParamB::setValue(const bool &value)
{
    ParamLocker locker;
    if (!EntryC035::setValue(value))
        return false;
    const bool moved = m_layer->movedLeaf()->value();
    const int count = m_layer->pointCount()->value();
    for (int index = 0; index < count; ++index) {
        if (CursorMeasurements *point = m_layer->point(index))
            LayerProperties::followSourcePosition(point);
    }
    LayerProperties::setLinkFlag(m_layer, moved);
    return true;
}
