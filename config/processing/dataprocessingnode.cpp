/*
 * Keeps a node's curves in step with the scan by deferring work: a watched change sets flags in
 * the work area, and reads such as result or summaryText go through ensureUpdated, where update
 * acts on those flags. Edits arrive from the curves through the listener methods, which bring
 * derived curves up to date and stamp the node. commit stores the results as XML, and reject loads
 * that XML back into the cache.
 */
#include "config/processing/dataprocessingnode.h"

#include "config/processing/curve.h"
#include "config/processing/curvefactory.h"
#include "config/processing/processingresult.h"
#include "config/processing/processingresultcache.h"
#include "config/processing/processingworkarea.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"
#include "param/core/xmlsnapshot.h"

#include <QDomElement>
#include <QVariant>

#include <cstring>

namespace dataprocessingnode {

// The scan members every node watches, in the order it watches them.
const SampleAxis::Member kWatchedMembers[] = {SampleAxis::Member::AxisStart,   SampleAxis::Member::AxisEnd,
                                              SampleAxis::Member::SampleCount, SampleAxis::Member::BeamCount,
                                              SampleAxis::Member::AxisMode,    SampleAxis::Member::Velocity,
                                              SampleAxis::Member::Gain};

// The settings values that start the results afresh.
constexpr int kResetSettingOff = 0;
constexpr int kResetSettingRestart = 2;

} // namespace dataprocessingnode

DataProcessingNode::DataProcessingNode(hmi::param::Param *parent, const QString &name, hmi::param::Param *settings,
                                       const QSharedPointer<SampleAxis> &source,
                                       const QSharedPointer<CurveFactory> &factory)
    : Param(parent, name)
    , m_source(source)
    , m_cache(new ProcessingResultCache(source, factory, this))
    , m_workArea(new ProcessingWorkArea(settings, source))
{
    // Checked before the first watch, because the scan's parameters are found through the parent.
    requireParent();
    // scanMember leaves locking to its caller, so this lock spans the whole loop of watches.
    hmi::param::ParamLocker locker;
    if (settings)
        watch(settings);
    for (SampleAxis::Member member : dataprocessingnode::kWatchedMembers)
        watch(scanMember(member));
}

DataProcessingNode::~DataProcessingNode()
{
    // Both go while this object is still a whole DataProcessingNode, since the cache was built
    // with a pointer to it.
    m_workArea.reset();
    m_cache.reset();
}

hmi::param::Param *DataProcessingNode::scanMember(SampleAxis::Member member) const
{
    return SampleAxis::scanMember(requireParent(), member);
}

bool DataProcessingNode::isScanMember(hmi::param::Param *parameter, SampleAxis::Member member) const
{
    hmi::param::ParamLocker locker;
    return parameter == scanMember(member);
}

hmi::param::Param *DataProcessingNode::settingsParameter() const
{
    return m_workArea->settings;
}

void DataProcessingNode::touch()
{
    setStamp(hmi::param::ParamSys::nextStamp());
    markChanged(true);
}

void DataProcessingNode::watchedParamChanged(hmi::param::Param *source)
{
    onParameterChanged(source);
}

void DataProcessingNode::onParameterChanged(hmi::param::Param *parameter)
{
    // Marked for whatever parameter arrives; the work waits for ensureUpdated, so several changes
    // in a row cost one update.
    m_workArea->dirty = true;
    if (parameter && parameter == m_workArea->settings) {
        int setting = 0;
        {
            // The lock covers just the read of the value and is released before the virtual
            // resetResults runs.
            hmi::param::ParamLocker locker;
            setting = parameter->variantValue().toInt();
        }
        // A setting of 0 or 2 resets at once, while 1 leaves the results alone. A value that is no
        // number converts to 0 and so resets too.
        if (setting == dataprocessingnode::kResetSettingRestart || setting == dataprocessingnode::kResetSettingOff)
            resetResults();
    }
    // Between readXml and the next commit or reject the count is not compared; otherwise a beam
    // count arriving along with the XML would reset the curves just read.
    if (!m_workArea->beamCountAfterRead && tracksBeamCount(parameter)
        && isScanMember(parameter, SampleAxis::Member::BeamCount)) {
        const int count = int(m_source->beamCount());
        // Compared with the count last seen, so a notification that repeats the number, such as 32
        // after 32, keeps the results.
        if (count != m_workArea->cachedBeamCount) {
            resetResults();
            m_workArea->cachedBeamCount = count;
        }
    }
    {
        hmi::param::ParamLocker locker;
        if (isScanMember(parameter, SampleAxis::Member::BeamCount))
            m_workArea->beamCountChanged = true;
        m_workArea->axisChanged = isScanMember(parameter, SampleAxis::Member::AxisStart)
            || isScanMember(parameter, SampleAxis::Member::AxisEnd)
            || isScanMember(parameter, SampleAxis::Member::SampleCount);
    }
    notifyChanged();
}

// Empty by default: a reset setting or a new beam count drops no curves unless a derived class
// overrides this.
void DataProcessingNode::resetResults()
{
}

// With false, onParameterChanged skips the comparison of counts, and a new beam count acts through
// beamCountChanged and the rebuild in update.
bool DataProcessingNode::tracksBeamCount(hmi::param::Param *) const
{
    return false;
}

void DataProcessingNode::ensureUpdated()
{
    if (!m_workArea->dirty)
        return;
    // Cleared before update runs, so that a read made from inside update returns here at once
    // instead of recursing.
    m_workArea->dirty = false;
    update();
}

void DataProcessingNode::update()
{
    // The switch is copied to the cache first, because the rebuild below depends on what the cache
    // then reports.
    m_cache->setInterpolation(m_source->interpolationEnabled());
    if (m_workArea->beamCountChanged) {
        m_workArea->beamCountChanged = false;
        // Beams that came get derived curves, also between a kept curve and
        // the beams before it; beams that went lose theirs.
        if (m_cache->interpolation())
            m_cache->rebuildInterpolation();
    }
    if (m_workArea->axisChanged) {
        m_workArea->axisChanged = false;
        onAxisChanged();
    }
}

void DataProcessingNode::onAxisChanged()
{
    reindexResults();
}

bool DataProcessingNode::hasResult(int index)
{
    ensureUpdated();
    return m_cache->contains(index);
}

QSharedPointer<ProcessingResult> DataProcessingNode::result(int index)
{
    ensureUpdated();
    return m_cache->value(index);
}

QSharedPointer<Curve> DataProcessingNode::resultData(int index)
{
    ensureUpdated();
    return m_cache->resultData(index);
}

// Answers from the cache as it stands; unlike hasResult, it does not apply pending changes first.
bool DataProcessingNode::isEmpty() const
{
    return m_cache->allEmpty();
}

std::uint8_t *DataProcessingNode::workBuffer()
{
    ensureUpdated();
    // One buffer serves all calls, so a second call wipes the records written after the first.
    std::memset(m_workArea->buffer.get(), 0, ProcessingWorkArea::kBufferSize);
    return m_workArea->buffer.get();
}

std::uint8_t *DataProcessingNode::rawWorkBuffer()
{
    // The same memory as workBuffer gives, without the update and the clearing, so records already
    // filled in survive.
    return m_workArea->buffer.get();
}

QString DataProcessingNode::summaryText()
{
    ensureUpdated();
    QString text;
    const QSharedPointer<ProcessingResult> first = m_cache->value(0);
    if (first) {
        text = tr("Beam 0: ");
        const CurvePointList &points = first->curvePoints();
        for (int i = 0; i < std::min(points.size(), int(kSummaryPointCount)); ++i)
            text +=
                QStringLiteral("(%1, %2), ")
                    .arg(QString::number(points.at(i).position, 'g', -1), QString::number(points.at(i).value, 'g', -1));
        // Drops the separator after the last point: (0, 80) and (10, 40) give "Beam 0: (0, 80),
        // (10, 40)". With no points it takes the colon and space, leaving "Beam 0".
        text.chop(2);
    } else {
        text = tr("No curve for beam 0");
    }
    const int others = m_cache->size() - (first ? 1 : 0);
    if (others > 1)
        text += tr(" and %1 further curves").arg(others);
    return text;
}

QVariant DataProcessingNode::variantValue() const
{
    // Nodes are never const objects; the summary brings the results up to
    // date first.
    return const_cast<DataProcessingNode *>(this)->summaryText();
}

QSharedPointer<ProcessingResult> DataProcessingNode::editableResult(int index)
{
    // Made real before it is handed out, so that the caller's edits land on a curve that writeXml
    // saves; derived curves are not in the XML.
    m_cache->makeReal(index);
    touch();
    return m_cache->value(index);
}

QSharedPointer<ProcessingResult> DataProcessingNode::recomputeResult(int index)
{
    ensureUpdated();
    const QSharedPointer<ProcessingResult> found = m_cache->value(index);
    if (!found)
        return found;
    found->postChange();
    // Only the stamp and the notification follow. Unlike touch, this does not mark the node
    // changed in the transaction, as the points are the same and just the fit is new.
    setStamp(hmi::param::ParamSys::nextStamp());
    notifyChanged();
    return found;
}

void DataProcessingNode::removeResult(int index)
{
    m_cache->removeResult(index);
    touch();
}

void DataProcessingNode::clearResults()
{
    m_cache->removeAll();
    touch();
}

void DataProcessingNode::reindexResults()
{
    m_cache->reindexPoints();
}

void DataProcessingNode::shiftResults(double offset)
{
    for (int index : m_cache->keys())
        resultData(index)->applyGainOffset(offset);
    touch();
}

void DataProcessingNode::copyResults(DataProcessingNode *source, DataProcessingNode *target)
{
    hmi::param::XmlSnapshot document;
    // Passing through XML gives the target curves of its own instead of shared ones. The cache is
    // read directly, so the target's child parameters and its beam count state stay as they are.
    target->m_cache->readXml(source->writeXml(document));
}

QDomElement DataProcessingNode::writeXml(hmi::param::XmlSnapshot &snapshot)
{
    hmi::param::ParamLocker locker;
    QDomElement element = m_cache->writeXml(snapshot, objectName());
    if (snapshot.mode() == hmi::param::XmlDebug)
        element.setAttribute(hmi::param::StandardNames::classAttribute(), typeName());
    hmi::param::setXmlVersionAttribute(element, version());
    return element;
}

void DataProcessingNode::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    // Set before the cache is filled, so the guard in onParameterChanged already holds while the
    // curves are being read.
    m_workArea->beamCountAfterRead = true;
    m_cache->readXml(element);
    m_cache->refreshRealCurves();
    readChildrenXml(element);
    // The curves read follow the settings at the next read, as after a
    // watched change.
    m_workArea->dirty = true;
    touch();
}

void DataProcessingNode::commit()
{
    if (m_workArea->beamCountAfterRead) {
        m_workArea->beamCountAfterRead = false;
        // Comparison resumes from the present count, so a count that changed with the read does
        // not reset the results at a later notification.
        m_workArea->cachedBeamCount = int(m_source->beamCount());
    }
    hmi::param::XmlSnapshot &snapshot = m_workArea->snapshot;
    // Starting from a fresh document leaves a single root element, the one reject fetches with
    // firstChildElement.
    snapshot = hmi::param::XmlSnapshot();
    snapshot.appendChild(writeXml(snapshot));
    // Signals go out last, when the snapshot already holds the committed results.
    deliverChangeSignals();
}

void DataProcessingNode::reject()
{
    // The committed results stand at the count taken before the read.
    m_workArea->beamCountAfterRead = false;
    const QDomElement committed = m_workArea->snapshot.firstChildElement();
    // Before the first commit there were no results to go back to.
    if (committed.isNull())
        m_cache->removeAll();
    else
        m_cache->readXml(committed);
    clearChanged();
}

void DataProcessingNode::curveChanged(int id)
{
    if (m_source->interpolationEnabled()) {
        const QSharedPointer<ProcessingResult> only = m_cache->value(id);
        // A lone curve with points has no other curves to update yet, so the whole interpolation
        // is built from it. In other cases the work is limited to the neighbours of the edited
        // curve.
        if (m_cache->size() == 1 && only && !only->curvePoints().isEmpty())
            m_cache->rebuildInterpolation();
        else
            m_cache->updateNeighbours(id);
    }
    touch();
}

void DataProcessingNode::pointChanged(int id, int position)
{
    if (m_source->interpolationEnabled())
        m_cache->updateDerivedPoint(id, position);
    touch();
}

void DataProcessingNode::pointsRemoved(int id)
{
    const QSharedPointer<ProcessingResult> removed = m_cache->value(id);
    if (removed && removed->curvePoints().isEmpty()) {
        // The removal rebuilds the derived curves around the real ones left;
        // linking them to the derived curve now at the index would blend
        // them with a copy.
        removeResult(id);
    } else if (m_source->interpolationEnabled()) {
        m_cache->updateNeighbours(id);
    }
    touch();
}
