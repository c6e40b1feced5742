#pragma once

#include "param/values/groupnodetypes.h" // base class

#include <QStringList>

class ProbeConfig;

// Where the probe's elements lie: each element's face (its corners in x
// and y) and centre in the probe's own coordinates, centred on the array
// with the first dimension along x and the second along y; and the same
// through the probe's frame in its wedge, the corners then in the wedge's
// plane of incidence (x and z). The second record is empty while the probe
// has no wedge. Recomputed on read after an input changed.
class ElementGeometryNode : public hmi::param::GroupNodeTypeL
{
    HMI_PARAM_TYPE(ElementGeometryNode, hmi::param::GroupNodeTypeL)

public:
    // The probe members the geometry is made of, in the order they are
    // watched.
    static const QStringList &inputKeys();

    // The parent is the probe; its members in inputKeys() must exist.
    ElementGeometryNode(ProbeConfig *probe, const QString &name);
    ~ElementGeometryNode() override;

    // Brought up to date first.
    const hmi::param::RayPathWorkspace &probeElements();
    const hmi::param::RayPathWorkspace &wedgeElements();

protected:
    bool compute() override;

private:
    ProbeConfig *m_probe;
};
