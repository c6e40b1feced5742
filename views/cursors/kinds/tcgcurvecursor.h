#pragma once

#include "views/cursors/kinds/curvecursor.h" // base class

#include <QLine>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>

#include <array>

class DataProcessingNode;
class KindTaggedNode;
class LayerProperties;
class ProcessingResult;
class QTimer;
class ScanMemberGroup;
struct CurvePoint;

namespace hmi {
namespace param {
class Leaf;
} // namespace param
} // namespace hmi

// The time-corrected-gain curve of the view's scan over its A-scan: one
// gain in decibels per node, drawn over the amplitude axis, with the lines
// of the scan's reference amplitude and its tolerance. The inspector drags
// and steps the nodes, adds and deletes them, clears the curve, and
// calibrates the node at the gate's echo so that the echo reaches the
// reference amplitude, in at most three further timed steps.
class TcgCurveCursor : public CurveCursor
{
    Q_OBJECT

public:
    // The gain range that the amplitude axis first shows (half of it) and
    // the largest gain that fits it; both double while a node lies beyond.
    static constexpr double initialHalfRange = 10.0;
    static constexpr double initialRangeLimit = 10.0;
    // The whole gain range spans this share of the amplitude levels.
    static constexpr double levelShare = 1.0;
    // The reference amplitude and its tolerance are percent of full scale.
    static constexpr double referenceFullScale = 100.0;
    // The label of an applied curve: its height and its distance from the
    // right edge.
    static constexpr int appliedLabelY = 15;
    static constexpr int appliedLabelInset = 45;
    // The calibration's timer: the inspection's cycle time in microseconds
    // to milliseconds, rounded, at least the shortest wait, doubled.
    static constexpr double microsecondsPerTick = 1000.0;
    static constexpr double tickRounding = 0.5;
    static constexpr int shortestWait = 100;
    // A gain change of at most this ends the calibration; the fixed steps
    // towards and back from the reference, in decibels.
    static constexpr double smallestGainChange = 0.1;
    static constexpr double stepBack = -0.1;
    // A dragged node's value moves by this many gain steps towards the
    // mouse.
    static constexpr int dragValueSteps = 2;
    // The sample index of the far end of the A-scan.
    static constexpr int farEndSample = 999999;
    static const char *const appliedText;
    static const char *const gainFormat;
    static const char *const positivePrefix;
    static const char *const dragAxesText;
    static const char *const dragFailedText;
    static const QColor curveColour;
    static const QColor referenceColour;

    TcgCurveCursor(int layerId, HView *view, const AxisPair &axes);
    ~TcgCurveCursor() override;

    // The manager's creator of kind 12.
    static void registerKind();

    bool curveEditOption() const { return m_curveEditOption; }
    bool isTcgApplied() const { return m_tcgApplied; }
    void setTcgApplied(bool applied) { m_tcgApplied = applied; }
    double valueHalfRange() const { return m_valueHalfRange; }
    double valueRangeLimit() const { return m_valueRangeLimit; }
    double referenceAmplitude() const { return m_referenceAmplitude; }
    double referenceTolerance() const { return m_referenceTolerance; }
    void setReferenceAmplitude(double value);
    void setReferenceTolerance(double value);
    const QVector<QLine> &referenceLines() const { return m_referenceLines; }
    const QPoint &extensionStart() const { return m_extensionStart; }
    const QPoint &extensionEnd() const { return m_extensionEnd; }
    // The step of the calibration last written, 0 before the first; whether
    // its timer runs.
    unsigned calibrationStep() const { return m_calibrationStep; }
    bool isCalibrating() const;

    // The scan's TCG node; null, logged, without one.
    DataProcessingNode *processingNode() const;
    // A node, shown, the curve-edit option on, the TCG mode 1 and no
    // recorded data in the file.
    bool isEditable() const;
    // The label of a node's gain.
    static QString gainLabel(double gain);
    // The level of a gain on amplitude levels, over the current range.
    int levelOf(double gain) const;

    // The nodes in view pixels, the range grown to hold them, the hit
    // areas and the reference lines.
    void prepare() override;
    void rebuildReferenceLines();
    void draw(QPainter *painter) override;
    // A node's drag: its sample from the position along the metal path,
    // its value two steps towards the mouse along the amplitude axis.
    void dragTo(int &handle, int x, int y, int part) override;
    // Keyboard steps of the selected node along the side.
    void step(int steps, int side) override;
    // The Delete key: the selected node leaves the curve.
    void removeSelectedPoint() override;
    // The Insert key: a calibration of the node at the gate's echo.
    void addPointFromGate() override;

    void shiftSelectedNodeValue(int delta);
    void shiftSelectedNodeSample(int delta);
    // A node after the last one; at sample 0 with no gain first on an empty
    // curve.
    void addNode();
    // Clears the curve: every node leaves it.
    void onCurveEdited();
    // Sets the node at the gate's echo to the gain that brings the echo to
    // the reference amplitude, then corrects it from the echo measured a
    // timer's wait later. Nothing without a valid measurement of the gate.
    void calibrateFromGate(LayerProperties *gateLayer);
    void setCalibrationGain(int sample, double gain, unsigned step);

public slots:
    void onCurveSourceChanged();
    void refreshFromConfiguration();
    void calibrationStepDue();

private:
    // Either nudge of the selected node, while the curve may be edited; a
    // failure keeps the node and names what it kept.
    void shiftSelectedNode(void (ProcessingResult::*nudge)(int, int), int delta, const char *what);
    KindTaggedNode *scan() const;
    ScanMemberGroup *tcgSection() const;
    hmi::param::Leaf *curveEditLeaf() const;
    hmi::param::Leaf *referenceAmplitudeLeaf() const;
    // The TCG mode; the caller holds the lock.
    int tcgMode() const;
    // The result of the view's beam, fitted again; a new real one when the
    // beam has none and create is set. Null without a node.
    QSharedPointer<ProcessingResult> currentResult(bool create) const;
    // The node's recompute of the beam, which announces itself: its stamp
    // is kept, so that the announcement recomputes nothing again.
    QSharedPointer<ProcessingResult> recompute(DataProcessingNode &node, int beam) const;
    // The nodes that the view shows, with their positions in the curve.
    QList<CurvePoint> shownNodes(const ProcessingResult &result, QVector<int> *positions) const;
    QPoint pixelOf(int sampleIndex, int level) const;
    // The curve position of the selected node; -1 without one.
    int selectedPosition();
    // Gains, amplitudes or the reference that cannot give a finite gain
    // stop the calibration, logged.
    void stopCalibration(const QString &why);
    void drawNodeLabel(QPainter *painter, double gain);
    // The samples a pixel spans along the sample axis, at least 1.
    double samplesPerPixel() const;
    // Truncated towards zero and kept within an int; 0 for no number.
    static int truncatedInt(double value);

    bool m_curveEditOption = false;
    bool m_tcgApplied = false;
    QPoint m_extensionStart;
    QPoint m_extensionEnd;
    double m_valueHalfRange = initialHalfRange;
    double m_valueRangeLimit = initialRangeLimit;
    bool m_referenceLinesStale = true;
    double m_referenceAmplitude = 0.0;
    double m_referenceTolerance = 0.0;
    QVector<QLine> m_referenceLines;
    QTimer *m_calibrationTimer;
    unsigned m_calibrationStep = 0;
    int m_calibrationSample = 0;
    std::array<double, 4> m_stepGains{};
    std::array<double, 4> m_stepAmplitudes{};
    QPointer<LayerProperties> m_referenceGate;
    // The curve position of each node point.
    QVector<int> m_nodePositions;
    QVector<double> m_nodeGains;
    mutable quint64 m_recomputedStamp = 0;
};
