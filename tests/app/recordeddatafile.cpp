/*
 * Sets up a complete data file in code, from the probe to the recorded frames, and stores it with
 * its layout sheets. write appends a new file node, fills in probe, wedge, laws and scan, then
 * passes the node to storeAndClose together with frameBytes, which makes the samples of a given
 * frame. lawFile and companionFile supply the custom laws as two texts that describe the same
 * beams line by line. sheetOf prepares the sheets and so is called before write. Configuration and
 * samples agree because both use the same beam, sample and element counts.
 */
#include "recordeddatafile.h"

#include "datafilewriting.h"

#include "compute/laws/lawfilepair.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/frames/grouprecordwriter.h"
#include "document/store/framestore.h"

#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/encoders/encodersleaves.h"
#include "config/inspection/focallawfilenameparam.h"
#include "config/inspection/focallawsourceparam.h"
#include "config/inspection/inspectionconfig.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/wedge/wedgeparams.h"

#include "layout/records/hlayoutdoc.h"
#include "layout/viewframe/hviewframe.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/values/blobnode.h"
#include "tests/common/probewedge.h"

#include <QDomDocument>

#include <utility>
#include <vector>

namespace recordeddatafile {

using datafilewriting::setMember;

namespace {

// The laws' points: centred under the probe, kLawPitch apart along x and
// kLawDepth below the wedge, in millimetres, steep enough for every ray to
// refract into the part.
constexpr double kLawPitch = 0.5;
constexpr double kLawDepth = 40.0;
// Given to both the height and the back height of the wedge, so that its two ends are level.
constexpr double kWedgeHeight = 20.0;

// The signature opens the bytes, two filler header lines follow, and then the data, with a newline
// after each line, the last one included.
QByteArray civaFile(const QByteArray &signature, const QStringList &lines)
{
    QByteArray bytes = signature + "\nsecond header line\nthird header line\n";
    for (const QString &line : lines)
        bytes += line.toLatin1() + '\n';
    return bytes;
}

// The view options that spread the palette from 0 to 100 % of the amplitude,
// with the first frame when it is not 0.
QDomDocument fullScaleOptions(unsigned frameStart)
{
    QDomDocument options(LayoutDocItem::contentTypeName());
    QDomElement root = options.createElement(LayoutDocItem::contentTypeName());
    options.appendChild(root);
    QList<std::pair<const char *, QString>> values = {{dataviewoptionkeys::lowThresholdBase, QStringLiteral("0")},
                                                      {dataviewoptionkeys::highThresholdBase, QStringLiteral("100")}};
    // Frame 0 is left out rather than written as 0, so such a pane stores the two thresholds
    // alone.
    if (frameStart != 0)
        values.append({dataviewoptionkeys::frameStart, QString::number(frameStart)});
    for (const auto &value : values) {
        QDomElement option = options.createElement(QLatin1String(value.first));
        option.setAttribute(QStringLiteral("value"), value.second);
        root.appendChild(option);
    }
    return options;
}

} // namespace

QByteArray lawFile()
{
    // Sequence 0: law b fires and receives on element b + 1 (elements count
    // from 1), without delay.
    QStringList lines;
    // Law 0 gives 0;0;0;0;1;0;1;0;1 and law 15 gives 0;0;15;0;16;0;1;0;1, so the last law uses the
    // last of the probe's elements.
    for (int b = 0; b < kBeams; ++b)
        lines << QStringLiteral("0;0;%1;0;%2;0;1;0;1").arg(b).arg(b + 1);
    return civaFile(LawFilePair::lawSignature(), lines);
}

// One point for each law, numbered as in lawFile. Dividing by 2.0 keeps the half: x runs from (0 -
// 7.5) * 0.5 = -3.75 to (15 - 7.5) * 0.5 = 3.75, symmetric about 0. An integer division would move
// the whole row by 0.25.
QByteArray companionFile()
{
    QStringList lines;
    for (int b = 0; b < kBeams; ++b)
        lines << QStringLiteral("0;0;%1;P;%2;0;%3").arg(b).arg((b - (kBeams - 1) / 2.0) * kLawPitch).arg(kLawDepth);
    return civaFile(LawFilePair::companionSignature(), lines);
}

// The two callbacks give each beam's peak place and level. For beam 3 in frame 6 that is sample 30
// + 9 % 8 = 31 at level 9000 + 1200 * 0 + 300 * 3 = 9900.
QByteArray frameBytes(int frame)
{
    return datafilewriting::peakFrameBytes(
        frame, kBeams, kSamples, [frame](int beam) { return peakSample(beam, frame); },
        [frame](int beam) { return peakLevel(beam, frame); }, kLowLevel);
}

// The scan axis is made for kFrames whatever count is stored, so a smaller count leaves a
// recording that covers only part of its axis.
void write(const QString &path, const LayoutContext &sheets, int frames)
{
    // Held until the function returns, over the edits and the storing alike.
    hmi::param::ParamLocker locker;
    FileNode *written = datafilewriting::appendFileWithScanAxis(kFrames, kScanStep);
    ConfigRoot *config = written->configRoot();

    hmi::param::Param *probe = config->probes()->childAt(0);
    setMember(probe, "nbElementsDim1", unsigned(kElements));
    setMember(probe, "nbElementsDim2", 1u);
    // Laws are placed on the probe through its wedge; a flat one, so that
    // the laws' points lie straight under the elements.
    hmi::param::Param *wedge = setProbeWedgeClass(static_cast<ProbeConfig *>(probe), WedgeParams::typeName());
    setMember(wedge, "customizeWedge", true);
    setMember(wedge, "cutAngle", 0.0);
    setMember(wedge, "height", kWedgeHeight);
    setMember(wedge, "backHeight", kWedgeHeight);
    InspectionConfig *inspection = config->inspection();
    inspection->focalLawsSource()->setValueFromVariant(FocalLawSourceParam::kCustomLaws);
    // Just a name: the laws' bytes are set by the next two calls, and no file of this name is read
    // here.
    inspection->customFocalLawsFilename()->setValueFromVariant(QStringLiteral("road.law"));
    inspection->customFocalLawsData()->setData(lawFile());
    inspection->customFocalLawsDataSecond()->setData(companionFile());

    auto *element = static_cast<KindTaggedNode *>(config->scans()->childAt(0));
    ScanConfig *scan = element->scanParameters();
    // Must equal the sample count that frameBytes uses for its records.
    setMember(scan->element(), "manualSampleCount", kSamples);
    // The sequence that the lines of lawFile and companionFile belong to.
    setMember(scan->element(), "sequenceNumber", 0);
    scan->sequenceImportedFlag()->setValue(true);
    setMember(scan->element(), "gain", 0.0);

    datafilewriting::storeAndClose(written, path, sheets.toXmlText(), frames, &frameBytes);
}

LayoutContext sheetOf(const QString &name, const QList<Pane> &panes)
{
    HLayoutDoc sheet;
    sheet.name = name;
    sheet.splitDescription.orientation = LayoutDocSplit::SideBySide;
    for (const Pane &pane : panes) {
        LayoutDocSplit leaf;
        sheet.splitDescription.children.emplace_back(leaf, 100);
        LayoutDocItem item;
        // The leaf's id ties the item to its place in the split, so the leaf has to exist before
        // the item is filled.
        item.nodeId = leaf.id;
        item.itemType = HViewFrame::typeName();
        item.subtype = pane.viewType;
        item.scanId = 0;
        if (pane.cursorId != -1) {
            LayoutDocLayer cursor;
            cursor.kind = pane.cursorKind;
            cursor.id = pane.cursorId;
            item.cursors.push_back(cursor);
        }
        // A pane that stores no options has its frameStart ignored.
        if (pane.storesOptions)
            item.content = fullScaleOptions(pane.frameStart);
        if (pane.sourceId != -1) {
            item.noSource = false;
            item.sourceCursorId = pane.sourceId;
        }
        sheet.items.push_back(item);
    }
    LayoutContext context;
    // The sheets are a list of lists: the inner list must be there before front() can take the
    // sheet.
    context.sheets.emplace_back();
    context.sheets.front().push_back(sheet);
    return context;
}

} // namespace recordeddatafile
