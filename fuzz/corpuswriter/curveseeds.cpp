/*
 * Writes the starting inputs of the curve_xml target. One family of curves goes out as plain
 * elements, as compressed text inside an element and as that text alone, followed by a small
 * comma-separated table. The last two seeds are zlib streams that inflate to more than their
 * length field claims; compressedClaiming builds them by hand, because qCompress would state the
 * true length.
 */
#include "corpusseeds.h"

#include "seedwriting.h"

#include "support/doublelistvaluemap.h"
#include "support/xmlvalueserializer.h"

#include <QByteArray>
#include <QDataStream>
#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QtEndian>

#include <cstring>
#include <zlib.h>

using namespace hmi::param;

namespace corpuswriter {

namespace {

DoubleListValue curve(double key, std::initializer_list<Point2D> points)
{
    DoubleListValue value(key);
    for (const Point2D &p : points)
        value.append(p);
    return value;
}

// qCompress's form: the claimed length, big-endian, then a zlib stream of
// the data followed by zeros up to inflated bytes in all.
QByteArray compressedClaiming(quint32 claimed, const QByteArray &data, qint64 inflated)
{
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    deflateInit(&stream, 9);
    QByteArray out(4, '\0');
    qToBigEndian(claimed, out.data());
    const QByteArray zeros(1 << 20, '\0');
    char buffer[1 << 16];
    qint64 left = inflated - data.size();
    auto pump = [&](const QByteArray &in, int flush) {
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.constData()));
        stream.avail_in = uInt(in.size());
        // A full buffer means deflate may hold more output, so it runs again until it leaves room;
        // by then it has also taken all of the input.
        do {
            stream.next_out = reinterpret_cast<Bytef *>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, flush);
            out.append(buffer, int(sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0);
    };
    pump(data, Z_NO_FLUSH);
    while (left > 0) {
        // With 64 << 20 bytes asked and 16 bytes of data, this gives 63 full chunks and a last one
        // of 1048560 zeros.
        const QByteArray chunk = left >= zeros.size() ? zeros : zeros.left(int(left));
        left -= chunk.size();
        pump(chunk, Z_NO_FLUSH);
    }
    pump(QByteArray(), Z_FINISH);
    deflateEnd(&stream);
    return out;
}

} // namespace

void writeCurveSeeds()
{
    const QString target = QStringLiteral("curve_xml");
    const XmlValueSerializer serializer;
    DoubleListValueMap family;
    family.insert(0.0, curve(0.0, {{0, 1}, {10, 0.5}}));
    family.insert(2.5, curve(2.5, {{-3, 4.25}, {1e-5, 123456}}));
    family.insert(2.5, curve(2.5, {{1, 1}}));
    {
        QDomDocument document(QStringLiteral("curves"));
        document.appendChild(serializer.writeMapAsElements(family));
        writeSeed(target, QStringLiteral("elements.xml"), document.toByteArray(1));
    }
    {
        QDomDocument document(QStringLiteral("curves"));
        QDomElement holder = document.createElement(QStringLiteral("curve"));
        document.appendChild(holder);
        // A DOM node belongs to the document that made it, so the serializer's element is copied
        // into this one together with its children.
        holder.appendChild(document.importNode(serializer.writeBinaryMapToXml(family), true));
        writeSeed(target, QStringLiteral("compressed_in_element.xml"), document.toByteArray(1));
        writeSeed(target, QStringLiteral("compressed.txt"), holder.text().toLatin1());
    }
    writeSeed(target, QStringLiteral("lines.csv"), QByteArrayLiteral("2.5\n0,1\n10,0.5\n1e-5,123456\n"));

    // One curve whose point count asks for more than the length field gives.
    const auto bombData = [](quint32 points) {
        QByteArray data;
        QDataStream out(&data, QIODevice::WriteOnly);
        // Sixteen bytes, big-endian: the count 1, the key 1.0 as a double, then the point count.
        out << quint32(1) << 1.0 << points;
        return data;
    };
    writeSeed(target, QStringLiteral("inflate_bomb_claiming_64.txt"),
              compressedClaiming(64, bombData(64), qint64(64) << 20).toBase64());
    // Claims 256 MiB and inflates to 320 MiB, so the stream outgrows even a large claim.
    writeSeed(target, QStringLiteral("inflate_bomb_claiming_268435456.txt"),
              compressedClaiming(268435456u, bombData(268435456u), qint64(320) << 20).toBase64());
}

} // namespace corpuswriter
