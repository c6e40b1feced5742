#pragma once

#include "support/profilesegment.h" // the profile is returned by value

#include <QString>

class LayerProperties;

// The lookups of the data mapping in the parameter tree. The caller holds
// the parameter lock; a missing node raises HException with the reason.
namespace datamapping {

// The beam profile of the scan of the file, brought up to date.
BeamProfile profileOf(const QString &fileKey, const QString &scanKey);

// The layer that the data-source link of the view of the file designates.
LayerProperties *dataSourceLayerOf(const QString &fileKey, const QString &viewKey);

// Truncation toward zero into the int range; false for a value beyond it.
bool truncated(double value, int *result);

} // namespace datamapping
