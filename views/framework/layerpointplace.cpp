#include "views/framework/layerpointplace.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/tripleparam.h"

#include "param/core/paramlocker.h"

LayerPointPlace LayerPointPlace::of(const CursorMeasurements &point)
{
    hmi::param::ParamLocker locker;
    LayerPointPlace place;
    const TripleParam *coordinates = point.dataCoordinates();
    place.first = coordinates->firstValue();
    place.second = coordinates->secondValue();
    place.third = coordinates->thirdValue();
    // The frame of the point along the scan axis, which the views lay out
    // frame by frame.
    place.lineIndex = point.scanStep()->value();
    place.sampleIndex = point.sampleIndex()->value();
    // A point off the data has no sample to stand on.
    place.sampleIndexSet = point.onData()->value();
    place.beamIndex = point.beamIndex()->value();
    place.level = point.amplitude()->value();
    // The data coordinates are the probe's; the index position places the
    // probe on the index axis.
    place.offset = point.indexPosition()->value();
    place.scanPosition = point.scanPosition()->value();
    return place;
}
