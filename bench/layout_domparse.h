#pragma once

// The baseline of the layout folder readers: the same files, read into
// memory beforehand, parsed into bare QDomDocuments.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDomDocument>

#include <vector>

inline void parseEachIntoDom(const std::vector<QByteArray> &texts)
{
    for (const QByteArray &text : texts) {
        QDomDocument document;
        document.setContent(text);
        benchmark::DoNotOptimize(document.documentElement());
    }
}
