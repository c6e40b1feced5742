/*
 * Writes curve points to XML and reads them back against a sample axis. Writing stores position
 * and value but no sample index, so reading derives the index from the axis it is given, and
 * another axis may yield other indexes. readCurvePoint() reports bad input by throwing;
 * readCurvePointList() catches this, logs it and returns an empty list.
 */
#include "config/processing/curvepointxml.h"

#include "config/processing/sampleaxis.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QDomDocument>
#include <QDomElement>

#include <cmath>

namespace curvepointxml {

// The list and point tags are compared with lower-cased names from the document, so these two
// constants must stay in lower case. The other tags are looked up exactly as spelled.
const QString kListTag = QStringLiteral("curvepoints");
const QString kPointTag = QStringLiteral("point");
const QString kIndexTag = QStringLiteral("index");
const QString kPositionTag = QStringLiteral("position");
const QString kValueTag = QStringLiteral("value");

QDomElement numberElement(QDomDocument &document, const QString &tag, double number)
{
    QDomElement element = document.createElement(tag);
    // Keeps six significant digits: 1234.5678 is written as 1234.57, so a value read back may
    // differ slightly from the one written.
    element.appendChild(document.createTextNode(QString::number(number, 'g', 6)));
    return element;
}

// A finite number, or the point fails: an infinite or undefined position
// has no sample index.
double readNumber(const QDomElement &child, const char *what)
{
    bool ok = false;
    const QString text = child.text();
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        throw HException(
            QStringLiteral("The %1 \"%2\" of a curve point is not a number.").arg(QLatin1String(what), text),
            HException::Internal);
    return number;
}

} // namespace curvepointxml

const QString &curvePointListTag()
{
    return curvepointxml::kListTag;
}

QDomElement writeCurvePoint(QDomDocument &document, const CurvePoint &point)
{
    QDomElement element = document.createElement(curvepointxml::kPointTag);
    element.appendChild(curvepointxml::numberElement(document, curvepointxml::kPositionTag, point.position));
    element.appendChild(curvepointxml::numberElement(document, curvepointxml::kValueTag, point.value));
    return element;
}

QDomElement writeCurvePointList(QDomDocument &document, const CurvePointList &points)
{
    QDomElement element = document.createElement(curvepointxml::kListTag);
    for (const CurvePoint &point : points)
        element.appendChild(writeCurvePoint(document, point));
    return element;
}

CurvePoint readCurvePoint(const SampleAxis &axis, const QDomElement &element)
{
    if (element.isNull())
        throw HException(QStringLiteral("A curve point is missing at line %1.").arg(element.lineNumber()),
                         HException::Internal);
    CurvePoint point;
    const QDomElement index = element.firstChildElement(curvepointxml::kIndexTag);
    // An index takes precedence: the position is then computed from the axis, and a position
    // element beside it is ignored. Without an index the derivation runs the other way, from
    // position to index.
    if (!index.isNull()) {
        bool ok = false;
        point.sampleIndex = index.text().toInt(&ok, 10);
        // A text such as "12.5" fails here; it is not rounded.
        if (!ok)
            throw HException(
                QStringLiteral("The sample index \"%1\" of a curve point is not an integer.").arg(index.text()),
                HException::Internal);
        point.position = axis.positionOf(point.sampleIndex);
    } else {
        const QDomElement position = element.firstChildElement(curvepointxml::kPositionTag);
        if (position.isNull())
            throw HException(QStringLiteral("A curve point has neither a sample index nor a position."),
                             HException::Internal);
        point.position = curvepointxml::readNumber(position, "position");
        point.sampleIndex = axis.indexOf(point.position);
    }
    const QDomElement value = element.firstChildElement(curvepointxml::kValueTag);
    if (value.isNull())
        throw HException(QStringLiteral("A curve point has no value."), HException::Internal);
    point.value = curvepointxml::readNumber(value, "value");
    return point;
}

// An empty result can mean an empty list, a wrong element or an unreadable point; only the log
// tells them apart. Points are returned in document order, neither sorted nor merged, so a curve
// that takes them has to see to the order itself.
CurvePointList readCurvePointList(const SampleAxis &axis, const QDomElement &element)
{
    if (element.isNull() || element.tagName().toLower() != curvepointxml::kListTag) {
        logError(QStringLiteral("A list of curve points is expected at line %1.").arg(element.lineNumber()));
        return CurvePointList();
    }
    CurvePointList points;
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QDomElement pointElement = child.toElement();
        // Comments and text between the points turn into null elements with an empty tag name and
        // are skipped here, as are elements with other tags.
        if (pointElement.tagName().toLower() != curvepointxml::kPointTag)
            continue;
        try {
            points.append(readCurvePoint(axis, pointElement));
        } catch (const HException &error) {
            logError(QStringLiteral("The curve point at line %1 cannot be read; the curve is dropped.")
                         .arg(pointElement.lineNumber()));
            logError(error.message());
            // Points already read are discarded too, since a curve with a gap would be
            // interpolated across it and give wrong values unnoticed.
            return CurvePointList();
        }
    }
    return points;
}
