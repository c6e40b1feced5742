#pragma once

#include "support/doublelistvalue.h" // the value type of the map

#include <QMultiMap>

// A curve family: curves by key, ascending; one key may hold several curves.
using DoubleListValueMap = QMultiMap<double, DoubleListValue>;
