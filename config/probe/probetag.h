#pragma once

class ProbeConfig;

// The probes a tagged reference to the probe list may designate: tag 6
// every probe, 7 the conventional ones, 8 the phased-array ones, any other
// tag the probes of that user type.
namespace probetag {

constexpr int kAnyProbe = 6;
constexpr int kConventionalProbe = 7;
constexpr int kPhasedArrayProbe = 8;

bool acceptsProbe(const ProbeConfig &probe, int tag);

} // namespace probetag
