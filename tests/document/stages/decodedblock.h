#pragma once

// What a decoding stage emits for one frame: the block (kept beyond the
// emit), whether it pointed into the frame's bytes while it was emitted, and
// how many blocks came.
#include "document/frames/framerecord.h"
#include "document/frames/sampleblock.h"
#include "document/stages/framedecoder.h"

#include <QByteArray>
#include <QObject>

#include <vector>

struct DecodedBlock
{
    SampleBlock block;
    bool pointsIntoFrame = false;
    bool ownsSamples = false;
    int blocks = 0;

    std::vector<qint16> samples() const
    {
        return std::vector<qint16>(block.samples(), block.samples() + block.count());
    }
};

template <typename Stage>
DecodedBlock decodedBy(const FrameDecoder &decoder, const QByteArray &bytes)
{
    Stage stage(decoder);
    DecodedBlock seen;
    QObject::connect(&stage, &Stage::signalBlockReady, [&](const SampleBlock &block) {
        const char *at = reinterpret_cast<const char *>(block.samples());
        seen.pointsIntoFrame = !block.isNull() && at >= bytes.constData() && at < bytes.constData() + bytes.size();
        seen.ownsSamples = block.ownsSamples();
        seen.block = block.keepable();
        ++seen.blocks;
    });
    stage.slotFrame(bytes.isNull() ? FrameRecord() : FrameRecord(bytes.constData(), bytes.size()));
    return seen;
}

// What a stage emits for frames given one after another: whether each block
// pointed into its own frame while it was emitted, and, when the receiver
// keeps them, the blocks as it kept them (plain copies of the handles).
struct DecodedRun
{
    std::vector<bool> intoOwnFrame;
    std::vector<std::vector<qint16>> seen;
    std::vector<SampleBlock> kept;
};

template <typename Stage>
DecodedRun decodedRunBy(const FrameDecoder &decoder, const std::vector<QByteArray> &frames, bool keep)
{
    Stage stage(decoder);
    DecodedRun run;
    const QByteArray *current = nullptr;
    QObject::connect(&stage, &Stage::signalBlockReady, [&](const SampleBlock &block) {
        const char *at = reinterpret_cast<const char *>(block.samples());
        run.intoOwnFrame.push_back(at >= current->constData() && at < current->constData() + current->size());
        run.seen.emplace_back(block.samples(), block.samples() + block.count());
        if (keep)
            run.kept.push_back(block);
    });
    for (const QByteArray &bytes : frames) {
        current = &bytes;
        stage.slotFrame(FrameRecord(bytes.constData(), bytes.size()));
    }
    return run;
}
