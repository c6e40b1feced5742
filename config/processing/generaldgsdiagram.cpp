/*
 * Scales a normalised table of gain curves to one probe and keeps the last result. The cache
 * checks the two scales first, calls the builder only when it holds nothing usable or a scale has
 * moved, and otherwise returns the map it has.
 */
#include "config/processing/generaldgsdiagram.h"

#include "config/processing/dgsconstants.h"
#include "config/processing/generaldgstable.h"

#include "support/fuzzycompare.h"

#include <cmath>

bool isUsableDgsScale(double transducerSize, double nearField)
{
    // Infinity would pass the tests against 0, so the finite checks are needed as well.
    return std::isfinite(transducerSize) && std::isfinite(nearField) && transducerSize > 0.0 && nearField > 0.0;
}

DgsDiagram buildGeneralDgsDiagram(double transducerSize, double nearField)
{
    using namespace generaldgstable;
    DgsDiagram diagram;
    if (!isUsableDgsScale(transducerSize, nearField))
        return diagram;
    for (int i = 0; i < kCurveCount; ++i) {
        // With a transducer size of 10, curve 4 gets the key 4 x 0.025 x 10 = 1.0, and curve 0 has
        // key 0 for every size.
        const double key = i * kKeyStep * transducerSize;
        DoubleListValue curve(key);
        for (int j = 0; j < kPointCount; ++j)
            curve.append(Point2D(kDistances[j] * nearField, kGains[i][j]));
        diagram.insert(key, curve);
    }
    return diagram;
}

DgsDiagram GeneralDgsDiagramCache::diagram(double transducerSize, double nearField)
{
    if (!isUsableDgsScale(transducerSize, nearField)) {
        m_diagram = DgsDiagram();
        m_built = false;
        m_refusing = true;
        return m_diagram;
    }
    m_refusing = false;
    if (!m_built || !fuzzyEqual(transducerSize, m_transducerSize, dgs::kTolerance)
        || !fuzzyEqual(nearField, m_nearField, dgs::kTolerance)) {
        // Released first, so that the old curves are freed before the new
        // ones are made when no reader holds them.
        m_diagram = DgsDiagram();
        m_diagram = buildGeneralDgsDiagram(transducerSize, nearField);
        // Stored only on a rebuild, so a slow drift is measured against the scales the curves were
        // made with and cannot add up unnoticed.
        m_transducerSize = transducerSize;
        m_nearField = nearField;
        m_built = true;
    }
    return m_diagram;
}
