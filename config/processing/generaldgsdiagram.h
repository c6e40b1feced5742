#pragma once

#include "support/doublelistvaluemap.h" // the diagram type

// A DGS diagram: gain-against-distance curves by reflector size, ascending;
// key 0 is the back wall. Keys and curves are addressed by position.
using DgsDiagram = DoubleListValueMap;

// Whether the general diagram can be scaled to a probe: both scales finite
// and above 0. Any other scale would fold the curves onto one key or one
// distance.
bool isUsableDgsScale(double transducerSize, double nearField);

// The general diagram scaled to a probe: curve i has the key i x the key
// step x the effective transducer size, its distances are the normalised
// ones times the probe's near field. Empty for scales that are not usable.
DgsDiagram buildGeneralDgsDiagram(double transducerSize, double nearField);

// The general diagram last built and its two inputs: it is built again only
// when one of them changes beyond the tolerance, and every caller shares the
// one map. Unusable scales give the empty diagram and build nothing; the
// next usable ones build it again.
class GeneralDgsDiagramCache
{
public:
    DgsDiagram diagram(double transducerSize, double nearField);
    // Whether the last scales asked for were unusable.
    bool isRefusing() const { return m_refusing; }

private:
    DgsDiagram m_diagram;
    double m_transducerSize = 0.0;
    double m_nearField = 0.0;
    bool m_built = false;
    bool m_refusing = false;
};
