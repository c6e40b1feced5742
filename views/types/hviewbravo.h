#pragma once

#include "views/framework/renderstagekind.h"
#include "views/types/beamsection.h"      // embedded
#include "views/types/hviewfamilydelta.h" // base class
#include "views/types/viewdataexport.h"   // the export role, returned by value

#include <QStringList>
#include <QVector>

#include <array>

#include "param/enums/viewtype.h" // the type id

namespace hmi {
namespace param {
class Param;
} // namespace param
} // namespace hmi

class DataViewParams;
class KindTaggedNode;

// The beam cross-section view (view-type id 3): one recorded frame, the one
// under point 0 of the view's data source, as its beams side by side (one
// column a beam in layout modes 0 and 1) against their samples. It draws the
// frame's image while showBScan is on, and over it up to four profile lines
// across the beams in the colours of the line options: the current frame's
// peak of each beam, and the lowest, highest and mean peak of each beam over
// the frames drawn since the last layout; with the depth flag the lines show
// where those peaks lie instead. A reference cursor makes the sample range
// relative to it. The image data export to CSV through the exporter
// that the exporters' layer registers. GUI thread only, but for the render
// steps.
class HViewBravo : public HViewFamilyDelta
{
    Q_OBJECT

public:
    static constexpr int typeId = BeamSectionViewType;
    // The frames a cross-section shows.
    static constexpr qint64 framesPerSection = 1;
    // The level that spans the profile lines across the picture.
    static constexpr double profileFullScale = 32768.0;
    // The line colour of the line-off text, and of a name outside the list.
    static constexpr qint32 lineOff = -1;
    static constexpr qint32 unknownColour = 0x000000;
    // The change flag that the scan's beam geometry raises.
    static constexpr int beamGeometryFlag = 3;
    // The line-off text of the line options.
    static const char *const lineOffText;

    // An empty data-source name makes the view create its own layer.
    HViewBravo(const QString &fileKey, const QString &scanKey, const QString &dataSourceName = QString());
    ~HViewBravo() override;

    static const StageList &stages();

    // The count keys from stride × position + first on, kept only within the
    // frames 0 to frames − 1 of the file; reckoned in 64 bits, so that large
    // strides and positions neither overflow nor wrap into the file.
    static QVector<quint32> frameKeys(qint64 position, qint64 stride, qint64 first, qint64 count, qint64 frames);
    // The colour names of the line options in their order: the line-off text
    // first, the colours of the theme's background and foreground last.
    static const QStringList &lineColourNames();
    // The 24-bit colour of a line option's text: lineOff for the line-off
    // text, unknownColour for a name outside the list. The theme colours
    // read the preferences under the parameter lock.
    static qint32 lineColour(const QString &name);
    // The cursor part of a beam cross-section's decoder settings: the
    // reference cursor's gate chain into the first chain, the master's into
    // the second, each as projectPointOnScan gives it (one disabled snapshot
    // for a link that designates no layer), the observer watching the other
    // layers of both chains; and the depth flag, set while depthAmplitude is
    // 1. The caller holds the parameter lock.
    static void fillCursorPart(FrameDecoder &decoder, DataViewParams &params, KindTaggedNode &scan,
                               hmi::param::Param *observer);

    bool showsBScan() const { return m_section.showsBScan(); }
    bool hasReferenceCursor() const { return m_section.hasReferenceCursor(); }
    // The current, minimum, maximum and average line colours in use.
    std::array<qint32, 4> lineColours() const;

    // Beams across and samples down in layout modes 0 and 1, the other way
    // round in modes 2 and 3: the beams by their positions along the probe,
    // or by number while the scan's beams carry no positions; the metal path
    // as depth.
    Axis axisOfSide1() override;
    Axis axisOfSide2() override;
    // The beam range and the sample range by the layout mode, the samples
    // from 0 to their extent while the view has a reference cursor; other
    // modes write nothing.
    void rangeOfSide1(float &start, float &end) override;
    void rangeOfSide2(float &start, float &end) override;
    // A point at its beam across and its sample down, mirrored as the
    // picture is.
    void pixelOfPoint(CursorMeasurements *point, int &x, int &y) override;
    // A point placed by the beam and the sample under the pixel.
    bool placePointAtPixel(CursorMeasurements &point, int x, int y) override;
    // The focal law (3) and the second x (7), with the file key and the data
    // source's name.
    QList<DataDimension> dataDimensions() const override;

    // The beams of the frame last drawn, by their samples, through the
    // image-data exporter; false, with one error line and no file, without
    // one.
    bool exportToCsv(const QString &path);
    // The exporter role that exportToCsv asks for.
    static ViewDataExport::Role csvExportRole() { return ViewDataExport::ImageData; }
    // Under the view lock: the data mapping set up anew from the scan, the
    // shown frames and the pixel table.
    void rebuildDataMapping();

public slots:
    // Follows the data source and the reference cursor: watches their
    // positions and links anew, asks for an update from the event loop, and
    // sets the data mapping up again when the reference came or went.
    void slotSourcesChanged();
    // Follows showBScan and the line colours: the render list anew and the
    // held frame drawn again, without reading it.
    void slotShowBScanChanged();
    // The scan's beams moved: the beam positions and the mapping anew.
    void beamGeometryChanged();

protected:
    void fillFrameSelection(FrameSelection &selection) override;
    void fillFrameDecoder(FrameDecoder &decoder) override;
    // The image below, drawn while showBScan is on.
    void renderPass0(RenderState *state) override;
    // The profile lines above.
    void renderPass1(RenderState *state) override;
    // The options' defaults, then the base's subscription with the scan's
    // beam geometry.
    void postConstructHook() override;
    void postConstructSlot1() override;
    // The pixel table of the new size: a column a beam, a row a sample.
    void resizeContentHook() override;
    void updateView() override;

private:
    // The picture's layout: the scale record and the pixel table of a column
    // (row) a beam and a row (column) a sample, for the mapping's counts.
    void layoutPicture();
    // The reset before a frame of another settings generation, under the
    // view lock: the scan's options read anew and a rendering of the view's
    // settings asked.
    void resetUnderViewLock(int frameGeneration);
    // The sample range, relative to the reference cursor while there is one.
    void sampleRange(float &start, float &end) const;
    BeamSection m_section;
};
