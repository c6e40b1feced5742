#include "layout/summary/scansummary.h"

#include "layout/summary/summarylines.h"

#include "config/scan/kindtaggednode.h"
#include "config/tfm/tfmconfig.h"
#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"

#include <QCoreApplication>

namespace {

// The focalisation whose scans have no focal distance.
constexpr int kFocalisationWithoutDistance = 4;

QString headerLine(const QString &text)
{
    return summaryTreeLine(true, text);
}

QString row(const QString &text)
{
    return summarySubTreeLine(false, text);
}

QString elementRow(KindTaggedNode &scan, const char *label)
{
    return row(summaryTr(label).arg(QString::number(summaryInteger(&scan, "firstActiveElementTx")),
                                    QString::number(summaryInteger(&scan, "lastActiveElementTx")),
                                    QString::number(summaryInteger(&scan, "firstActiveElementRx")),
                                    QString::number(summaryInteger(&scan, "lastActiveElementRx"))));
}

QString firstElementRow(KindTaggedNode &scan)
{
    return elementRow(scan, QT_TRANSLATE_NOOP("LayoutItemSummary", "Elements %1-%2 transmit, %3-%4 receive"));
}

QString secondElementRow(KindTaggedNode &scan)
{
    return elementRow(scan, QT_TRANSLATE_NOOP("LayoutItemSummary", "Transmit %1 to %2, receive %3 to %4"));
}

QString closingRow(KindTaggedNode &scan)
{
    return row(
        summaryTr("Velocity %1, range %2, gain %3")
            .arg(summaryValue(&scan, "soundVelocity"), summaryValue(&scan, "rangePath"), summaryValue(&scan, "gain")));
}

QString kindZeroPair(KindTaggedNode &scan)
{
    return row(
        summaryTr("Angles %1 to %2").arg(summaryValue(&scan, "startAngle"), summaryValue(&scan, "stopAngleUser")));
}

QString kindOneRow(KindTaggedNode &scan)
{
    return row(summaryTr("Value %1, %2 focal laws")
                   .arg(summaryValue(&scan, "secondaryValue"), QString::number(summaryInteger(&scan, "beamQty"))));
}

QString userTypeOf(KindTaggedNode &scan)
{
    return summaryValue(&scan, "userType");
}

QString generalHeader(int index, const QString &second, const QString &userType)
{
    return headerLine(summaryTr("Scan %1: %2, %3").arg(QString::number(index), second, userType));
}

QString shortHeader(KindTaggedNode &scan, int index)
{
    return headerLine(summaryTr("Scan %1: %2").arg(QString::number(index), userTypeOf(scan)));
}

// A scan whose focal laws come from an imported sequence: its beams are
// the sequence's, so only what it is and where it sends are told.
QString generalForm(KindTaggedNode &scan, int index)
{
    const QString phrase = QCoreApplication::translate("ImportedSequence", "imported sequence");
    QString text = generalHeader(index, phrase, userTypeOf(scan));
    if (scan.scanKind() == BeamScanKind)
        text += kindZeroPair(scan);
    else if (scan.scanKind() == SecondaryTfmScanKind)
        text += kindOneRow(scan);
    return text + firstElementRow(scan) + closingRow(scan);
}

QString tfmRows(KindTaggedNode &scan)
{
    auto *tfm = dynamic_cast<TfmConfig *>(scan.childIfAny(QStringLiteral("tfm")));
    if (!tfm)
        return QString();
    QString text = row(summaryTr("Region %1 to %2 across, %3 to %4 deep")
                           .arg(summaryDisplayText(tfm->roiMinIndex()), summaryDisplayText(tfm->roiMaxIndex()),
                                summaryDisplayText(tfm->roiMinDepth()), summaryDisplayText(tfm->roiMaxDepth())));
    text += row(summaryTr("Resolution %1 deep, %2 across")
                    .arg(summaryDisplayText(tfm->roiDepthResolution()), summaryDisplayText(tfm->roiIndexResolution())));
    text += row(summaryTr("Propagation modes: %1").arg(tfm->activePropagationModes()->describePropagationModes()));
    return text;
}

QString memberListing(KindTaggedNode &scan)
{
    hmi::param::Param *list = scan.childIfAny(QStringLiteral("filtersSelections"));
    if (!list)
        return QString();
    const QList<hmi::param::Param *> &members = list->children();
    QString text;
    for (int i = 0; i < members.size(); ++i) {
        text += summarySubTreeLine(i + 1 == members.size(),
                                   members.at(i)->displayName() + QStringLiteral(" [")
                                       + summaryDisplayText(members.at(i)) + QStringLiteral("] "));
    }
    return text;
}

} // namespace

QString scanSummary(KindTaggedNode &scan, int index)
{
    hmi::param::ParamLocker locker;
    if (summaryInteger(&scan, "sequenceImportedFlag"))
        return generalForm(scan, index);
    return scanBlock(scan, scan.scanKind(), index);
}

QString scanBlock(KindTaggedNode &scan, int kind, int index)
{
    hmi::param::ParamLocker locker;
    QString text;
    switch (kind) {
    case BeamScanKind:
        if (summaryInteger(&scan, "focalisation") != kFocalisationWithoutDistance) {
            text += headerLine(summaryTr("Scan %1: %2 %3, focal distance %4")
                                   .arg(QString::number(index), summaryValue(&scan, "focalisation"), userTypeOf(scan),
                                        summaryValue(&scan, "focalDistance")));
            text += row(summaryTr("Angles %1 to %2, step %3")
                            .arg(summaryValue(&scan, "startAngle"), summaryValue(&scan, "stopAngleUser"),
                                 summaryValue(&scan, "angularResolution")));
        } else {
            text += generalHeader(index, summaryValue(&scan, "focalisation"), userTypeOf(scan));
            text += row(summaryTr("Offset %1, depth step %2")
                            .arg(summaryValue(&scan, "offsetLength"), summaryValue(&scan, "depthResolution")));
            text += kindZeroPair(scan);
        }
        text += firstElementRow(scan) + closingRow(scan);
        break;
    case SecondaryTfmScanKind:
        text += headerLine(summaryTr("Scan %1: %2, focal distance %3")
                               .arg(QString::number(index), userTypeOf(scan), summaryValue(&scan, "focalDistance")));
        text += kindOneRow(scan) + secondElementRow(scan) + closingRow(scan);
        break;
    case PlainScanKind:
    case TofdScanKind:
        text += shortHeader(scan, index) + closingRow(scan);
        break;
    case TfmScanKind:
    case ScanTypeOmegaKind:
        text += shortHeader(scan, index) + secondElementRow(scan) + closingRow(scan);
        break;
    case FmcScanKind:
        text += shortHeader(scan, index) + secondElementRow(scan) + tfmRows(scan);
        text += row(summaryTr("Reception aperture: %1").arg(summaryValue(&scan, "receptionAperture")));
        break;
    default:
        break;
    }
    return text + memberListing(scan);
}
