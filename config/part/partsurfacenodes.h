#pragma once

#include "support/beampathmodel.h" // held by value

#include "param/core/computedparam.h"

class PartConfig;

// The part's surface model, rebuilt on read after the thickness, the
// geometry or the radius changed: a flat part has two planes, a curved one
// two coaxial cylinders, or one when the wall leaves no bore. The entry
// surface comes first. Its coordinates are those of the 3D scene: y points
// away from the part, depth is negative y.
class PartSurfaceModelNode : public hmi::param::ComputedParam
{
    Q_OBJECT

public:
    // From the centre of a cylinder's axis to its second point: the
    // cylinder reaches as far on either side of the centre.
    static constexpr float axisLength = 1000.0f;
    // The smallest bore a curved part has an inner wall for.
    static constexpr double smallestBore = 0.01;

    PartSurfaceModelNode(PartConfig *section, const QString &name);
    ~PartSurfaceModelNode() override;

    bool compute() override;

    // Brought up to date first; the caller holds the lock.
    const BeamPathModel &model();
    BeamPathModel &storedModel() { return m_model; }

private:
    PartConfig *m_section;
    BeamPathModel m_model;
};

// Copies the option preference into the surface model's mode.
class PartSurfaceOptionNode : public hmi::param::ComputedParam
{
    Q_OBJECT

public:
    // The preference is an input when the preferences exist.
    PartSurfaceOptionNode(hmi::param::Param *parent, const QString &name, PartSurfaceModelNode *surfaceModel);
    ~PartSurfaceOptionNode() override;

    bool compute() override;

private:
    hmi::param::Param *m_preference = nullptr;
    PartSurfaceModelNode *m_surfaceModel;
};
