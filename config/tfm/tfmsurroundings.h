#pragma once

#include "param/core/paramfwd.h"

class EncodersConfig;
class PartConfig;
class ProbeConfig;
class ScanConfig;

// What the TFM members read of the configuration around them. Each takes
// the lock; outside a configuration (or without the section) they answer
// null, false or the fallback given.
namespace tfmsurroundings {

PartConfig *part(const hmi::param::Param *node);
EncodersConfig *encoders(const hmi::param::Param *node);
// The configuration's flag that it holds recorded data (its child
// "acquisitionData"), and its loading flag ("loaderFlag").
bool holdsAcquisitionData(const hmi::param::Param *node);
bool isLoading(const hmi::param::Param *node);
hmi::param::Param *acquisitionDataFlag(const hmi::param::Param *node);
// The part's thickness, or the fallback.
double thickness(const hmi::param::Param *node, double fallback);

// The probe a scan's transmitting or receiving reference designates; null
// without a scan or while the reference does not resolve.
ProbeConfig *transmittingProbe(const ScanConfig *scan);
ProbeConfig *receivingProbe(const ScanConfig *scan);
// A member of the scan or of a probe by key, as a number; the fallback for
// a missing member.
double scanValue(const ScanConfig *scan, const char *key, double fallback);
double probeValue(const ProbeConfig *probe, const char *key, double fallback);
hmi::param::Param *scanMember(const ScanConfig *scan, const char *key);
// A member of the part section by key, and its value as a number; null or
// the fallback without the section or the member.
hmi::param::Param *partMember(const PartConfig *part, const char *key);
double partValue(const PartConfig *part, const char *key, double fallback);
// The scan's sound velocity in the part; while the scan's own member has
// none, the part's velocity of the scan's wave mode (0 longitudinal, 1
// shear); 0 when neither is known.
double soundVelocity(const ScanConfig *scan);

} // namespace tfmsurroundings
