/*
 * Keeps the calibration peaks of a scan, checks their number against the scan's beams and moves
 * them to and from XML. Writing tags the element with the scan kind; reading takes the peaks only
 * if that kind matches and every one of them can be read. The list is both a source and a watcher
 * of the part-dependent setting, so a change made here can come back as a notification. The flag
 * m_storing is up during such a change, and watchedParamChanged() ignores what arrives meanwhile.
 */
#include "config/extendedscan/calibrationpeaklist.h"

#include "config/extendedscan/extendedscancontext.h"
#include "config/part/partdependentparam.h"

#include "param/core/xmlsnapshot.h"
#include "param/enums/enumtypes.h"
#include "param/enums/enumvaluename.h"
#include "param/values/prevalidation.h"

#include "support/logging.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QTextStream>

namespace {

// These names are the stored format, shared by writeXml() and readXml(). After a rename, peaks in
// existing files would no longer be found or would not match the scan kind.
const QLatin1String kPeakListKind("scanKind");
const QLatin1String kPeakListPeak("peak");
const QLatin1String kPeakListValue("value");
const QLatin1String kPeakListAmplitude("amplitude");
const QLatin1String kPeakListSampleIndex("sampleIndex");
const QLatin1String kPeakListFirstPoint("firstPoint");
const QLatin1String kPeakListSecondPoint("secondPoint");

QString peakListKindName(const ExtendedScanContext *scan)
{
    return hmi::param::enumValueName<SevenWayChoiceC>(scan->computedScanKind());
}

void peakListAppendText(QDomDocument &document, QDomElement &parent, const QString &tag, const QString &text)
{
    QDomElement child = document.createElement(tag);
    child.appendChild(document.createTextNode(text));
    parent.appendChild(child);
}

QString peakListPointText(const std::array<double, 3> &point)
{
    // The default format of arg() keeps six significant digits, so 12.3456789 is stored as
    // 12.3457.
    return QStringLiteral("%1 %2 %3").arg(point[0]).arg(point[1]).arg(point[2]);
}

bool peakListReadPoint(const QDomElement &element, std::array<double, 3> *point)
{
    if (element.isNull())
        return false;
    QString text = element.text();
    QTextStream stream(&text, QIODevice::ReadOnly);
    stream >> (*point)[0] >> (*point)[1] >> (*point)[2];
    // The stream leaves the Ok state when a number is missing or malformed. The point may be
    // partly filled by then, so the caller gives up the whole peak.
    return stream.status() == QTextStream::Ok;
}

// One stored peak; false when a field is missing or does not read.
bool peakListReadPeak(const QDomElement &element, CalibrationPeak *peak)
{
    bool valueRead = false;
    bool amplitudeRead = false;
    bool indexRead = false;
    const QDomElement value = element.firstChildElement(kPeakListValue);
    const QDomElement amplitude = element.firstChildElement(kPeakListAmplitude);
    const QDomElement index = element.firstChildElement(kPeakListSampleIndex);
    if (value.isNull() || amplitude.isNull() || index.isNull())
        return false;
    peak->value = value.text().toDouble(&valueRead);
    // toShort() fails outside the 16-bit range, so a stored amplitude of 40000 makes the peak
    // unreadable instead of wrapping to a negative one.
    peak->amplitude = amplitude.text().toShort(&amplitudeRead, 10);
    peak->sampleIndex = index.text().toInt(&indexRead, 10);
    return valueRead && amplitudeRead && indexRead
        && peakListReadPoint(element.firstChildElement(kPeakListFirstPoint), &peak->firstPoint)
        && peakListReadPoint(element.firstChildElement(kPeakListSecondPoint), &peak->secondPoint);
}

} // namespace

CalibrationPeakList::CalibrationPeakList(hmi::param::Param *parent, const QString &name,
                                         const ExtendedScanContext *scan, PartDependentParam *partWatch)
    : SharedListParam(parent, name)
    , m_scan(scan)
    , m_partWatch(partWatch)
{
    hmi::param::ParamLocker locker;
    // The link runs both ways: watching lets the list hear the setting, and addSource() lets the
    // setting hear the list.
    watch(partWatch);
    partWatch->addSource(this);
}

CalibrationPeakList::~CalibrationPeakList()
{
    hmi::param::ParamLocker locker;
    // The QPointer is null once the setting has been deleted, and there is nothing left to sign
    // off from.
    if (m_partWatch)
        m_partWatch->removeSource(this);
}

int CalibrationPeakList::preValidate(QString *message)
{
    hmi::param::ParamLocker locker;
    const int peaks = value().size();
    const int beams = m_scan->calibratedBeamCount();
    // For a scan of 32 beams, 0 or 32 peaks pass here and 31 are refused.
    if (peaks == 0 || peaks == beams)
        return hmi::param::PreValidation::CheckDetails;
    if (message)
        message->append(
            QCoreApplication::translate("CalibrationPeakList", "%1 holds %2 peaks for the %3 beams of its scan.")
                .arg(path())
                .arg(peaks)
                .arg(beams));
    return hmi::param::PreValidation::Invalid;
}

void CalibrationPeakList::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    // Only a change of the setting to 0 that comes from outside empties the list. Changes during
    // the list's own store and those of other sources are passed over.
    if (m_storing || source != m_partWatch || int(m_partWatch->value()) != 0 || value().isEmpty())
        return;
    reset();
}

void CalibrationPeakList::reset()
{
    setValue(List());
}

bool CalibrationPeakList::setValue(const List &peaks)
{
    hmi::param::ParamLocker locker;
    // The earlier state is restored instead of false, so a store made inside another one does not
    // lower the flag too soon.
    const bool wasStoring = m_storing;
    m_storing = true;
    const bool stored = SharedListParam::setValue(peaks);
    m_storing = wasStoring;
    return stored;
}

QDomElement CalibrationPeakList::writeXml(hmi::param::XmlSnapshot &snapshot)
{
    hmi::param::ParamLocker locker;
    QDomElement element = writeXmlElement(snapshot);
    element.setAttribute(kPeakListKind, peakListKindName(m_scan));
    for (const CalibrationPeak &peak : value()) {
        QDomElement stored = snapshot.createElement(kPeakListPeak);
        peakListAppendText(snapshot, stored, kPeakListValue, QString::number(peak.value, 'g', 6));
        peakListAppendText(snapshot, stored, kPeakListAmplitude, QString::number(peak.amplitude));
        peakListAppendText(snapshot, stored, kPeakListSampleIndex, QString::number(peak.sampleIndex));
        peakListAppendText(snapshot, stored, kPeakListFirstPoint, peakListPointText(peak.firstPoint));
        peakListAppendText(snapshot, stored, kPeakListSecondPoint, peakListPointText(peak.secondPoint));
        element.appendChild(stored);
    }
    return element;
}

void CalibrationPeakList::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    // Old peaks go first, so that every early return below leaves an empty list and not the peaks
    // of an earlier state.
    if (!value().isEmpty())
        reset();
    if (element.isNull()) {
        logError(QStringLiteral("%1: no stored peaks to read (line %2).").arg(path()).arg(element.lineNumber()));
        return;
    }
    // Peaks of another scan kind are dropped without an error, and the part setting keeps its
    // value.
    if (element.attribute(kPeakListKind) != peakListKindName(m_scan))
        return;
    // The peaks gather in a local list, so a damaged tenth peak also discards the nine read before
    // it.
    List peaks;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        CalibrationPeak peak;
        if (child.tagName() != kPeakListPeak || !peakListReadPeak(child, &peak)) {
            logError(QStringLiteral("%1: the stored peak at line %2 cannot be read; no peak is kept.")
                         .arg(path())
                         .arg(child.lineNumber()));
            return;
        }
        peaks.append(peak);
    }
    if (!peaks.isEmpty())
        setValue(peaks);
    // The setting is brought to 0 after the peaks are in place. Without the flag the list would
    // take this as a request to empty itself and lose what it has just read.
    if (m_partWatch && int(m_partWatch->value()) != 0) {
        m_storing = true;
        m_partWatch->setValue(FourWayChoiceE(0));
        m_storing = false;
    }
}
