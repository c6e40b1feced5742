#include "config/views/layermembernode.h"

#include "config/encoders/encoderaxisconfig.h"
#include "config/views/entrya028.h"
#include "config/views/fileconfigroot.h"

#include "param/catalogue/viewlayerentries.h" // the frame's class
#include "param/core/paramlocker.h"
#include "param/values/computedleaf.h"
#include "param/values/leafcompanion.h"
#include "param/values/realvalueleaves.h"
#include "param/values/unitsystemconversion.h"
#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>

#include <exception>

using hmi::param::Param;
using hmi::param::ParamLocker;
using PositionLeaf = hmi::param::ValueLeaf<hmi::param::RealKindS>;
// Shows the stored millimetres in mm or in by the unit system and passes
// edits back converted, as the model's other lengths do.
using PositionDisplay =
    hmi::param::LeafCompanion<hmi::param::ComputedLeaf<PositionLeaf>, hmi::param::LengthUnitConversion>;

const char *const LayerMemberNode::PositionHolder::valueSuffix = "Value";

LayerMemberNode::PositionHolder::PositionHolder(LayerMemberNode *group, const QString &name)
    : Param(group, name)
{
    ParamLocker locker;
    auto *leaf = new PositionLeaf(this, name + QLatin1String(valueSuffix), 0.0);
    leaf->setTraits(new PositionDisplay(leaf));
    m_value = leaf;
}

LayerMemberNode::PositionHolder::~PositionHolder() = default;

hmi::param::Leaf *LayerMemberNode::PositionHolder::valueLeaf() const
{
    return m_value;
}

hmi::param::Leaf *LayerMemberNode::PositionHolder::displayLeaf() const
{
    return m_value->traits();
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

LayerMemberNode::LayerMemberNode(Param *parent, const QString &name)
    : Param(parent, name)
{
    ParamLocker locker;
    m_rawScan = new PositionHolder(this, QStringLiteral("rawScanPosition"));
    m_rawIndex = new PositionHolder(this, QStringLiteral("rawIndexPosition"));
    m_scanAxis = new Parameter::EntryA028(this, QStringLiteral("scanAxisPosition"), m_rawScan->valueLeaf(), false);
    m_indexAxis = new Parameter::EntryA028(this, QStringLiteral("indexAxisPosition"), m_rawIndex->valueLeaf(), true);
    m_frame = new Parameter::EntryA027(this, QStringLiteral("positionFrame"));
    m_frame->addInput(m_scanAxis);
    m_frame->addInput(m_indexAxis);
}

LayerMemberNode::~LayerMemberNode() = default;

bool LayerMemberNode::scanPositionInRange() const
{
    return rawPositionInRange(*m_rawScan, false);
}

bool LayerMemberNode::indexPositionInRange() const
{
    return rawPositionInRange(*m_rawIndex, true);
}

bool LayerMemberNode::rawPositionInRange(const PositionHolder &holder, bool indexAxis) const
{
    ParamLocker locker;
    try {
        const EncoderAxisConfig *axis = fileconfigroot::encoderAxis(*this, indexAxis);
        if (!axis) {
            throw HException(QCoreApplication::translate("LayerMemberNode", "the file has no encoder axis %1")
                                 .arg(indexAxis ? 1 : 0),
                             HException::MissingObject);
        }
        return axis->contains(holder.value());
    } catch (const HException &error) {
        logRangeFailure(error.message());
    } catch (const std::exception &error) {
        // A query the views ask while painting: no failure may leave it.
        logRangeFailure(QString::fromLocal8Bit(error.what()));
    }
    return false;
}

void LayerMemberNode::logRangeFailure(const QString &message) const
{
    logError(path() + QStringLiteral(": cannot tell whether the position is on the axis: ") + message);
}

void PairNode::setValues(LayerMemberNode &group, double scanValue, double indexValue)
{
    ParamLocker locker;
    group.rawScanPosition()->setValue(scanValue);
    group.rawIndexPosition()->setValue(indexValue);
}
