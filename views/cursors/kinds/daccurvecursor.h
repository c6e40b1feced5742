#pragma once

#include "views/cursors/kinds/subcurvecursor.h" // base class

class ScanConfigMemberAlpha;

// The DAC curve of the view's scan over an A-scan, with its sub-curves. The
// inspector deletes the selected node while the view's curve-edit option is
// on, and adds a node from the echo in the view's gate: its amplitude taken
// back through the split steps at its sample, after the scan's results have
// been re-based on the current gain.
class DacCurveCursor : public SubCurveCursor
{
    Q_OBJECT

public:
    static const char *const noGateText;
    static const char *const noEchoText;
    static const char *const tooHighText;
    static const char *const messageTitle;

    DacCurveCursor(int layerId, HView *view, const AxisPair &axes);
    ~DacCurveCursor() override;

    // The manager's creator of kind 13.
    static void registerKind();

    bool curveEditOption() const { return m_curveEditOption; }
    DataProcessingNode *processingNode() const override;
    // The selected node leaves the curve; nothing while the curve cannot be
    // edited or the curve-edit option is off.
    void removeSelectedPoint() override;
    // A node at the gate's peak; a warning instead without a gate, without
    // an echo, or with an echo above the preferences' amplitude range.
    void addPointFromGate() override;

public slots:
    void refreshFromConfiguration();

private:
    ScanConfigMemberAlpha *dacSection() const;
    hmi::param::Param *curveEditLeaf() const;
    // The scan's results follow its gain: shifted by the gain over the
    // reference gain, which then equals the gain.
    void rebaseOnGain();

    bool m_curveEditOption = true;
};
