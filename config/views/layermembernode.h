#pragma once

#include "param/core/param.h"    // base class
#include "param/core/typepath.h" // the type name and type path

namespace Parameter {
class EntryA027;
class EntryA028;
} // namespace Parameter

// The probe position that a view shows: the raw positions on the scan and
// index axes as their owner sets them, the positions on the grid of the
// file's encoder axes derived from them (Parameter::EntryA028), and the
// frame at that position (Parameter::EntryA027: the index position along x,
// the scan position along y). Held by every 2D data view structure and by a
// file's view collection.
class LayerMemberNode : public hmi::param::Param
{
    HMI_PARAM_TYPE(LayerMemberNode, hmi::param::Param)

public:
    // A raw position: a node holding the double leaf that keeps the value in
    // millimetres, named after the holder with a suffix. That leaf's display
    // child shows it in the user's units (mm or in) and converts edits back;
    // it needs the unit-system preference in the tree.
    class PositionHolder : public hmi::param::Param
    {
        HMI_PARAM_TYPE(PositionHolder, hmi::param::Param)

    public:
        static const char *const valueSuffix;

        PositionHolder(LayerMemberNode *group, const QString &name);
        ~PositionHolder() override;

        hmi::param::Leaf *valueLeaf() const;
        // The value leaf's display child.
        hmi::param::Leaf *displayLeaf() const;
        // Under the lock.
        double value() const;
        bool setValue(double value);

    private:
        hmi::param::Leaf *m_value;
    };

    LayerMemberNode(hmi::param::Param *parent, const QString &name);
    ~LayerMemberNode() override;

    PositionHolder *rawScanPosition() const { return m_rawScan; }
    PositionHolder *rawIndexPosition() const { return m_rawIndex; }
    Parameter::EntryA028 *scanAxisPosition() const { return m_scanAxis; }
    Parameter::EntryA028 *indexAxisPosition() const { return m_indexAxis; }
    Parameter::EntryA027 *positionFrame() const { return m_frame; }

    // Whether the raw position lies within the bounds of the file's encoder
    // axis; false, with a logged error naming the group, when there is no
    // such axis or reading it fails in any way: nothing is thrown.
    bool scanPositionInRange() const;
    bool indexPositionInRange() const;

private:
    bool rawPositionInRange(const PositionHolder &holder, bool indexAxis) const;
    void logRangeFailure(const QString &message) const;

    PositionHolder *m_rawScan;
    PositionHolder *m_rawIndex;
    Parameter::EntryA028 *m_scanAxis;
    Parameter::EntryA028 *m_indexAxis;
    Parameter::EntryA027 *m_frame;
};

namespace PairNode {

// Sets the raw scan and index positions in one lock scope, so that both
// changes belong to one transaction.
void setValues(LayerMemberNode &group, double scanValue, double indexValue);

} // namespace PairNode
