#pragma once

// The picture that a view type draws through the image step from frames of
// beams by samples, for benchmarks that time it beside plain loops: a store
// of the frames in a temporary folder, the view's chain over all of them
// (the reader, the view type's decoding stage, the collector) whose
// collected frames the image step draws, and the canvas, colour table (entry
// i is colour i) and per-pixel table of the picture.
#include "views/framework/datamapping.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/imagebuffer.h"
#include "views/framework/imageconstants.h"
#include "views/framework/imagesteprecord.h"
#include "views/framework/renderstepcolour.h"
#include "views/framework/scalerecord.h"
#include "views/framework/viewgeometry.h"

#include "document/stages/blockcollectorstage.h"
#include "document/stages/framedecoder.h"
#include "document/stages/framereader.h"
#include "document/stages/framereaderset.h"
#include "document/stages/frameselection.h"
#include "document/stages/gridsettings.h"
#include "document/store/framestore.h"

#include "bench/benchframes.h"
#include "support_interleaved.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QObject>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <mutex>

class ImageChainBench
{
public:
    // The frames written to the store; a picture of the size, lineCount
    // lines a frame.
    ImageChainBench(int frames, quint32 beams, quint32 samples, int width, int height, int lineCount)
        : m_canvas(&m_owner, width, height)
    {
        const QString fileName = m_dir.filePath(QStringLiteral("frames.utdata"));
        {
            FrameStore writer(fileName, FrameStore::OpenTruncated);
            for (int k = 0; k < frames; ++k) {
                writer.writeFrame(k, benchBeamFrame(k, beams, samples));
                keys.append(quint32(k));
            }
            writer.flush();
        }
        m_store.reset(new FrameStore(fileName, FrameStore::OpenReadOnly));
        geometry.scale = &m_record;
        geometry.canvas = &m_canvas;
        geometry.width = width;
        geometry.height = height;
        geometry.lineCount = lineCount;
        mapping.resetToDefaults(QStringLiteral("file"), QStringLiteral("scan"), QStringLiteral("view"));
        mapping.frameCount = quint32(frames);
        for (int i = 0; i < imageconstants::colourTableSize; ++i)
            geometry.palette.colorTable.append(0xFF000000u | QRgb(i * 2047));
        mapping.setFrameScales(geometry);
        ImageBuffer::buildPixelTableSkips(mapping, &geometry);
        m_canvas.clear();
    }

    // The view's chain with the view type's decoding stage and its settings.
    void chain(SampleStage *decoding, const FrameDecoder &decoder)
    {
        m_set.append(new FrameReader);
        m_set.append(decoding);
        m_set.append(new BlockCollectorStage);
        m_set.chainReaders();
        m_set.head()->setSettings(FrameSelection(m_store.get(), keys, 3));
        m_set.stage(1)->setSettings(decoder);
        GridSettings collect;
        collect.capacity = keys.size();
        m_set.stage(2)->setSettings(collect);
        // Drawn where the collector delivers, as the view's render thread does.
        QObject::connect(m_set.last(), &SampleStage::signalBlockListReady, [this](const QList<SampleBlock> &frames) {
            ImageStepRecord record;
            record.samplesPerBeam = geometry.lineCount;
            const void *output = nullptr;
            int outputCount = 0;
            blocksToImageStep(mapping, &geometry, &frames, frames.size(), &output, &outputCount, record);
            ++m_pictures;
        });
    }

    // Reads, decodes and collects every frame, and draws the picture.
    void runChain()
    {
        m_set.last()->start();
        m_set.head()->start();
    }

    // The group of samples of a frame, as a plain loop reads it.
    QByteArray frameBytes(int frame) const { return m_store->readFrame(keys[frame]); }

    // Once the chain and the plain loops (which draw `plain`) have run once
    // and given the same pixels, times the chain against them.
    void time(benchmark::State &state, const std::function<void()> &plainLoops, const QImage &plain)
    {
        runChain();
        plainLoops();
        if (m_pictures != 1) {
            state.SkipWithError("the view's chain drew no picture");
            return;
        }
        if (image() != plain) {
            state.SkipWithError("the view's chain and the plain loops give different pixels");
            return;
        }
        support_bench::timeAgainstBaseline(
            state, [this] { runChain(); }, plainLoops, 1);
        state.counters["frames_per_s"] = keys.size() / (state.counters["path_us"] * 1e-6);
    }

    QImage image()
    {
        std::lock_guard<DrawingCanvas> locker(m_canvas);
        return m_canvas.image()->copy();
    }

    QVector<quint32> keys;
    ViewGeometry geometry;
    DataMapping mapping;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<FrameStore> m_store;
    QObject m_owner;
    DrawingCanvas m_canvas;
    ScaleRecord m_record;
    FrameReaderSet m_set;
    int m_pictures = 0;
};
