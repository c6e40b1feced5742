#pragma once

#include "param/units/namedvaluelist.h"

#include <QMap>
#include <QString>

// The materials a part can be made of and the sound velocities (mm/µs) of
// longitudinal and shear waves in them.
namespace partmaterials {

// The offered materials, each named by its own text, built once.
const hmi::param::NamedValueList &materialChoices();
// The material the part section starts with.
QString defaultMaterial();

using VelocityTable = QMap<QString, double>;
// Every listed material.
const VelocityTable &longWaveVelocityTable();
// The listed materials that carry shear waves, and one that is not offered.
const VelocityTable &shearWaveVelocityTable();

} // namespace partmaterials
