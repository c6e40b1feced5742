#pragma once

#include "param/core/paramfwd.h"

class QString;

// What a wedge reads of its probe (the parent of its wedge list) and of the
// part section of its configuration, by the members' keys. Callers hold the
// lock. Every lookup throws HException (code 3, naming the path) when the
// node or the member is missing.
namespace wedgesurroundings {

hmi::param::Param *probe(const hmi::param::Param *wedge);
hmi::param::Param *part(hmi::param::Param *wedge);
hmi::param::Param *member(hmi::param::Param *owner, const QString &key);
double doubleValue(hmi::param::Param *owner, const QString &key);
int intValue(hmi::param::Param *owner, const QString &key);

// Whether the wedge belongs to a probe whose geometry it follows: the
// geometry setter, the Snell coupling and the contact-surface rule apply
// only then.
bool followsProbe(const hmi::param::Param *wedge);

// The part's velocity of the wave mode: shear for 1, longitudinal otherwise.
double partVelocity(hmi::param::Param *wedge, int waveMode);

// The part geometry: 0 flat, 1 and 2 the two curved geometries.
int partGeometry(hmi::param::Param *wedge);

// The probe's half aperture along its first dimension added to its offset:
// offset + h (size n + (pitch - size)(n - 1)).
double probeCentreFromBack(hmi::param::Param *probe);

} // namespace wedgesurroundings
