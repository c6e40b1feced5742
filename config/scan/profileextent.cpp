/*
 * Only the first and last segments are read, so an x reached solely by a middle segment goes
 * unseen; a first segment spanning x 5 to 2 and a last one -1 to -4 give -4 and 5.
 */
#include "config/scan/profileextent.h"

#include <algorithm>

double profileMinExtent(const BeamProfile &profile)
{
    if (profile.isEmpty())
        return 0.0;
    const ProfileSegment &first = profile.first();
    const ProfileSegment &last = profile.last();
    return std::min({first.startPoint.x(), first.endPoint.x(), last.startPoint.x(), last.endPoint.x()});
}

double profileMaxExtent(const BeamProfile &profile)
{
    if (profile.isEmpty())
        return 0.0;
    const ProfileSegment &first = profile.first();
    const ProfileSegment &last = profile.last();
    return std::max({first.startPoint.x(), first.endPoint.x(), last.startPoint.x(), last.endPoint.x()});
}
