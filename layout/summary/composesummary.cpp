/*
 * Builds the summary text of a file by appending HTML lines section by section. composeSummary
 * takes the parameter lock, stops early at an invalid product identification, and otherwise puts
 * problems and remarks ahead of the descriptive sections. Probes and scans are numbered by their
 * position in the configuration's lists, counted from 1, and the same numbers appear in problems,
 * remarks and sections. The section functions that take the lock again do so on a thread that
 * already holds it when called from here.
 */
#include "layout/summary/composesummary.h"

#include "layout/summary/probesummary.h"
#include "layout/summary/scansummary.h"
#include "layout/summary/summarylines.h"
#include "layout/summary/summaryproblemcache.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"
#include "config/inspection/inspectionconfig.h"
#include "config/part/partconfig.h"
#include "config/probe/probelist.h"
#include "config/productidleaf.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "document/checks/configcheck.h"
#include "document/checks/fileextrasection.h"
#include "document/filenode.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/values/datetimeleaf.h"

#include <QFileInfo>

namespace {

// Validators write their reasons only into a message that is not null.
QString emptyMessage()
{
    return QString(QLatin1String(""));
}

// A missing section counts as having no problem. Otherwise the validator's reason follows the
// title, as in the title "Probe 2", the separator and the message.
QString problemOf(hmi::param::Param *section, const QString &title)
{
    QString message = emptyMessage();
    if (!section || section->isValid(&message))
        return QString();
    return summaryProblemLine(title + summarySeparator() + message);
}

// Checks only the list's count; problems() validates the children one by one.
QString listProblemOf(hmi::param::ParamList *list, const QString &title)
{
    QString message = emptyMessage();
    if (!list || list->checkCount(false, &message))
        return QString();
    return summaryProblemLine(title + summarySeparator() + message);
}

QString inspectionHeading()
{
    return summaryTr("Inspection");
}

QString encoderHeading()
{
    return summaryTr("Encoders");
}

QString scanHeading()
{
    return summaryTr("Scans");
}

QString probeTitle(int index)
{
    return summaryTr("Probe %1").arg(index);
}

QString scanTitle(int index)
{
    return summaryTr("Scan %1").arg(index);
}

// The second word of the parameter's translated label; empty when it has
// none.
QString secondLabelWord(hmi::param::Param *member)
{
    // A label such as "Longitudinal velocity" gives "velocity". The split keeps empty parts, so
    // two spaces in a row would give an empty second word.
    const QStringList words = member ? member->displayName().split(QLatin1Char(' ')) : QStringList();
    return words.size() > 1 ? words.at(1) : QString();
}

QString problems(ConfigRoot &config)
{
    QString text;
    text += problemOf(config.inspection(), inspectionHeading());
    text += problemOf(config.part()->firstWeld(), summaryTr("Weld"));
    text += problemOf(config.encoders(), encoderHeading());
    text += listProblemOf(config.probes(), summaryTr("Probe"));
    text += listProblemOf(config.scans(), scanHeading());
    const QList<hmi::param::Param *> &probes = config.probes()->children();
    // Index 0 is titled "Probe 1"; the scans below are counted in the same way.
    for (int i = 0; i < probes.size(); ++i)
        text += problemOf(probes.at(i), probeTitle(i + 1));
    const QList<hmi::param::Param *> &scans = config.scans()->children();
    for (int i = 0; i < scans.size(); ++i)
        text += problemOf(scans.at(i), scanTitle(i + 1));
    return text;
}

// Asks the checks once for the file as a whole, then once per probe and once per scan. The object
// name selects the messages, while the reader sees the position number instead.
QString remarks(FileNode *file, ConfigRoot &config)
{
    QStringList texts = collectRemarks(file, true, QString(), QString());
    const QList<hmi::param::Param *> &probes = config.probes()->children();
    for (int i = 0; i < probes.size(); ++i) {
        for (const QString &remark : collectRemarks(file, false, probes.at(i)->objectName(), QString()))
            texts << probeTitle(i + 1) + summarySeparator() + remark;
    }
    const QList<hmi::param::Param *> &scans = config.scans()->children();
    for (int i = 0; i < scans.size(); ++i) {
        for (const QString &remark : collectRemarks(file, false, QString(), scans.at(i)->objectName()))
            texts << scanTitle(i + 1) + summarySeparator() + remark;
    }
    QString text;
    for (const QString &remark : texts)
        text += summaryRemarkLine(remark);
    return text;
}

QString fileSection(FileNode &file)
{
    const QString name = QFileInfo(file.filePath()).fileName();
    // A file without a name needs markup for the italics, so it takes the HTML variant, and the
    // translated word is escaped here before it goes in.
    const QString line = name.isEmpty()
        ? summaryTreeLineHtml(true, QStringLiteral("<i>%1</i>").arg(summaryTr("unnamed").toHtmlEscaped()))
        : summaryTreeLine(true, name);
    return summaryHeading(summaryTr("File")) + line;
}

} // namespace

QString composeSummary(FileNode *file, SummaryProblemCache *cache)
{
    if (!file)
        return QString();
    // Must be read before the locker below is made: after that this thread holds the lock in any
    // case, and the cache could no longer be told whether the transaction is this call's own.
    const bool ownTransaction = !hmi::param::ParamSys::isLockedByCurrentThread();
    hmi::param::ParamLocker locker;
    ConfigRoot *config = file->configRoot();
    if (!config)
        return QString();
    QString message = emptyMessage();
    // With an invalid product identification no other part of the configuration is examined.
    if (!config->productId()->isValid(&message))
        return summaryProblemLine(message);
    const bool hasData = file->hasAcquisitionData();
    // The cache gets the composition as a callable, so it can leave it out when it still has the
    // lines; without a cache the problems are worked out each time.
    QString text =
        cache ? cache->problemLines(config, ownTransaction, [config] { return problems(*config); }) : problems(*config);
    text += remarks(file, *config);
    text += fileSection(*file);
    text += summaryHeading(inspectionHeading())
        + inspectionSummary(*config->inspection(), hasData, summaryDisplayText(file->recordingDateLeaf()));
    text += summaryHeading(summaryTr("Part")) + partSummary(*config->part());
    // The heading belongs to the condition too: without encoding the section is left out entirely.
    if (config->encoders()->isEncoded()) {
        text += summaryHeading(encoderHeading())
            + encodersSummary(*config->encoders(), config->acquisitionDataFlag()->variantValue().toBool(),
                              summaryValue(config->inspection(), "encodedFileSize"));
    }
    text += summaryHeading(summaryTr("Probes"));
    const QList<hmi::param::Param *> &probes = config->probes()->children();
    for (int i = 0; i < probes.size(); ++i) {
        // A child of another class is passed over but still uses up its number: if the second of
        // three is skipped, the others stay 1 and 3 and match the problem and remark titles.
        if (auto *probe = dynamic_cast<ProbeConfig *>(probes.at(i)))
            text += probeSummary(*probe, i + 1);
    }
    text += summaryHeading(scanHeading());
    const QList<hmi::param::Param *> &scans = config->scans()->children();
    for (int i = 0; i < scans.size(); ++i) {
        if (auto *scan = dynamic_cast<KindTaggedNode *>(scans.at(i)))
            text += scanSummary(*scan, i + 1);
    }
    return text;
}

QStringList collectRemarks(FileNode *file, bool general, const QString &probeName, const QString &scanName)
{
    QStringList texts;
    if (!file || !file->extraSection())
        return texts;
    hmi::param::ParamLocker locker;
    for (ConfigCheck *check : file->extraSection()->entriesNotSet()) {
        // The order of the tests is the priority: general beats a probe name, which beats a scan
        // name. With general unset and both names empty nothing is collected.
        if (general)
            texts << check->generalMessages();
        else if (!probeName.isEmpty())
            texts << check->probeMessages(probeName);
        else if (!scanName.isEmpty())
            texts << check->scanMessages(scanName);
    }
    return texts;
}

QString inspectionSummary(InspectionConfig &inspection, bool hasData, const QString &date)
{
    // The first argument marks the closing row of a group. The operator closes it only when no
    // recording date follows.
    QString text = summaryTreeLine(!hasData, summaryTr("Operator: %1").arg(summaryValue(&inspection, "operatorName")));
    if (hasData)
        text += summaryTreeLine(true, summaryTr("Recorded on %1").arg(date));
    return text;
}

QString partSummary(PartConfig &part)
{
    hmi::param::ParamLocker locker;
    hmi::param::Param *longWave = part.childIfAny(QStringLiteral("longWaveVelocity"));
    hmi::param::Param *shearWave = part.childIfAny(QStringLiteral("shearWaveVelocity"));
    // Either velocity member may be absent, in which case its label word is empty. The four texts
    // go into one arg() call, which fills all places at once, so a percent sign in a value is not
    // taken for a place marker.
    QString text = summaryTreeLine(true,
                                   summaryTr("Longitudinal %1 %2, shear %3 %4")
                                       .arg(secondLabelWord(longWave), summaryValue(&part, "longWaveVelocity"),
                                            secondLabelWord(shearWave), summaryValue(&part, "shearWaveVelocity")));
    text += summaryTreeLine(true, summaryTr("Thickness: %1").arg(summaryValue(&part, "thickness")));
    return text;
}

QString encodersSummary(EncodersConfig &encoders, bool hasData, const QString &fileSize)
{
    hmi::param::ParamLocker locker;
    // Only the verdict matters here, so no message is asked for. An invalid set-up gives empty
    // text, and its reason is left to the problem lines.
    if (!encoders.setup()->isValid(nullptr))
        return QString();
    const QString setup = QString::number(encoders.setupValue());
    // The expected size is of use only before data exists; afterwards the set-up stands alone.
    if (!hasData)
        return summaryTreeLine(true, summaryTr("Set-up %1, expected file size %2").arg(setup, fileSize));
    return summaryTreeLine(true, summaryTr("Set-up %1").arg(setup));
}
