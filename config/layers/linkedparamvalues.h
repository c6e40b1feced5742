#pragma once

// The link operations of the linkable readings of cursor points, one per
// value class: each joins the follower's chain to the leader's and gives the
// follower the leader's value, as LinkableLeaf::link does; the class of the
// arguments keeps two value classes out of one chain. The caller may hold
// the lock; it is taken here.

#include "config/layers/linkableleaf.h"       // the chains
#include "param/catalogue/catalogueparents.h" // the int and double classes
#include "param/catalogue/viewentryparents.h" // the amplitude's class

// The indexes and step numbers of a point.
void linkIntParamValues(LinkedLeaf<CursorParam> &follower, LinkedLeaf<CursorParam> &leader);
// The ultrasound position of a point.
void linkBravoParamValues(LinkedLeaf<ComputedDoubleLeafBravo> &follower, LinkedLeaf<ComputedDoubleLeafBravo> &leader);
// The data coordinates and the scan position of a point.
void linkDoubleParamValues(LinkedLeaf<ComputedDoubleLeafUpsilon> &follower,
                           LinkedLeaf<ComputedDoubleLeafUpsilon> &leader);
// The amplitude of a point; the leader's value is brought up to date first.
void linkComputedDoubleParamValues(LinkedLeaf<ComputedLeafDelta> &follower, LinkedLeaf<ComputedLeafDelta> &leader);
