#include "support/xmlvalueserializer.h"

#include "support/boundedinflatedevice.h"
#include "support/fuzzycompare.h"

#include <QByteArray>
#include <QDataStream>
#include <QDomDocument>
#include <QDomElement>
#include <QDomText>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QtEndian>
#include <QtGlobal>

#include <cmath>

namespace {

const QString kContainerName = QStringLiteral("CurveFamily");
const QString kCurveName = QStringLiteral("Curve");
const QString kKeyAttribute = QStringLiteral("key");
const QString kPointsName = QStringLiteral("Points");
const QString kPointsAttribute = QStringLiteral("pointList");
// Lower case, as the reader compares the lower-cased key text with it.
const QString kZeroKeyword = QStringLiteral("zero_key");
constexpr QChar kPointOpener = QLatin1Char('(');
constexpr QChar kCoordinateSeparator = QLatin1Char(',');
constexpr QChar kPointCloser = QLatin1Char(')');
constexpr QChar kPointSeparator = QLatin1Char(';');

// What an unreadable number reads as: negative, so that the readers drop it.
constexpr double kFallback = -1.0;
// Keys closer to 0 are written as the zero keyword.
constexpr double kZeroEps = 1e-12;

constexpr int kLineLength = 60;
// A family larger than this when uncompressed is taken for a damaged length
// field, which would otherwise make the decompression claim its memory.
constexpr quint32 kLargestFamily = 256u * 1024u * 1024u;
// The fewest bytes of one curve in the data: key, point count, curve key.
constexpr qint64 kSmallestCurveBytes = 8 + 4 + 8;

// A locale-independent decimal number; NaN for text that is not one, "nan"
// included.
double readNumber(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : std::nan("");
}

} // namespace

XmlValueSerializer::~XmlValueSerializer() = default;

QString XmlValueSerializer::containerElementName() const
{
    return kContainerName;
}

QDomNode XmlValueSerializer::writeBinaryMapToXml(const DoubleListValueMap &map) const
{
    if (map.isEmpty())
        return QDomNode();
    QByteArray buffer;
    {
        QDataStream out(&buffer, QIODevice::WriteOnly);
        out << quint32(map.size());
        // From the largest key down: the reader inserts each curve before the
        // earlier ones of its key, which restores their order.
        for (auto it = map.constEnd(); it != map.constBegin();) {
            --it;
            out << it.key() << it.value();
        }
    }
    const QString base64 = QString::fromLatin1(qCompress(buffer).toBase64());
    QString text;
    text.reserve(base64.size() + base64.size() / kLineLength + 2);
    text += QLatin1Char('\n');
    for (int i = 0; i < base64.size(); i += kLineLength) {
        text += base64.midRef(i, kLineLength);
        text += QLatin1Char('\n');
    }
    QDomDocument scratch;
    return scratch.createTextNode(text);
}

DoubleListValueMap XmlValueSerializer::readBinaryMapFromXml(const QString &text) const
{
    // fromBase64 skips what is not in the alphabet, line ends and padding
    // included.
    const QByteArray compressed = QByteArray::fromBase64(text.toLatin1());
    // An empty family is stored as an empty text; it is no damage to warn of.
    if (compressed.size() <= 4)
        return {};
    // qCompress's form: the length of the data, then the zlib stream. The
    // data are read as they inflate, never past that length, and every
    // count in them is checked against what the length leaves.
    const quint32 claimed = qFromBigEndian<quint32>(compressed.constData());
    if (claimed == 0 || claimed > kLargestFamily)
        return {};
    BoundedInflateDevice data(compressed.mid(4), claimed);
    if (!data.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    QDataStream in(&data);
    quint32 count = 0;
    in >> count;
    if (qint64(count) * kSmallestCurveBytes > data.bytesAvailable())
        return {};
    DoubleListValueMap map;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        double key = 0.0;
        DoubleListValue curve;
        in >> key >> curve;
        if (in.status() == QDataStream::Ok)
            map.insert(key, curve);
    }
    // Never a part of a family, nor one whose stream is damaged behind it.
    if (in.status() != QDataStream::Ok || !data.finish())
        return {};
    return map;
}

QDomNode XmlValueSerializer::writeMapAsElements(const DoubleListValueMap &map) const
{
    if (map.isEmpty())
        return QDomNode();
    QDomDocument scratch;
    QDomElement container = scratch.createElement(containerElementName());
    for (const DoubleListValue &curve : map) {
        if (!curve.isEmpty())
            container.appendChild(writeCurveEntry(scratch, curve));
    }
    return container;
}

DoubleListValueMap XmlValueSerializer::readMapFromNode(const QDomNode &node) const
{
    if (node.isText() || node.isCDATASection())
        return readBinaryMapFromXml(node.nodeValue());
    if (node.isElement())
        return readMapFromElements(node);
    return {};
}

DoubleListValue XmlValueSerializer::readCurveFromLines(const QString &lines, const QString &keyText) const
{
    const double key = readKeyNumber(keyText);
    if (key < 0.0)
        return DoubleListValue();
    DoubleListValue curve(key);
    QString text = lines;
    QTextStream stream(&text, QIODevice::ReadOnly);
    stream.readLine();
    while (!stream.atEnd()) {
        const Point2D p = parsePointLine(stream.readLine());
        if (p.x() >= 0.0 && p.y() >= 0.0)
            curve.append(p);
    }
    return curve;
}

void XmlValueSerializer::clearValueElements(QDomElement element, bool keepContainer) const
{
    QDomElement container = element.firstChildElement(containerElementName());
    if (container.isNull()) {
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
            clearValueElements(child.toElement(), keepContainer);
        return;
    }
    if (keepContainer) {
        while (container.hasChildNodes())
            container.removeChild(container.firstChild());
    } else {
        element.removeChild(container);
    }
}

QByteArray XmlValueSerializer::replaceValueInDocument(const QDomNode &newContent, const QDomDocument &document) const
{
    QDomDocument copy = document.cloneNode(true).toDocument();
    QDomElement root = copy.firstChildElement();
    const QString name = containerElementName();
    if (newContent.isNull()) {
        clearValueElements(root, false);
    } else {
        if (root.firstChildElement(name).isNull())
            root.appendChild(copy.createElement(name));
        else
            clearValueElements(root, true);
        root.firstChildElement(name).appendChild(copy.importNode(newContent, true));
    }
    return copy.toByteArray(1);
}

DoubleListValueMap XmlValueSerializer::readMapFromElements(const QDomNode &node) const
{
    return readCurveEntries(node.toElement());
}

QDomElement XmlValueSerializer::writeCurveEntry(QDomDocument &document, const DoubleListValue &curve) const
{
    QDomElement element = document.createElement(kCurveName);
    QStringList points;
    points.reserve(curve.points().size());
    for (const Point2D &p : curve.points()) {
        points << kPointOpener + QString::number(p.x(), 'g', 6) + kCoordinateSeparator + QString::number(p.y(), 'g', 6)
                + kPointCloser;
    }
    QDomElement pointsElement = document.createElement(kPointsName);
    pointsElement.setAttribute(kPointsAttribute, points.join(kPointSeparator));
    element.setAttribute(kKeyAttribute,
                         fuzzyEqual(curve.key(), 0.0, kZeroEps) ? kZeroKeyword : QString::number(curve.key(), 'g', 16));
    element.appendChild(pointsElement);
    return element;
}

DoubleListValueMap XmlValueSerializer::readCurveEntries(const QDomElement &element) const
{
    DoubleListValueMap map;
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const DoubleListValue curve = readCurveEntry(child);
        if (curve.hasNonDefaultKey() || !curve.isEmpty())
            map.replace(curve.key(), curve);
    }
    return map;
}

DoubleListValue XmlValueSerializer::readCurveEntry(const QDomNode &node) const
{
    const QDomElement element = node.toElement();
    if (element.isNull() || element.tagName() != kCurveName || !element.hasAttribute(kKeyAttribute))
        return DoubleListValue();
    const double key = readKeyNumber(element.attribute(kKeyAttribute));
    if (key < 0.0)
        return DoubleListValue();
    DoubleListValue curve(key);
    curve.appendPoints(readCurvePoints(element));
    return curve;
}

QVector<Point2D> XmlValueSerializer::readCurvePoints(const QDomElement &curve) const
{
    const QDomElement pointsElement = curve.firstChildElement(kPointsName);
    if (pointsElement.isNull() || !pointsElement.hasAttribute(kPointsAttribute))
        return {};
    QVector<Point2D> points;
    const QStringList pieces = pointsElement.attribute(kPointsAttribute).split(kPointSeparator);
    for (QString piece : pieces) {
        piece.remove(kPointOpener).remove(kPointCloser);
        const QStringList coordinates = piece.split(kCoordinateSeparator);
        const double x = readNumber(coordinates.first());
        const double y = readNumber(coordinates.last());
        if (std::isnan(x) || std::isnan(y))
            return {};
        points.append(Point2D(x, y));
    }
    return points;
}

double XmlValueSerializer::readKeyNumber(const QString &text) const
{
    if (text.toLower() == kZeroKeyword)
        return 0.0;
    const double key = readNumber(text);
    // A key that is not a number would break the order of the family.
    return std::isnan(key) ? kFallback : key;
}

Point2D XmlValueSerializer::parsePointLine(const QString &line) const
{
    const QStringList columns = line.split(QLatin1Char(','));
    if (columns.size() != 2) {
        qWarning("%s", qPrintable(QStringLiteral("Curve line without two columns: %1").arg(line)));
        return Point2D(kFallback, kFallback);
    }
    const double x = readNumber(columns[0]);
    const double y = readNumber(columns[1]);
    if (std::isnan(x) || std::isnan(y))
        return Point2D(kFallback, kFallback);
    return Point2D(x, y);
}
