#pragma once

#include "views/framework/curvesteprecord.h" // embedded
#include "views/framework/hview.h"           // base class
#include "views/framework/scalerecord.h"     // embedded

#include "views/types/ascansettingsrecord.h" // embedded
#include "views/types/framerangeexport.h"    // returned by value

#include <QVector>

#include <array>

#include "param/enums/layerkind.h" // the kinds
#include "param/enums/viewtype.h"  // the type id

class QObject;

// The A-scan view (view type 1): the samples of one beam of one recorded
// frame as amplitude over metal path, the frame and beam those under point
// 0 of the view's master cursor. It keeps the envelope of the frames shown
// and a reference curve, finds the interface echo on every frame of a scan
// with interface synchronisation, tracks the lateral wave of a TOFD scan,
// and shows the scan's DAC, DGS, TCG and interface-gate layers while the
// view's options and the scan's settings allow them.
class HViewAlpha : public HView
{
    Q_OBJECT

public:
    static constexpr int typeId = AScanViewType;
    // The cursor kinds of the layers that follow the scan's settings.
    enum LayerKind : int {
        tcgLayerKind = TcgCurveLayerKind,
        dacLayerKind = DacCurveLayerKind,
        dgsLayerKind = DgsCurveLayerKind,
        interfaceGateLayerKind = 15
    };
    // The kinds of the hit list, in its order.
    static constexpr std::array<int, 3> hitKinds{{angularCursorKind, rectangleBoxCursorKind, 7}};
    // Layout modes 0 and 1 mirror the metal path as the base does: mode 1.
    static constexpr std::array<bool, 4> horizontalMirrors{{false, true, false, false}};

    // An empty data-source name makes the view create its own layer.
    HViewAlpha(const QString &fileKey, const QString &scanKey, const QString &dataSourceName = QString());
    ~HViewAlpha() override;

    bool isHorizontallyMirrored() const override;
    bool isVerticallyMirrored() const override;
    void pixelOfPoint(CursorMeasurements *point, int &x, int &y) override;
    // Sample index and level to the pixel: along x in modes 0 and 1, along
    // y in modes 2 and 3, with the mode's one mirror.
    QPoint samplePixel(int sampleIndex, int level) const;
    // The forms of the interface gate, which finds the interface: with
    // bypass set, sample indexes count from the A-scan's first sample, not
    // from the interface.
    QPoint samplePixel(int sampleIndex, int level, bool bypass) const;
    void valuePixel(CursorMeasurements *point, int &x, int &y, bool bypass);
    void rangeOfSide1(float &start, float &end, bool bypass);
    void rangeOfSide2(float &start, float &end, bool bypass);

    // The frame f = s + i × n and beam of point 0 of the master cursor (s
    // and i its scan and index steps, n the scan axis's positions); -1 for
    // no master point or a frame beyond what a store counts; under the
    // parameter lock.
    int shownFrame() const;
    int shownBeam() const;

    const AScanSettingsRecord &settingsRecord() const { return m_record; }
    int interfaceSampleIndex() const { return m_scale.levelViewScale.leadingSamples; }

    // The buffers of the curves, each sized and cleared only here, under
    // the view lock.
    void resetLevelTables();
    void resetReferenceCurve();
    void resetEnvelope();
    // The three above, run when the mapping's sample count changes.
    void resetBuffers();
    // Runs the optional hook B, then replaces the reference curve and
    // updates.
    void setReferenceCurve(const QVector<qint16> &curve) override;
    // A copy of the upper (maximum) or lower envelope; the lower one only
    // while it is kept. Nothing while the envelope is empty.
    void envelopeSamples(QVector<qint16> *samples, bool maximum);
    // The stored samples of the shown beam of the shown frame, read from
    // the file's frame store; unchanged, with one error line for a damaged
    // frame, when they cannot be read.
    void currentAScanSamples(QVector<qint16> *samples);
    // The interface search on the first block of a new frame.
    void searchInterface(const QList<SampleBlock> &blocks);
    // The scale update: the level-view scale from the geometry.
    void updateScales();
    // The data-mapping rebuild: the mapping anew, and the buffers when the
    // sample count changed.
    void rebuildDataMapping();

    // The leg of the beam through the part wall and the number of skip
    // marks, from the file's part, the beam angle of the master's point 0
    // and the view's skip count; under the parameter lock.
    void skipGeometry(double &leg, int &count) const;
    // The same from the values, the angle in radians: skips + 1 marks, none
    // when the leg is not a positive number, when the beam runs along the
    // wall (its cosine within grazingCosine of 0) or on a curved part
    // without an inner wall to come back from (a radius not above 0, a wall
    // thicker than the radius).
    static void skipGeometry(bool curved, double thickness, double radius, double angle, int skips, double &leg,
                             int &count);
    static constexpr double grazingCosine = 1e-9;
    void paintSkipLines(QPainter *painter) override;

    // The gate cursor every new A-scan gets; empty when refused.
    QString addDefaultCursor();
    // The same three records at every position.
    QList<DataDimension> dataDimensions() const override;
    // The shown frame's shown beam as CSV, through the frame-range exporter;
    // the second form with scan option 1 and the output set when not null.
    bool exportToCsv(const QString &path);
    bool exportToCsv(const QString &path, QObject *output);
    // The shown beam's raw codes written to the path, and handed to the
    // samples, which the export empties first.
    bool exportToCsv(const QString &path, QVector<qint16> *samples);

    // The base's subscription, then the options and scan settings that the
    // display-settings refresh reads, and the preferences' factor choice.
    void subscribeAScanParameters();

    // The change flags of the A-scan's own observers.
    enum : int {
        displaySettingsFlag = 3,
        amplitudeFactorFlag = 5
    };

public slots:
    // A new amplitude factor: the scales and tables anew, and a repaint.
    void refreshAmplitudeFactor();
    // Follows the options and the scan's settings: the options' enabled
    // flags, the DAC, DGS, TCG and interface-gate layers, the settings
    // record of a TOFD scan.
    void refreshAScanDisplaySettings();

protected:
    void fillFrameSelection(FrameSelection &selection) override;
    void fillFrameDecoder(FrameDecoder &decoder) override;
    void rangeOfSide1(float &start, float &end) override;
    void rangeOfSide2(float &start, float &end) override;
    void renderRequest(const RenderInput &input) override;
    void renderPass0(RenderState *state) override;
    void renderPass1(RenderState *state) override;
    void renderPass2(RenderState *state) override;
    void renderPass3(RenderState *state) override;
    // After construction: the file's mode and the subscription, the data
    // mapping with the scan axis, then the options; before every content
    // layout, the scales and tables of the new size.
    void postConstructHook() override;
    void postConstructSlot1() override;
    void postConstructSlot4() override;
    void resizeContentHook() override;
    // A new size lays the curve out again, and the frame is read again
    // under the new layout: nothing else asks for it.
    void afterResize() override;

private:
    // The envelope and the reference curve are drawn in the form of the
    // A-scan's own curve: over many more samples than pixels, one span a
    // column rather than a stroked polyline through every sample.
    CurveDrawStep storedCurveStep();
    // The export request of the shown frame's shown beam.
    FrameRangeExport shownBeamExport(int scanOption);
    // The metal path and amplitude ranges, before the layout mode places
    // them.
    void metalPathRange(float &start, float &end, bool bypass);
    void amplitudeRange(float &start, float &end) const;
    // Under the parameter lock: the kind-3 fields of the record, where the
    // scan's depth map puts the surface and the part's back wall, with the
    // indicators, or cleared for another scan.
    void refreshSettingsRecord();
    void clearTofdFields();
    // Whether each layer shall exist, from the options and the scan.
    struct WantedLayers;
    WantedLayers followOptions();
    void applyLayers(const WantedLayers &wanted);
    void deselectAllCursors();

    ScaleRecord m_scale;
    AScanSettingsRecord m_record;
    CurveStepRecord m_curves;
};
