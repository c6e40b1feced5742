#pragma once

#include "config/layers/cursormeasurements.h"    // the base point
#include "param/catalogue/view3doptionentries.h" // the member rows

class BoundedCursorSubgroup;

// A cursor point whose readings are bounded by the data of its scan: the
// held and current peaks of a gate and the peak points of a box. After the
// point's members it holds a level, tested against its own range, the
// extent of the level's mark derived from it, the ratio of the scan's range
// to the point's amplitude on the same scale, and where the scan's data
// bound the point.
class BoundedCursorParams : public CursorMeasurements
{
    HMI_PARAM_TYPE(BoundedCursorParams, CursorMeasurements)

public:
    QUILLON_INTEGERS_1(1)

    // The level in percent of full scale. Its check asks the node two levels
    // up first: a group that does not pass refuses the level in its own
    // words.
    class Level : public Parameter::EntryC018
    {
        HMI_PARAM_TYPE(Level, Parameter::EntryC018)

    public:
        Level(hmi::param::Param *parent, const QString &name);
        ~Level() override;
        double minimum() const override { return doubleConstant(0); }
        double maximum() const override { return doubleConstant(1); }
        int preValidate(QString *message) override;
    };

    // The extent of the level's mark: the square root of the level's
    // magnitude as a fraction of full scale, times the mark's full extent.
    class MarkExtent : public Parameter::EntryC024
    {
        HMI_PARAM_TYPE(MarkExtent, Parameter::EntryC024)

    public:
        static constexpr double fullExtent = 10.0;

        MarkExtent(BoundedCursorParams *group, const QString &name);
        ~MarkExtent() override;

    protected:
        bool recompute() override;

    private:
        BoundedCursorParams *m_group;
    };

    // The root of the scan's ultrasound range over the magnitude of the
    // point's amplitude, scaled as the mark's extent, from the start of the
    // ultrasound axis; the start itself while the amplitude is zero. Without
    // a readable scan it holds 0; it logs when that starts and when it ends,
    // not at every read.
    class RangeRatio : public Parameter::EntryC025
    {
        HMI_PARAM_TYPE(RangeRatio, Parameter::EntryC025)

    public:
        RangeRatio(BoundedCursorParams *group, const QString &name);
        ~RangeRatio() override;

    protected:
        bool recompute() override;

    private:
        BoundedCursorParams *m_group;
        bool m_failing = false;
    };

    BoundedCursorParams(hmi::param::Param *parent, const QString &name);
    ~BoundedCursorParams() override;

    // Written and read as every node is, unlike a plain point: the group
    // carries its levels and bounds, and it is none of the layer's points.
    QDomElement writeXml(hmi::param::XmlSnapshot &snapshot) override;
    void readXml(const QDomElement &element) override;

    Level *level() const { return m_level; }
    MarkExtent *markExtent() const { return m_markExtent; }
    RangeRatio *rangeRatio() const { return m_rangeRatio; }
    BoundedCursorSubgroup *bounds() const { return m_bounds; }

private:
    Level *m_level;
    MarkExtent *m_markExtent;
    RangeRatio *m_rangeRatio;
    BoundedCursorSubgroup *m_bounds;
};
