#pragma once

// The layer and cursor structures by name only, for the headers of the views
// and cursors: a header that keeps or passes them includes this, and its .cpp
// the structure's own header (layerproperties.h alone pulls in some eighty
// headers of the parameter catalogue).

class AnnotationCursorProperties;
class AxisPair;
class BoundedCursorParams;
class BoundedCursorSubgroup;
class CursorMeasurements;
class LayerFlagParam;
class LayerFlagParamB;
class LayerProperties;
class RegionCursorProperties;
class TwoPointCursorProperties;

namespace hmi {
namespace param {
template <class T>
class TypedParamList;
} // namespace param
} // namespace hmi

// The points of a layer, as LayerProperties::PointList names them.
using LayerPointList = hmi::param::TypedParamList<CursorMeasurements>;
