#pragma once

#include "compute/laws/beamsetparams.h"    // held by value
#include "compute/laws/probedescription.h" // held by value

#include <QByteArray>

// What the law-computation target reads from its input, shared with the
// corpus writer: every field of the beam-set parameters and of the two
// probe descriptions in declaration order, little-endian, doubles as eight
// bytes, flags as one byte. A mask is 16 bytes repeated over its bits. An
// input that ends early leaves the remaining fields zero.
struct LawSetupInput
{
    // The transmitting probe is the receiving one: a one-side scan.
    bool oneSide = true;
    bool allowKind1Probes = false;
    BeamSetParams params;
    ProbeDescription transmit;
    ProbeDescription receive;
};

LawSetupInput readLawSetupInput(const QByteArray &bytes);
QByteArray lawSetupInputBytes(const LawSetupInput &input);
