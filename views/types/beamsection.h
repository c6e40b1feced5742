#pragma once

#include "views/framework/axis.h"            // returned by value
#include "views/framework/curvesteprecord.h" // embedded
#include "views/types/beampositions.h"       // embedded
#include "views/types/beamprofiletracker.h"  // embedded
#include "views/types/siderange.h"           // RangeOperation

#include <QList>
#include <QString>
#include <QVector>
#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace hmi {
namespace param {
class Trigger;
} // namespace param
} // namespace hmi

class CursorMeasurements;
class DrawingCanvas;
class FrameDecoder;
class FrameSelection;
class HView;
class RenderState;
struct DataDimension;
struct DataMapping;
struct RenderInput;
struct ViewGeometry;

// What the beam cross-section views share, whichever base draws them: the
// frame under point 0 of the data source, its beams side by side against
// their samples (beams across in layout modes 0 and 1, down in modes 2 and
// 3), the display options (showBScan and the four profile line colours),
// the beams' positions along the probe, and the triggers that follow the
// cursors and the options. The view owns it and names its slots
// slotSourcesChanged and slotShowBScanChanged, which the triggers call. GUI
// thread only, but for the render steps.
class BeamSection
{
public:
    // The kind name heads the view's error lines; the trigger names tell
    // the two triggers apart.
    BeamSection(HView &view, const QString &kindName, const QString &sourceTriggerName,
                const QString &displayTriggerName);
    ~BeamSection();
    BeamSection(const BeamSection &) = delete;
    BeamSection &operator=(const BeamSection &) = delete;

    // The range of a side by the view's layout mode: the beams' range in
    // layout modes 0 and 1 across and 2 and 3 down, else the samples'.
    void rangeOfSide(int side, float &start, float &end, const RangeOperation &beams,
                     const RangeOperation &samples) const;
    // The sample range made relative to the reference cursor while there is
    // one: from 0 to its extent.
    void relativeToReference(float &start, float &end) const;

    bool showsBScan() const { return m_showBScan; }
    bool hasReferenceCursor() const { return m_hasReferenceCursor; }
    std::array<qint32, 4> lineColours() const;
    // The positions of the first and last beam, or the beam numbers 1 to the
    // beam count.
    void beamRange(float &start, float &end) const;

    // The display trigger watches showBScan and the line colours; the
    // options are read. Under the parameter lock.
    void watchDisplayOptions();
    // Under the parameter lock: showBScan, and the line colours into the
    // view's geometry.
    void readDisplayOptions();
    // The options read anew under the view and parameter locks, the render
    // passes rebuilt, and the held frame drawn again without reading it.
    void redrawDisplay();
    // Watches the positions and links of the master and reference cursors
    // anew; true when the reference came or went.
    bool watchSources();

    // Beam positions or beam numbers for the beam side, depth for the sample
    // side, by the layout mode; none in other modes.
    std::optional<Axis> axisOfSide(int side) const;
    // Under the parameter lock: the positions of the scan's beams along the
    // probe, from its beam profile; none, with one error line, when it has
    // none.
    void readBeamPositions();
    // The focal law (3) and the second x (7), with the file key and the data
    // source's name.
    QList<DataDimension> dataDimensions() const;

    // The frame keys of the cursor's place, after the view filled the
    // selection's source; none without a point or an open store.
    void selectFrame(FrameSelection &selection) const;
    // After the scan's layout: the beam of the source point while it is on
    // the data, the cursor part, the profile's depth scale and the display
    // options.
    void fillFrameDecoder(FrameDecoder &decoder);

    // After construction: the option defaults, the file mode read, then
    // under the parameter lock the view's subscription and the change flag
    // following the scan's beam geometry; a failure leaves one error line.
    void subscribe(int beamGeometryFlag, const std::function<void()> &subscription);
    // The interface culling switched on unless another transaction holds
    // it; a failure leaves one error line.
    void applyOptionDefaults();

    // Where the profile step takes the samples of a beam from.
    enum class ProfileSamples {
        PictureRows,
        MappingSamples
    };
    // The step that starts drawing the profile lines on the view's worker
    // thread, appended before the image step, so that they are drawn while
    // the image is coloured; lines of a translucent colour are left to the
    // profile step.
    void appendProfileLaunch(RenderState *state, ProfileSamples samples);
    // The render step of the profile lines over the picture: it puts the
    // lines that the launch drew onto the canvas, or draws them itself. The
    // view's render generation restarts their peaks.
    void appendProfileStep(RenderState *state, ProfileSamples samples);

    // One error line of the view: the kind name, the view and its file, what
    // failed and why.
    void logFailure(const char *what, const std::exception &error) const;

private:
    struct ProfileDrawing;

    // The samples of a beam that the profile reads.
    static int profileSampleCount(const DataMapping &mapping, const ViewGeometry &shape, ProfileSamples samples);
    // Waits for a drawing that a pass left (one whose steps threw), and
    // clears what it drew; render thread or under the view lock.
    void finishProfileDrawing();

    HView &m_view;
    const QString m_kindName;
    hmi::param::Trigger *m_ptrSourceTrigger = nullptr;
    hmi::param::Trigger *m_ptrDisplayTrigger = nullptr;
    bool m_showBScan = true;
    bool m_hasReferenceCursor = false;
    BeamPositions m_positions;
    CurveStepRecord m_curves;
    // The peaks of the profile lines since the last layout; render thread,
    // under the view lock, or the worker while it draws.
    BeamProfileTracker m_profile;
    // Last, so that its worker stops first.
    std::unique_ptr<ProfileDrawing> m_ptrDrawing;
};
