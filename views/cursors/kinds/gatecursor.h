#pragma once

#include "param/enums/layerkind.h"              // the kinds
#include "views/cursors/kinds/freehandcursor.h" // base class
#include "views/framework/viewgeometry.h"       // the level full scale

#include <QList>
#include <QPoint>
#include <QPointer>

#include <memory>

class CursorMeasurements;
class GateReadingLabel;
class KindTaggedNode;
class TwoPointCursorProperties;
class WedgeParams;

// The measurement gate of an A-scan: a window along the sample axis, from
// point 0 to point 1, at the level of point 0. On every A-scan it finds the
// highest echo in the window and the first sample that reaches the level,
// and reports them as the layer's peak and crossing. A tracking gate
// recentres on its echo, a synchronised gate starts at a distance after the
// echo of the gate before it, and a gate that detects both polarities shows
// its mirror below the base line of signed data. It is drawn and hit as a
// segment with ticks at both ends.
class GateCursor : public FreehandCursor
{
    Q_OBJECT

public:
    static constexpr int gateKind = GateLayerKind;
    static constexpr int gateColourIndex = 4;
    // Levels are percent of full screen height: level * sampleFullScale *
    // levelFraction is in sample units, sample * percentScale /
    // sampleFullScale back in percent. The full scale is the level at the
    // top of the A-scan's level table, so that a level stands where the
    // curve reaches it.
    static constexpr double sampleFullScale = ViewGeometry::fullScaleLevel;
    static constexpr double levelFraction = 0.01;
    static constexpr double percentScale = 100.0;
    // A tracking gate that follows the level moves it this share of the way
    // to the echo at every recentring.
    static constexpr double levelFollowShare = 0.5;
    // New gates start at steps of this share of the scan's range and are
    // this share of it wide, so that the third one still ends inside it.
    static constexpr double staggerShare = 0.2;
    static constexpr double widthShare = 0.15;
    // Every third gate is raised by levelStep percent, from baseLevel; a
    // raise that reaches raisedLimit puts the gate at topLevel.
    static constexpr int levelStep = 10;
    static constexpr int baseLevel = 25;
    static constexpr int raisedLimit = 55;
    static constexpr int topLevel = 80;
    // The mirror is drawn translucent so that the signal below stays seen.
    static constexpr int mirrorAlpha = 150;
    // The half length of the mirror's end ticks and of the echo diamond.
    static constexpr int markHalf = 2;
    // Its reading modes are the layer's triggers (param/enums/gatetrigger.h),
    // its trigger modes the layer's sync modes (param/enums/gatesyncmode.h).

    // The texts of the gate's readings in the file's list of derived nodes.
    // A reading is named by the layer's name and its suffix, and shown as
    // the layer's name, the text of its point, its symbols and, for the
    // window's ends, the end's word.
    static const char *const crossingText;
    static const char *const endText;
    static const char *const startWord;
    static const char *const endWord;
    static const char *const levelText;
    static const char *const peakText;
    static const char *const wedgeText;
    static const char *const windowText;
    static const char *const publishFailureText;

    GateCursor(int layerId, HView *view, const AxisPair &axes, int kind = gateKind);
    ~GateCursor() override;

    // Installs the creator of kind 5 in the cursor manager's table.
    static void registerKind();

    const QPoint &mirrorStart() const { return m_mirrorStart; }
    const QPoint &mirrorEnd() const { return m_mirrorEnd; }
    GateReadingLabel *readingLabel() const { return m_readingLabel.get(); }
    const QList<QPointer<hmi::param::Param>> &gateReadings() const { return m_gateReadings; }

    // The base's steps, then the level of point 1 follows that of point 0,
    // and the reading label while the view shows gate labels.
    void attach(HViewCursorManager &manager) override;
    // The segment's pixels, then, for a placed gate, the mirror's pixels and
    // the hit areas: the whole gate (2), its start square (4, or 5 when the
    // first axis is the amplitude) and its end square (6, or 3).
    void prepare() override;
    // The segment with its ticks, the translucent mirror on signed data
    // with absolute detection, a diamond at the echo of the reading mode,
    // and the reading label.
    void draw(QPainter *painter) override;
    // The base's drags, under the view lock that the A-scan's pixels need
    // before the parameter lock.
    void beginDrag(int x, int y, int part) override;
    void dragTo(int &handle, int x, int y, int part) override;
    // On A-scan samples (render mode 1): follows the trigger gate, then
    // searches the first block for the peak and the first crossing of the
    // level and reports both; a tracking gate recentres on its peak. Only
    // samples inside the block are read: a found index whose sample lies
    // outside it reports nothing found.
    void onViewEvent(const QList<SampleBlock> &blocks, int renderMode, int lastStageKind) override;
    // Puts the window's middle on the sample, the start kept within the
    // A-scan and never below 0; the level moves toward the amplitude while
    // it follows it.
    void centreOnSample(int sampleIndex, int amplitude);
    // The base's readings, then the gate's own in place of those it made
    // before: with conventional probes only, the peak's and the crossing's
    // positions from the front of the receiving probe's wedge; the
    // crossing's and both ends' positions along the view's axes and the
    // path, the level, the window's width, the peak's bounds unless the scan
    // is of kind 6, and the DGS reading while the scan's DGS is on. All of them follow a
    // member of the layer and leave the list when it goes. A failure is
    // logged with the layer's name; the list takes what was made as one
    // change all the same.
    void createLinkedReadings();
    void removeLinkedReadings();
    // A synchronised gate's start: its offset after the chosen point of the
    // gate it is triggered by, snapped to the sample grid when the scan has
    // one; a gate whose trigger gate is gone becomes free.
    void followTriggerGate();

public slots:
    void onAxesChanged() override;
    void onDisplayChanged() override;

protected:
    // A gate not placed yet starts after the gates of its view before it.
    virtual void placeAtDefault();
    TwoPointCursorProperties *gateLayer() const;
    KindTaggedNode *scanElement() const;

private:
    // The samples of the view's A-scan; 0 when the scan gives no count.
    int scanSampleCount() const;
    // The interface offset the searches start at on the view's A-scan.
    int interfaceOffset() const;
    // The committed point the echo marker stands at; null when none is shown.
    CursorMeasurements *echoPoint(TwoPointCursorProperties &layer) const;
    void createReadingLabel();
    // Under the lock, inside the list's structure change.
    void createGateReadings(hmi::param::ParamList &list);
    // The file's probes are all conventional: the gate also measures from
    // the wedge. Under the lock.
    bool wedgeReadingsOn() const;
    // The wedge of the scan's receiving probe; throws HException when the
    // scan, its reference or the wedge is missing. Under the lock.
    WedgeParams *receivingWedge() const;

    QPoint m_mirrorStart;
    QPoint m_mirrorEnd;
    std::unique_ptr<GateReadingLabel> m_readingLabel;
    QList<QPointer<hmi::param::Param>> m_gateReadings;
};
