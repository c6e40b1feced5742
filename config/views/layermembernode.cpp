#include "config/views/layermembernode.h"

#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"

#include "param/core/paramlocker.h"
#include "param/values/realvalueleaves.h"
#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>

using hmi::param::Param;
using hmi::param::ParamLocker;
using PositionLeaf = hmi::param::ValueLeaf<hmi::param::RealKindS>;

namespace {

const ConfigRoot *layerMemberConfigRootOf(const Param &node)
{
    for (const Param *current = &node; current; current = current->parentParam()) {
        if (const auto *root = dynamic_cast<const ConfigRoot *>(current))
            return root;
        // A file's node holds its configuration root beside the views.
        for (const Param *child : current->children()) {
            if (const auto *root = dynamic_cast<const ConfigRoot *>(child))
                return root;
        }
    }
    return nullptr;
}

} // namespace

const char *const LayerMemberNode::PositionHolder::valueSuffix = "Value";

LayerMemberNode::PositionHolder::PositionHolder(LayerMemberNode *group, const QString &name)
    : Param(group, name)
{
    ParamLocker locker;
    m_value = new PositionLeaf(this, name + QLatin1String(valueSuffix), 0.0);
}

LayerMemberNode::PositionHolder::~PositionHolder() = default;

hmi::param::Leaf *LayerMemberNode::PositionHolder::valueLeaf() const
{
    return m_value;
}

double LayerMemberNode::PositionHolder::value() const
{
    ParamLocker locker;
    return static_cast<const PositionLeaf *>(m_value)->value();
}

bool LayerMemberNode::PositionHolder::setValue(double value)
{
    ParamLocker locker;
    return static_cast<PositionLeaf *>(m_value)->setValue(value);
}

LayerMemberNode::AxisPosition::AxisPosition(LayerMemberNode *group, const QString &name, int side)
    : ComputedDoubleLeafUpsilon(group, name, true)
    , m_side(side)
    , m_holder(side == 0 ? group->rawScanPosition() : group->rawIndexPosition())
{
    ParamLocker locker;
    addDependency(m_holder->valueLeaf());
    try {
        if (EncoderAxisConfig *axis = encoderAxisOf(*this, side)) {
            addDependency(axis->firstPosition());
            addDependency(axis->step());
        }
    } catch (const HException &error) {
        logError(QStringLiteral("Axis position ") + path()
                 + QStringLiteral(": cannot watch the encoder axis: ") + error.message());
    }
}

LayerMemberNode::AxisPosition::~AxisPosition() = default;

bool LayerMemberNode::AxisPosition::recompute()
{
    ParamLocker locker;
    const double raw = m_holder->value();
    const EncoderAxisConfig *axis = encoderAxisOf(*this, m_side);
    setComputedValue(axis && axis->stepValue() > 0.0 ? axis->snapToStep(raw) : raw);
    return true;
}

LayerMemberNode::PositionFrame::PositionFrame(LayerMemberNode *group, const QString &name)
    : CoordinateFrame(group, name)
    , m_group(group)
{
    ParamLocker locker;
    addInput(group->scanAxisPosition());
    addInput(group->indexAxisPosition());
}

LayerMemberNode::PositionFrame::~PositionFrame() = default;

bool LayerMemberNode::PositionFrame::compute()
{
    ParamLocker locker;
    m_matrix.setToIdentity();
    m_matrix.translate(float(m_group->scanAxisPosition()->value()), float(m_group->indexAxisPosition()->value()),
                       0.0f);
    return true;
}

LayerMemberNode::LayerMemberNode(Param *parent, const QString &name)
    : Param(parent, name)
{
    ParamLocker locker;
    m_rawScan = new PositionHolder(this, QStringLiteral("rawScanPosition"));
    m_rawIndex = new PositionHolder(this, QStringLiteral("rawIndexPosition"));
    m_scanAxis = new AxisPosition(this, QStringLiteral("scanAxisPosition"), 0);
    m_indexAxis = new AxisPosition(this, QStringLiteral("indexAxisPosition"), 1);
    m_frame = new PositionFrame(this, QStringLiteral("positionFrame"));
}

LayerMemberNode::~LayerMemberNode() = default;

bool LayerMemberNode::scanPositionInRange() const
{
    return rawPositionInRange(*m_rawScan, 0);
}

bool LayerMemberNode::indexPositionInRange() const
{
    return rawPositionInRange(*m_rawIndex, 1);
}

bool LayerMemberNode::rawPositionInRange(const PositionHolder &holder, int side) const
{
    ParamLocker locker;
    try {
        const EncoderAxisConfig *axis = encoderAxisOf(*this, side);
        if (!axis) {
            throw HException(QCoreApplication::translate("LayerMemberNode", "the file has no encoder axis %1")
                                 .arg(side),
                             HException::MissingObject);
        }
        return axis->contains(holder.value());
    } catch (const HException &error) {
        logError(path() + QStringLiteral(": cannot tell whether the position is on the axis: ") + error.message());
        return false;
    }
}

EncoderAxisConfig *LayerMemberNode::encoderAxisOf(const Param &node, int side)
{
    ParamLocker locker;
    const ConfigRoot *root = layerMemberConfigRootOf(node);
    if (!root || !root->encoders())
        return nullptr;
    return &root->encoders()->axis(side != 0);
}

void PairNode::setValues(LayerMemberNode &group, double scanValue, double indexValue)
{
    ParamLocker locker;
    group.rawScanPosition()->setValue(scanValue);
    group.rawIndexPosition()->setValue(indexValue);
}
