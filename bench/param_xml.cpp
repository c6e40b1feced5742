// The XML form of a 100 000-leaf tree: capture into a DOM (mode 1), the DOM
// to bytes and back, and reading the DOM into the tree, once with values
// equal to the tree's (nothing is stored) and once with every value new (the
// read ends in a transaction that commits every leaf). The whole write and
// read are timed beside two baselines with the same elements and attributes:
// a bare QDomDocument built and saved / parsed and walked, and a
// QXmlStreamWriter / QXmlStreamReader pass.
#include "bench/param_benchleaf.h"
#include "bench/param_benchtree.h"
#include "bench/support_interleaved.h"

#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"

#include <benchmark/benchmark.h>

#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <utility>
#include <vector>

using hmi::param::ParamLocker;
using hmi::param::XmlSnapshot;

namespace {

void flipEveryLeaf(const BenchTree &tree)
{
    ParamLocker locker;
    for (BenchLeaf *leaf : tree.leaves())
        leaf->setValue(leaf->value() ^ 1);
}

// The elements and attributes of a snapshot as plain data, which the write
// baselines turn into XML.
struct XmlShape
{
    QString tag;
    std::vector<std::pair<QString, QString>> attributes;
    std::vector<XmlShape> children;
};

XmlShape shapeOf(const QDomElement &element)
{
    XmlShape shape{element.tagName(), {}, {}};
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.size(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        shape.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        shape.children.push_back(shapeOf(child));
    return shape;
}

const QString &documentTypeName()
{
    static const QString name = QStringLiteral("QuillonParameters");
    return name;
}

QDomElement domOf(QDomDocument &document, const XmlShape &shape)
{
    QDomElement element = document.createElement(shape.tag);
    for (const auto &attribute : shape.attributes)
        element.setAttribute(attribute.first, attribute.second);
    for (const XmlShape &child : shape.children)
        element.appendChild(domOf(document, child));
    return element;
}

QByteArray writeBareDom(const XmlShape &shape)
{
    QDomDocument document(documentTypeName());
    document.appendChild(domOf(document, shape));
    return document.toByteArray(1);
}

void streamOf(QXmlStreamWriter &writer, const XmlShape &shape)
{
    if (shape.children.empty())
        writer.writeEmptyElement(shape.tag);
    else
        writer.writeStartElement(shape.tag);
    for (const auto &attribute : shape.attributes)
        writer.writeAttribute(attribute.first, attribute.second);
    for (const XmlShape &child : shape.children)
        streamOf(writer, child);
    if (!shape.children.empty())
        writer.writeEndElement();
}

QByteArray writeStream(const XmlShape &shape)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(1);
    writer.writeDTD(QStringLiteral("<!DOCTYPE ") + documentTypeName() + QLatin1Char('>'));
    streamOf(writer, shape);
    writer.writeEndDocument();
    return bytes;
}

// What a reader of the document does at least: every element's tag and
// value attribute, the value as a number.
const QString &valueName()
{
    static const QString name = QStringLiteral("value");
    return name;
}

qint64 walkDom(const QDomElement &element)
{
    qint64 sum = element.tagName().size() + element.attribute(valueName()).toInt();
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        sum += walkDom(child);
    return sum;
}

qint64 readBareDom(const QByteArray &bytes)
{
    QDomDocument document;
    document.setContent(bytes);
    return walkDom(document.documentElement());
}

qint64 readStream(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    qint64 sum = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            sum += reader.name().size() + reader.attributes().value(valueName()).toInt();
    }
    return sum;
}

} // namespace

// The snapshot of the tree and its bytes beside the bare DOM and the stream
// writer making the same elements and attributes.
static void BM_XmlWriteBesideBaselines(benchmark::State &state)
{
    const BenchTree &tree = BenchTree::get(BenchTree::Files);
    const QByteArray written = XmlSnapshot(tree.top()).bytes();
    const XmlShape shape = shapeOf(XmlSnapshot(tree.top()).documentElement());
    support_bench::timeAgainstBaselines(
        state, [&] { benchmark::DoNotOptimize(XmlSnapshot(tree.top()).bytes().constData()); },
        {{"dom", [&] { benchmark::DoNotOptimize(writeBareDom(shape).constData()); }},
         {"stream", [&] { benchmark::DoNotOptimize(writeStream(shape).constData()); }}},
        1);
    if (writeBareDom(shape) != written)
        state.SkipWithError("the bare DOM wrote other bytes than the snapshot");
    state.counters["bytes"] = written.size();
}
BENCHMARK(BM_XmlWriteBesideBaselines)->Iterations(1)->Unit(benchmark::kMillisecond);

// The bytes parsed into a snapshot and read into the tree (equal values)
// beside the bare DOM parsed and walked and the stream reader's pass.
static void BM_XmlReadBesideBaselines(benchmark::State &state)
{
    const BenchTree &tree = BenchTree::get(BenchTree::Files);
    const QByteArray bytes = XmlSnapshot(tree.top()).bytes();
    support_bench::timeAgainstBaselines(
        state,
        [&] {
            XmlSnapshot snapshot;
            snapshot.setContent(bytes);
            snapshot.restoreInto(tree.top());
        },
        {{"dom", [&] { benchmark::DoNotOptimize(readBareDom(bytes)); }},
         {"stream", [&] { benchmark::DoNotOptimize(readStream(bytes)); }}},
        1);
    if (readBareDom(bytes) != readStream(bytes))
        state.SkipWithError("the baselines read different elements");
}
BENCHMARK(BM_XmlReadBesideBaselines)->Iterations(1)->Unit(benchmark::kMillisecond);

// The timing includes freeing the DOM of the previous iteration.
static void BM_XmlWrite(benchmark::State &state, BenchTree::Shape shape)
{
    const BenchTree &tree = BenchTree::get(shape);
    for (auto _ : state) {
        XmlSnapshot snapshot(tree.top());
        benchmark::DoNotOptimize(snapshot);
    }
}
BENCHMARK_CAPTURE(BM_XmlWrite, files, BenchTree::Files)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_XmlWrite, wide, BenchTree::Wide)->Unit(benchmark::kMillisecond);

static void BM_XmlToBytes(benchmark::State &state)
{
    const XmlSnapshot snapshot(BenchTree::get(BenchTree::Files).top());
    int64_t size = 0;
    for (auto _ : state) {
        const QByteArray bytes = snapshot.bytes();
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_XmlToBytes)->Unit(benchmark::kMillisecond);

static void BM_XmlParse(benchmark::State &state)
{
    const QByteArray bytes = XmlSnapshot(BenchTree::get(BenchTree::Files).top()).bytes();
    for (auto _ : state) {
        XmlSnapshot snapshot;
        snapshot.setContent(bytes);
        benchmark::DoNotOptimize(snapshot);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_XmlParse)->Unit(benchmark::kMillisecond);

static void BM_XmlReadEqualValues(benchmark::State &state, BenchTree::Shape shape)
{
    const BenchTree &tree = BenchTree::get(shape);
    const XmlSnapshot snapshot(tree.top());
    for (auto _ : state)
        snapshot.restoreInto(tree.top());
}
BENCHMARK_CAPTURE(BM_XmlReadEqualValues, files, BenchTree::Files)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_XmlReadEqualValues, wide, BenchTree::Wide)->Unit(benchmark::kMillisecond);

static void BM_XmlReadNewValues(benchmark::State &state, BenchTree::Shape shape)
{
    const BenchTree &tree = BenchTree::get(shape);
    BenchLeaf *probe = tree.leaves().front();
    const int firstValue = probe->value();
    const XmlSnapshot first(tree.top());
    flipEveryLeaf(tree);
    const XmlSnapshot second(tree.top());
    first.restoreInto(tree.top());
    if (probe->value() != firstValue || probe->isChanged()) {
        state.SkipWithError("reading the snapshot did not commit its values");
        return;
    }
    bool readFirst = false;
    for (auto _ : state) {
        (readFirst ? first : second).restoreInto(tree.top());
        readFirst = !readFirst;
    }
}
BENCHMARK_CAPTURE(BM_XmlReadNewValues, files, BenchTree::Files)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_XmlReadNewValues, wide, BenchTree::Wide)->Unit(benchmark::kMillisecond);
