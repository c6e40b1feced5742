#include "param/catalogue/measurementgroup.h"

MeasurementGroup::~MeasurementGroup() = default;
