#pragma once

#include "views/cursors/kinds/subcurvecursor.h" // base class

#include <QTimer>

class DgsCurve;
class ProcessingConfigGroup;

// The DGS curve of the view's scan over an A-scan, with its sub-curves. The
// curve is computed from the scan's DGS settings, so it shows no nodes. The
// inspector sets the DGS reference from the echo in the view's gate; while
// the echo lies outside the amplitudes the curve accepts, the cursor
// adjusts the scan's gain and tries again, up to ten times.
class DgsCurveCursor : public SubCurveCursor
{
    Q_OBJECT

public:
    // The reference states of an attempt.
    enum ReferenceState {
        NoReference = 0,
        ReferenceTaken = 1,
        ReferenceFailed = 2
    };

    // The gate amplitudes, in percent: saturated at or above, accepted
    // within [lowest, highest], and the target of a gain adjustment.
    static constexpr double saturatedAmplitude = 100.0;
    static constexpr double lowestAmplitude = 20.0;
    static constexpr double highestAmplitude = 90.0;
    static constexpr double targetAmplitude = 80.0;
    // The gain taken off a saturated echo, and the scan's gain step with
    // the half step by which a gain is rounded to it, in decibels.
    static constexpr double saturationGain = 6.0;
    static constexpr double gainStep = 0.1;
    static constexpr double halfGainStep = 0.05;
    static constexpr int retryMilliseconds = 300;
    static constexpr int attemptLimit = 9;

    static const char *const noGateText;
    static const char *const noEchoText;
    static const char *const gainFailedText;
    static const char *const messageTitle;
    static const char *const readingSuffix;
    static const char *const readingText;

    DgsCurveCursor(int layerId, HView *view, const AxisPair &axes);
    ~DgsCurveCursor() override;

    // The manager's creator of kind 14.
    static void registerKind();

    DataProcessingNode *processingNode() const override;
    // The DGS reference from the gate's echo.
    void addPointFromGate() override;
    // The base's points without nodes.
    void prepare() override;
    // The base's readings, then the echo's DGS level.
    void attach(HViewCursorManager &manager) override;

    bool curveEditOption() const { return m_curveEditOption; }
    int gainAttempts() const { return m_gainAttempts; }
    int referenceState() const { return m_referenceState; }
    bool isRetryPending() const { return m_retry.isActive(); }
    const QList<QPointer<hmi::param::Param>> &dgsReadings() const { return m_dgsReadings; }

    // The gain g rounded to the scan's gain step, away from 0 by halves.
    static double roundedGain(double g);

public slots:
    // An editable curve is computed again from its settings.
    virtual void onCurveSourceChanged();
    // The curve of the view's beam computed when the node has none for it.
    void onNodeChanged();
    void refreshFromConfiguration();
    void setReferenceFromGate();

private:
    ProcessingConfigGroup *dgsSection() const;
    hmi::param::Param *curveEditLeaf() const;
    // The curve of the beam, made when it has none yet.
    DgsCurve *curveOf(int beam);
    void adjustGain(double amplitude);
    void fail(const char *text);
    void removeDgsReadings();

    QTimer m_retry;
    QList<QPointer<hmi::param::Param>> m_dgsReadings;
    bool m_curveEditOption = true;
    int m_gainAttempts = 0;
    int m_referenceState = NoReference;
};
