/*
 * Gives each value class of linkable readings its own typed entry to LinkableLeaf::link, so that
 * mixing two classes fails to compile instead of raising std::bad_cast. The locking, the checks
 * and the copy all happen there.
 */
#include "config/layers/linkedparamvalues.h"

void linkIntParamValues(LinkedLeaf<CursorParam> &follower, LinkedLeaf<CursorParam> &leader)
{
    LinkableLeaf::link(follower, leader);
}

void linkBravoParamValues(LinkedLeaf<ComputedDoubleLeafBravo> &follower, LinkedLeaf<ComputedDoubleLeafBravo> &leader)
{
    LinkableLeaf::link(follower, leader);
}

void linkDoubleParamValues(LinkedLeaf<ComputedDoubleLeafUpsilon> &follower,
                           LinkedLeaf<ComputedDoubleLeafUpsilon> &leader)
{
    LinkableLeaf::link(follower, leader);
}

void linkComputedDoubleParamValues(LinkedLeaf<ComputedLeafDelta> &follower, LinkedLeaf<ComputedLeafDelta> &leader)
{
    // The leader's getter recomputes a dirty value before the copy.
    LinkableLeaf::link(follower, leader);
}
