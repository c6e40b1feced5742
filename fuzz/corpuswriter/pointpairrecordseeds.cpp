/*
 * Builds point-pair records as XML and writes them as seeds: one record under three separators, a
 * list of 65, and that list again with a deep and a wide shape inside it. recordElement assembles
 * a record from textElement children, and pointText spells out the coordinates of its points. The
 * document that will hold the elements is passed down to the helpers, because it has to create
 * them.
 */
#include "corpusseeds.h"

#include "seedwriting.h"

#include "config/extendedscan/pointpairrecord.h"

#include <QDomDocument>
#include <QLocale>

namespace corpuswriter {

namespace {

QString pointText(const PointPairRecord::Point &point, const QString &separator)
{
    QStringList coordinates;
    // Seventeen significant digits bring a double back unchanged when it is parsed, and the C
    // locale keeps the decimal sign a point whatever the system settings. With "; " as separator,
    // the point 1.0, -2.5, 300.0 becomes "1; -2.5; 300".
    for (double coordinate : point)
        coordinates << QLocale::c().toString(coordinate, 'g', 17);
    return coordinates.join(separator);
}

QDomElement textElement(QDomDocument &document, const QString &tag, const QString &text)
{
    QDomElement element = document.createElement(tag);
    element.appendChild(document.createTextNode(text));
    return element;
}

// The record as an element of the names it reads, its points written with
// the separator.
QDomElement recordElement(QDomDocument &document, const PointPairRecord &record, const QString &separator)
{
    QDomElement element = document.createElement(QStringLiteral("pointPair"));
    element.appendChild(
        textElement(document, PointPairRecord::valueTag(), QLocale::c().toString(record.value, 'g', 17)));
    element.appendChild(textElement(document, PointPairRecord::indexTag(), QString::number(record.index)));
    element.appendChild(textElement(document, PointPairRecord::countTag(), QString::number(record.count)));
    element.appendChild(
        textElement(document, PointPairRecord::firstPointTag(), pointText(record.firstPoint, separator)));
    element.appendChild(
        textElement(document, PointPairRecord::secondPointTag(), pointText(record.secondPoint, separator)));
    return element;
}

} // namespace

void writePointPairRecordSeeds()
{
    const QString target = QStringLiteral("point_pair_record");
    const PointPairRecord record(2.5, 12.0, -7, {{1.0, -2.5, 300.0}}, {{0.125, 4e-3, -6.0}});
    const struct
    {
        const char *name;
        const char *separator;
    } separators[] = {{"commas", ","}, {"blanks", " "}, {"semicolons", "; "}};
    for (const auto &s : separators) {
        QDomDocument document;
        document.appendChild(recordElement(document, record, QLatin1String(s.separator)));
        writeSeed(target, QLatin1String(s.name), document.toByteArray(1));
    }
    // A list of records, one of them null.
    QDomDocument list;
    QDomElement root = list.createElement(QStringLiteral("pointPairs"));
    list.appendChild(root);
    root.appendChild(recordElement(list, PointPairRecord(), QStringLiteral(",")));
    // The numbers cover both signs: i = 3 gives d = 1.5, a third argument of -29 and the points
    // 1.5,-1.5,1 and 1.5,1.5,-1.
    for (int i = 0; i < 64; ++i) {
        const double d = i * 0.5;
        root.appendChild(
            recordElement(list, PointPairRecord(d, i, i - 32, {{d, -d, 1.0}}, {{d, d, -1.0}}), QStringLiteral(",")));
    }
    const QByteArray listBytes = list.toByteArray(1);
    writeSeed(target, QStringLiteral("list"), listBytes);
    // The last closing tag in listBytes is that of pointPairs, so the chain or row lands beside
    // the records, not inside one.
    writeSeed(target, deepSeedName(), withInnerShape(listBytes, true));
    writeSeed(target, wideSeedName(), withInnerShape(listBytes, false));
}

} // namespace corpuswriter
