// The compressed text of a 64 MiB byte array, as focal-law data travel in a
// file: the node writing its element and reading it back, beside qCompress
// with base 64 and base-64 decoding with the bounded inflate of the same
// bytes.
#include "bench/benchsize.h"
#include "bench/param_benchtree.h"
#include "bench/support_interleaved.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/xmlsnapshot.h"
#include "param/values/compressedblobnode.h"
#include "support/compressedbytes.h"

#include <benchmark/benchmark.h>

#include <QDomElement>

using hmi::param::ParamLocker;

namespace {

// Lines of small numbers, which compress as law files do.
QByteArray lawLikeBytes(int size)
{
    QByteArray bytes;
    bytes.reserve(size + 64);
    quint32 state = 12345;
    while (bytes.size() < size) {
        state = state * 1664525u + 1013904223u;
        bytes += QByteArray::number(state >> 28) + "; 0; " + QByteArray::number((state >> 8) & 0xfff) + "; "
            + QByteArray::number(state & 0xff) + "; 0; 0\n";
    }
    bytes.truncate(size);
    return bytes;
}

void BM_CompressedTextBesideQCompressAndBoundedInflate(benchmark::State &state)
{
    const int size = bench_size::pick(64 << 20, 64 << 10);
    const QByteArray bytes = lawLikeBytes(size);
    // One node writes, another reads, as a file saved and opened anew.
    CompressedBlobNode *source = nullptr;
    CompressedBlobNode *target = nullptr;
    {
        ParamLocker locker;
        source = new CompressedBlobNode(benchRoot(), QStringLiteral("written"), size);
        target = new CompressedBlobNode(benchRoot(), QStringLiteral("read"), size);
        source->setData(bytes);
        hmi::param::ParamSys::commitOrRejectPending();
    }
    hmi::param::XmlSnapshot snapshot;
    const auto forgetRead = [target] {
        ParamLocker locker;
        target->setData(QByteArray());
        hmi::param::ParamSys::commitOrRejectPending();
    };
    support_bench::timeAgainstBaseline(
        state, [&] { target->readXml(source->writeXml(snapshot)); },
        [&] {
            const QByteArray text = qCompress(bytes).toBase64();
            const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
            benchmark::DoNotOptimize(inflateCompressedBytes(*decoded, size));
        },
        1, forgetRead);
    forgetRead();
    target->readXml(source->writeXml(snapshot));
    ParamLocker locker;
    if (target->data() != bytes)
        state.SkipWithError("the node read back other bytes than the other wrote");
    delete source;
    delete target;
}
BENCHMARK(BM_CompressedTextBesideQCompressAndBoundedInflate)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
