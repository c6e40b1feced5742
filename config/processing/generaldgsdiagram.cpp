#include "config/processing/generaldgsdiagram.h"

#include "config/processing/dgsconstants.h"
#include "config/processing/generaldgstable.h"

#include "support/fuzzycompare.h"

DgsDiagram buildGeneralDgsDiagram(double transducerSize, double nearField)
{
    using namespace generaldgstable;
    DgsDiagram diagram;
    for (int i = 0; i < kCurveCount; ++i) {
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
    if (!m_built || !fuzzyEqual(transducerSize, m_transducerSize, dgs::kTolerance)
        || !fuzzyEqual(nearField, m_nearField, dgs::kTolerance)) {
        m_diagram = buildGeneralDgsDiagram(transducerSize, nearField);
        m_transducerSize = transducerSize;
        m_nearField = nearField;
        m_built = true;
    }
    return m_diagram;
}
