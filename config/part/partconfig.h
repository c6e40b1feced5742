#pragma once

#include "config/part/partsectionentries.h"

#include "param/core/param.h"

class QDomElement;
class WeldList;

#define QUILLON_PART_MEMBER(Name, Parent, members) QUILLON_NESTED_CATALOGUE_CLASS(PartConfig, Name, Parent, members)

// The part under inspection: its material and sound velocities, its
// identification and calibration-block texts, its geometry with the surface
// model computed from it, and its welds. Files of older versions are
// upgraded on reading.
class PartConfig : public hmi::param::Param
{
    HMI_PARAM_TYPE(PartConfig, hmi::param::Param)

public:
    QUILLON_PART_SECTION_ENTRIES(QUILLON_PART_MEMBER)

    static constexpr unsigned currentVersion = 5;

    PartConfig(hmi::param::Param *parent, const QString &name);
    ~PartConfig() override;

    QString elementTypeName() const override { return typeName(); }
    unsigned version() const override { return currentVersion; }
    // Upgrades a copy of an element of an older version before reading it.
    void readXml(const QDomElement &element) override;

    PartGeometry *partGeometry() const { return m_geometry; }
    Radius *radius() const { return m_radius; }
    Thickness *thickness() const { return m_thickness; }
    SurfaceModel *surfaceModel() const { return m_surfaceModel; }
    WeldList *weldList() const { return m_welds; }
    // The first weld; null when the list has been emptied.
    hmi::param::Param *firstWeld() const;
    hmi::param::Param *weld() const { return firstWeld(); }
    // The first weld's weld type and direction; -1 when the list has been
    // emptied.
    int firstWeldType() const;
    int firstWeldDirection() const;
    // The section whose weld list holds the weld; null for a weld elsewhere.
    static PartConfig *enclosingPart(const hmi::param::Param *weld);

private:
    PartGeometry *m_geometry;
    Radius *m_radius;
    Thickness *m_thickness;
    SurfaceModel *m_surfaceModel;
    WeldList *m_welds;
};

#undef QUILLON_PART_MEMBER
