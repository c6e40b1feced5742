#pragma once

#include "support/doublelistvaluemap.h" // the diagram type

// A DGS diagram: gain-against-distance curves by reflector size, ascending;
// key 0 is the back wall. Keys and curves are addressed by position.
using DgsDiagram = DoubleListValueMap;

// The general diagram scaled to a probe: curve i has the key i x the key
// step x the effective transducer size, its distances are the normalised
// ones times the probe's near field.
DgsDiagram buildGeneralDgsDiagram(double transducerSize, double nearField);

// The general diagram last built and its two inputs: it is built again only
// when one of them changes.
class GeneralDgsDiagramCache
{
public:
    DgsDiagram diagram(double transducerSize, double nearField);

private:
    DgsDiagram m_diagram;
    double m_transducerSize = 0.0;
    double m_nearField = 0.0;
    bool m_built = false;
};
