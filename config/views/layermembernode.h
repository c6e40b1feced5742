#pragma once

#include "param/catalogue/catalogueparents.h" // the axis positions' leaf class
#include "param/core/coordinateframe.h"       // the frame's base class
#include "param/core/param.h"                 // base class

class EncoderAxisConfig;

// The probe position that a view shows: the raw positions on the scan and
// index axes as their owner sets them, the positions on the grid of the
// file's encoder axes derived from them, and the frame at that position.
// Held by every 2D data view structure and by a file's view collection.
class LayerMemberNode : public hmi::param::Param
{
    HMI_PARAM_TYPE(LayerMemberNode, hmi::param::Param)

public:
    // A raw position: a node holding the double leaf that keeps the value,
    // named after the holder with a suffix.
    class PositionHolder : public hmi::param::Param
    {
        HMI_PARAM_TYPE(PositionHolder, hmi::param::Param)

    public:
        static const char *const valueSuffix;

        PositionHolder(LayerMemberNode *group, const QString &name);
        ~PositionHolder() override;

        hmi::param::Leaf *valueLeaf() const;
        // Under the lock.
        double value() const;
        bool setValue(double value);

    private:
        hmi::param::Leaf *m_value;
    };

    // The position of the acquisition that a raw position falls on, on the
    // file's encoder axis of its side (0 the scan axis, else the index
    // axis); the raw position itself where the file has no encoders.
    class AxisPosition : public ComputedDoubleLeafUpsilon
    {
        HMI_PARAM_TYPE(AxisPosition, ComputedDoubleLeafUpsilon)

    public:
        AxisPosition(LayerMemberNode *group, const QString &name, int side);
        ~AxisPosition() override;

        int side() const { return m_side; }

    protected:
        bool recompute() override;

    private:
        int m_side;
        PositionHolder *m_holder;
    };

    // The frame translated to the two axis positions (scan along x, index
    // along y).
    class PositionFrame : public hmi::param::CoordinateFrame
    {
        HMI_PARAM_TYPE(PositionFrame, hmi::param::CoordinateFrame)

    public:
        PositionFrame(LayerMemberNode *group, const QString &name);
        ~PositionFrame() override;

        bool compute() override;

    private:
        LayerMemberNode *m_group;
    };

    LayerMemberNode(hmi::param::Param *parent, const QString &name);
    ~LayerMemberNode() override;

    PositionHolder *rawScanPosition() const { return m_rawScan; }
    PositionHolder *rawIndexPosition() const { return m_rawIndex; }
    AxisPosition *scanAxisPosition() const { return m_scanAxis; }
    AxisPosition *indexAxisPosition() const { return m_indexAxis; }
    PositionFrame *positionFrame() const { return m_frame; }

    // Whether the raw position lies within the bounds of the file's encoder
    // axis; false, with a logged error naming the group, when there is no
    // such axis.
    bool scanPositionInRange() const;
    bool indexPositionInRange() const;

    // The encoder axis of a side (0 the scan axis, else the index axis) of
    // the file that encloses the node: the configuration root above it, or
    // beside it under the file's node. Null when there is none.
    static EncoderAxisConfig *encoderAxisOf(const hmi::param::Param &node, int side);

private:
    bool rawPositionInRange(const PositionHolder &holder, int side) const;

    PositionHolder *m_rawScan;
    PositionHolder *m_rawIndex;
    AxisPosition *m_scanAxis;
    AxisPosition *m_indexAxis;
    PositionFrame *m_frame;
};

namespace PairNode {

// Sets the raw scan and index positions in one lock scope, so that both
// changes belong to one transaction.
void setValues(LayerMemberNode &group, double scanValue, double indexValue);

} // namespace PairNode
