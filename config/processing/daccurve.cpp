/*
 * Places one point in a DAC curve's list, by replacement or sorted insertion, and runs refresh and
 * refreshChannels before the listener hears of the change.
 */
#include "config/processing/daccurve.h"

#include "config/processing/curvelistener.h"
#include "config/processing/sampleaxis.h"

#include "param/core/paramlocker.h"

DacCurve::~DacCurve() = default;

int DacCurve::addPoint(double position, int sampleIndex, double value)
{
    int span = 0;
    {
        hmi::param::ParamLocker locker;
        span = minimumSampleSpan(sampleAxis()->secondCount(), sampleAxis()->sampleCount());
    }
    const CurvePoint point{position, sampleIndex, value};
    const CurvePointList &list = points();
    int at = -1;
    for (int j = 0; j < list.size(); ++j) {
        const qint64 index = list.at(j).sampleIndex;
        // Both bounds are exclusive: with a span of 5, a point at 100 is hit from 96 to 104.
        if (index - span < sampleIndex && sampleIndex < index + span) {
            at = j;
            break;
        }
    }
    if (at >= 0) {
        setPointAt(at, point);
    } else {
        at = 0;
        // Insertion follows the last smaller index: 30 into 10, 20, 40 goes to place 2.
        for (int j = 0; j < list.size(); ++j) {
            if (list.at(j).sampleIndex < sampleIndex)
                at = j + 1;
        }
        CurvePointList inserted = list;
        inserted.insert(at, point);
        replacePoints(inserted);
    }
    refresh();
    refreshChannels();
    if (listener())
        listener()->curveChanged(id());
    return at;
}
