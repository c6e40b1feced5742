#pragma once

#include "config/processing/curvelistener.h" // second base
#include "config/processing/sampleaxis.h"    // Member names the watched scan members

#include "param/core/param.h"
#include "param/core/typepath.h"

#include <QList>
#include <QSharedPointer>

#include <cstdint>
#include <memory>

class Curve;
class CurveFactory;
class ProcessingResult;
class ProcessingResultCache;
struct ProcessingWorkArea;

// The base of the nodes of a scan that keep one computed curve per beam: the
// curves that the inspector draws with cursors and that views and
// measurements read. A child of a scan element. It watches the scan's axis,
// beam count and gain and one settings parameter; a change marks it dirty,
// and the results are brought up to date at the next read. It listens to
// its own curves. Its XML is one curve list per real curve; the results of
// the last commit are put back when a transaction is rejected. Used under
// the global parameter lock.
class DataProcessingNode : public hmi::param::Param, public CurveListener
{
    Q_OBJECT
    HMI_PARAM_TYPE(DataProcessingNode, hmi::param::Param)

public:
    // Results are shown by the first points of beam 0.
    static constexpr int kSummaryPointCount = 16;

    // The parent is the scan element; the settings parameter (integer
    // valued, may be null) is watched, not owned. Throws HException code 3
    // when there is no parent.
    DataProcessingNode(hmi::param::Param *parent, const QString &name, hmi::param::Param *settings,
                       const QSharedPointer<SampleAxis> &source, const QSharedPointer<CurveFactory> &factory);
    ~DataProcessingNode() override;

    QString elementTypeName() const override { return typeName(); }
    unsigned version() const override { return 5; }
    void readXml(const QDomElement &element) override;
    QDomElement writeXml(hmi::param::XmlSnapshot &snapshot) override;
    void watchedParamChanged(hmi::param::Param *source) override;
    void commit() override;
    void reject() override;
    // The summary text.
    QVariant variantValue() const override;

    virtual void onParameterChanged(hmi::param::Param *source);
    virtual void resetResults();
    virtual void update();
    virtual void onAxisChanged();
    virtual bool tracksBeamCount(hmi::param::Param *parameter) const;

    void ensureUpdated();

    bool hasResult(int index);
    QSharedPointer<ProcessingResult> result(int index);
    // The index must have a result.
    QSharedPointer<Curve> resultData(int index);
    bool isEmpty() const;
    // Zeroed, one 16-byte record per beam for the caller to fill.
    std::uint8_t *workBuffer();
    std::uint8_t *rawWorkBuffer();
    QString summaryText();

    QSharedPointer<ProcessingResult> editableResult(int index);
    // The result of the index fitted again to its points, with a new stamp
    // and a notification; null when the index has none.
    QSharedPointer<ProcessingResult> recomputeResult(int index);
    void removeResult(int index);
    void clearResults();
    void reindexResults();
    // Every curve's values move by a gain offset in decibels.
    void shiftResults(double offset);
    // The target's results become the source's real curves.
    static void copyResults(DataProcessingNode *source, DataProcessingNode *target);

    void curveChanged(int id) override;
    void pointChanged(int id, int position) override;
    void pointsRemoved(int id) override;

    const QSharedPointer<SampleAxis> &source() const { return m_source; }
    ProcessingResultCache *cache() const { return m_cache.get(); }
    hmi::param::Param *settingsParameter() const;
    // Whether a watched parameter is the scan's member of that role; throws
    // the code-3 exception without a parent.
    bool isScanMember(hmi::param::Param *parameter, SampleAxis::Member member) const;

protected:
    // A new stamp, and the node marked changed in the transaction.
    void touch();
    // The scan member of a role; the caller holds the lock.
    hmi::param::Param *scanMember(SampleAxis::Member member) const;

private:
    QSharedPointer<SampleAxis> m_source;
    std::unique_ptr<ProcessingResultCache> m_cache;
    std::unique_ptr<ProcessingWorkArea> m_workArea;
};
