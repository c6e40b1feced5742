#pragma once

#include "views/cursors/kinds/curvecursor.h" // base class

#include <QColor>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>

class DataProcessingNode;
class FittedCurve;
class ProcessingResult;
struct CurvePoint;

// The base of the DAC and DGS curve cursors: a reference curve whose result
// also carries up to three sub-curves at lower levels. On the curve base it
// colours the sub-curves by level, samples the curves' polylines, measures
// the highest echo relative to the main curve and gives the gate the
// amplitude of a sample relative to it. The classes on it supply the
// processing node that holds the curves.
class SubCurveCursor : public CurveCursor
{
    Q_OBJECT

public:
    // Curve values are percent of full screen height; samples reach
    // fullScale at 100 %. An echo at the main curve is 100 % of it.
    static constexpr double percentOfSample = 100.0;
    static constexpr double fullScale = 32768.0;
    static constexpr double levelScale = 0.01;
    static constexpr double referenceLevel = 100.0;
    // Curve values are percent: this share of the view's level full scale
    // is one percent.
    static constexpr double unitScale = 0.01;
    // The names of the echo's readings after the layer's name, and the
    // texts they are shown under.
    static const char *const amplitudeSuffix;
    static const char *const downSuffix;
    static const char *const foldSuffix;
    static const char *const pathSuffix;
    static const char *const acrossSuffix;
    static const char *const nameSuffix;
    static const char *const amplitudeText;
    static const char *const echoText;
    static const char *const nameText;
    // The sub-curves by level, highest first.
    static const QColor firstLevelColour;
    static const QColor secondLevelColour;
    static const QColor thirdLevelColour;

    // The highest echo relative to a curve within a window of samples.
    struct Echo
    {
        bool found = false;
        // The sample of the best ratio and the start of its run.
        int best = -1;
        int runStart = -1;
        double ratio = 0.0;
    };

    SubCurveCursor(int layerId, HView *view, const AxisPair &axes, int kind);
    ~SubCurveCursor() override;

    virtual DataProcessingNode *processingNode() const = 0;

    // The cursor's readings, then the echo's.
    void attach(HViewCursorManager &manager) override;
    // The echo's readings in the file's list of derived nodes, after the
    // cursor's own: its amplitude, its position down, its depth fold, its
    // path position and its position across, and the curve's name. One
    // that cannot be made is logged and the others are still made; the
    // list announces them once.
    void createLinkedReadings();
    void removeLinkedReadings();
    const QList<QPointer<hmi::param::Param>> &curveReadings() const { return m_curveReadings; }

    int subCurveCount() const { return m_subCurveCount; }
    void setSubCurveCount(int count) { m_subCurveCount = count; }
    bool hasReferenceCorrection() const { return m_referenceCorrection; }
    void setReferenceCorrection(bool on) { m_referenceCorrection = on; }
    const QVector<QColor> &subCurveColours() const { return m_subCurveColours; }

    // Shown, with a processing node, on a file without recorded data.
    virtual bool isEditable() const;
    // After an edit of the curve's points: an editable curve fits its
    // result for the view's beam to them again, and the pixels follow.
    virtual void onCurveEdited();
    // The result of the index fitted again, stamped and announced by the
    // node; the pixels follow. Null without a node or a result there.
    QSharedPointer<ProcessingResult> recomputeCurve(int index);
    // The level of one percent of a curve value on the view: a share of
    // its level full scale, raised by the scan's gain over its reference
    // gain while the reference correction is on. The caller holds the lock.
    double amplitudeScale() const;
    // The main curve's nodes in view pixels while the curve is shown, the
    // sub-curve count taken from the curve while the pixels are stale; a
    // result derived from the neighbouring beams' curves is drawn dashed.
    void prepare() override;
    // The main curve and its sub-curves as sampled polylines, the
    // sub-curves in their colours by level, the main one in the palette's
    // contrast colour.
    void draw(QPainter *painter) override;
    // The scan's sample count and gain; the caller holds the lock.
    int sampleCount() const;
    double scanGain() const;
    // The last sample of the points that the scan holds.
    int lastSampleIndex(const QList<int> &pointIndexes) const;
    // The sample at index + offset relative to the main curve, in percent
    // of it through the scan's gain; 0 without a result, for a sample
    // outside the block and for a curve value of 0 there.
    double amplitudeRelativeToCurve(const SampleBlock &samples, int index, int offset);
    // Gives the sub-curves their colours by level from the current result.
    void recolourSubCurves();
    // With new A-scan samples (data kind 1): both measurement points, the
    // best ratio to the main curve and the start of its run above the
    // lowest curve; invalid points when nothing reaches it. Kinds of data
    // other than A-scans only take the sync offset.
    void onViewEvent(const QList<SampleBlock> &blocks, int renderMode, int lastStageKind) override;
    void clearPoints();

    // The colours of the sub-curves of the levels: the highest red, then
    // orange, then yellow; others keep what the list holds.
    static QVector<QColor> coloursByLevel(const QVector<double> &levels, QVector<QColor> colours);
    // The sample indexes of a curve's polyline from first to last: every
    // node, both sides of every split and one index every
    // valueCount / divisor + 1 samples from the first; a divisor of 0
    // counts as 1. Ascending, without repeats.
    static QVector<int> polylineIndexes(const QList<int> &nodeIndexes, const QList<int> &splits, int valueCount,
                                        int divisor, int first, int last);
    // The echo among the samples from first up to end (not included): a
    // sample at or above the threshold curve (in percent, scaled by the
    // split steps) takes part in a run; its ratio is the sample over the
    // main curve's value there. Samples outside the block, and curve values
    // of 0 or without a finite ratio, are passed over and end a run.
    static Echo findEcho(const SampleBlock &samples, int offset, const QVector<double> &mainValues,
                         const QVector<double> &thresholdValues, const QList<int> &splits, double stepFactor, int first,
                         int end);
    // The split steps in force at the index: the step factor once for
    // every split at or before it.
    static double splitFactorAt(const QList<int> &splits, double stepFactor, int index);
    // A relative amplitude of a ratio through the scan's gain.
    static double relativeAmplitude(double ratio, double gain);
    // The main curve's colour of the interface palette: white on the light
    // palette (0), black on the dark one (1), transparent for another.
    static QColor mainCurveColour(int palette);

private:
    // The result for the view's beam and its fitted curve; null without
    // one. The caller holds the lock.
    QSharedPointer<ProcessingResult> currentResult() const;
    FittedCurve *currentCurve() const;
    void publishInvalid();
    // The curve's nodes in view pixels, unmapped ones left out. The caller
    // holds the lock.
    QVector<QPoint> curvePixelPoints(const QList<CurvePoint> &points, const FittedCurve &curve, double scale) const;
    // The curve's polyline sampled about every four pixels of the painted
    // area, with every node and both sides of every split.
    QVector<QPoint> sampledPolyline(const QList<CurvePoint> &points, const QVector<double> &values,
                                    const FittedCurve &curve, int divisor, double scale) const;
    // A level in pixels of the A-scan; unmapped on another view.
    QPoint pixelOf(int sampleIndex, double level) const;

    QList<QPointer<hmi::param::Param>> m_curveReadings;
    quint8 m_subCurveCount = 0;
    bool m_referenceCorrection = false;
    QVector<QColor> m_subCurveColours;
};
