#pragma once

#include "config/processing/curvepoint.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QSharedPointer>

class Curve;
class CurveFactory;
class CurveListener;
class ProcessingResult;
class QDomDocument;
class QDomElement;
class SampleAxis;

// The curves of a data-processing node by beam index. With interpolation on
// it fills every gap between real curves, and the ends beyond the first and
// the last, with derived curves, keeps them up to date when a real curve
// changes and removes them all when interpolation goes off. It stores the
// real curves that hold points as XML and reads them back, also those of
// beams the scan does not have while it is read: such a curve is kept, but
// blended into no derived curve. Used under the global parameter lock; it
// has no lock of its own.
class ProcessingResultCache : public QObject
{
    Q_OBJECT

public:
    // Beam indexes that a file may give a result; any other index is damage.
    static constexpr int kIndexLimit = 13312;

    ProcessingResultCache(const QSharedPointer<SampleAxis> &source, const QSharedPointer<CurveFactory> &factory,
                          CurveListener *listener);
    ~ProcessingResultCache() override;

    bool contains(int index) const;
    bool isEmpty() const { return m_results.isEmpty(); }
    int size() const { return m_results.size(); }
    QSharedPointer<ProcessingResult> value(int index) const;
    // The index must be present.
    QSharedPointer<Curve> resultData(int index) const;
    QList<int> keys() const;
    // Whether no curve holds a point.
    bool allEmpty() const;
    bool interpolation() const { return m_interpolation; }

    void insert(int index, const QSharedPointer<ProcessingResult> &result);
    void remove(int index);
    void removeAll();
    // A derived result becomes real, an absent one is made empty and real.
    void makeReal(int index);
    // Removes a real result; the derived ones are rebuilt around the rest.
    void removeResult(int index);
    void setInterpolation(bool on);
    void rebuildInterpolation();
    // Re-links the derived runs on both sides of an index to its result.
    void updateNeighbours(int index);
    // One moved point is blended again in every derived curve.
    void updateDerivedPoint(int index, int position);
    void createDerivedRange(int first, int last, const QSharedPointer<ProcessingResult> &lower,
                            const QSharedPointer<ProcessingResult> &upper);
    void createFromPoints(int index, const CurvePointList &points);
    void refreshAll();
    void refreshRealCurves();
    // Every point's sample index follows its position on a changed axis.
    void reindexPoints();

    QDomElement writeXml(QDomDocument &document, const QString &name) const;
    // Replaces the results by the real curves of the element. A damaged
    // child is logged with its line and ends the read; what was read stays.
    void readXml(const QDomElement &element);

    // The attribute of a curve list that holds its beam index.
    static const QString &indexAttribute();

private:
    QSharedPointer<ProcessingResult> makeResult(int index, bool derived) const;
    int derivedRunEnd(int index, int step) const;

    bool m_interpolation = false;
    QSharedPointer<SampleAxis> m_source;
    QSharedPointer<CurveFactory> m_factory;
    QMap<unsigned, QSharedPointer<ProcessingResult>> m_results;
    CurveListener *m_listener;
};
