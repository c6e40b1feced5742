#pragma once

// A data file as an inspector gets it from the instrument, written with the
// program's own writers: one beam scan whose kBeams laws come from a CIVA
// law pair that the configuration keeps, kFrames frames of kSamples samples
// along one scan line, no gain, and the sheets stored with it. In frame k,
// beam b holds one peak at sample peakSample(b, k) of level peakLevel(b, k)
// and kLowLevel elsewhere.
#include "layout/records/layoutcontext.h"

#include <QByteArray>
#include <QString>

class FileNode;

namespace recordeddatafile {

constexpr int kBeams = 16;
constexpr int kSamples = 128;
constexpr int kFrames = 12;
constexpr qint16 kLowLevel = 50;
// The elements of the probe: law b fires element b + 1 alone.
constexpr int kElements = kBeams;
// The scan axis starts at 0 in steps of 1.
constexpr double kScanStep = 1.0;

// Every peak lies inside the gate that an A-scan's new gate cursor spans, and
// above its threshold; frames k and k + kLevelPeriod hold the same levels.
constexpr int kLevelPeriod = 6;
inline int peakSample(int beam, int frame)
{
    return 30 + (beam + frame) % 8;
}
inline qint16 peakLevel(int beam, int frame)
{
    return qint16(9000 + 1200 * (frame % kLevelPeriod) + 300 * beam);
}

// The CIVA law file and its companion of the kBeams laws.
QByteArray lawFile();
QByteArray companionFile();

// The frame's bytes as the store holds them: one group record of every beam.
QByteArray frameBytes(int frame);

// Writes the data file at the path from a new node of the list of open
// files, which is removed again; the sheets are stored with it, and the
// first frames of the count.
void write(const QString &path, const LayoutContext &sheets, int frames = kFrames);

// The layer kinds of the cursors that a pane holds.
constexpr int kGateKind = 5;
constexpr int kBoxKind = 6;

// A pane of a stored sheet: a view frame of the view type on the file's first
// scan, holding a cursor of the id and kind (a gate unless told) when the id
// is not -1, or extracted from the cursor of the id of an earlier pane when
// that is not -1. Its palette spreads over the whole amplitude scale, by its
// stored options, or by those of a new view when it stores none; stored
// options also give the first frame shown when it is not 0.
struct Pane
{
    int viewType = 0;
    int cursorId = -1;
    int sourceId = -1;
    int cursorKind = kGateKind;
    bool storesOptions = true;
    unsigned frameStart = 0;
};

// One sheet of the name with the panes side by side.
LayoutContext sheetOf(const QString &name, const QList<Pane> &panes);

} // namespace recordeddatafile
