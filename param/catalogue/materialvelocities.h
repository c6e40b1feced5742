#pragma once

#include <QMap>
#include <QString>

// The sound velocities of the materials the part section offers, in mm/µs,
// by material name: longitudinal waves (liquids among them) and shear waves
// (solids, and the surface wave of steel). Each table is built once, on
// first use, and never changes.
const QMap<QString, double> &longitudinalVelocities();
const QMap<QString, double> &shearVelocities();
