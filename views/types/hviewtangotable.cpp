/*
 * Gathers one band per frame into the lines of a picture's table. The bands are told apart only by
 * the order in which they come: slotBlock counts them, and the count gives both the line and the
 * row where a band starts. The first band makes the lines and each band is copied in. Only after
 * that are finished lines, the progress and, at the capacity, the whole list sent on.
 */
#include "views/types/hviewtangotable.h"

#include "views/framework/imageconstants.h"

#include <algorithm>
#include <cmath>

int HViewTangoTable::outputKind() const
{
    return BlockListOutput;
}

const char *HViewTangoTable::outputSignal() const
{
    return SIGNAL(signalBlockListReady(QList<SampleBlock>));
}

qint64 HViewTangoTable::bandStart(const GridSettings &settings, qint64 line, int rows)
{
    if (!settings.active)
        return line * rows;
    const double extent = settings.indexOffsetB + settings.indexOffsetA;
    const double start = std::floor(double(line) * settings.indexStep / extent * settings.rowWidth);
    // A span and extent of no length, or a step that is not a number, put
    // every line at the top.
    return extent > 0.0 && std::isfinite(start) ? qint64(std::clamp(start, 0.0, settings.rowWidth)) : 0;
}

bool HViewTangoTable::tableSize(const GridSettings &settings, qint64 &lines, quint32 &values)
{
    lines = std::max(settings.maxRow, 1);
    const double width = std::isfinite(settings.rowWidth) ? std::max(settings.rowWidth, 0.0) : 0.0;
    // The product is taken in double so that it cannot overflow. As there is at least one line, a
    // width that passes is at most maxValues, so the cast below fits; it drops a fraction.
    if (double(lines) * width > double(maxValues))
        return false;
    values = quint32(width);
    return true;
}

void HViewTangoTable::clearBuffer()
{
    GridStage::clearBuffer();
    m_completeLines = 0;
}

bool HViewTangoTable::makeLines()
{
    qint64 lines = 0;
    quint32 values = 0;
    if (!tableSize(gridSettings(), lines, values))
        return false;
    for (qint64 k = 0; k < lines; ++k)
        m_buffer.append(SampleBlock::owning(values, qint16(imageconstants::firstCode), 0, 0));
    return true;
}

void HViewTangoTable::handOnCompleteLines(qint64 frame)
{
    const qint64 capacity = gridSettings().capacity;
    const qint64 perLine = m_buffer.size();
    while (m_completeLines < perLine) {
        // The last frame of the capacity on the line; none beyond it.
        const qint64 line = m_completeLines;
        const qint64 last = line >= capacity ? -1 : line + (capacity - 1 - line) / perLine * perLine;
        if (last > frame)
            return;
        emit signalLineComplete(m_buffer.at(m_completeLines++));
    }
}

void HViewTangoTable::slotBlock(const SampleBlock &band)
{
    const GridSettings &settings = gridSettings();
    const qint64 frame = m_inputCount++;
    if (frame >= settings.capacity)
        return;
    // makeLines appends, so the buffer has to be empty when frame 0 comes. If the table is too
    // large it stays empty, and the later frames stop at the next test.
    if (frame == 0 && !makeLines()) {
        emit signalBlockListReady(QList<SampleBlock>());
        return;
    }
    if (m_buffer.isEmpty())
        return;
    const qint64 perLine = std::max(settings.maxRow, 1);
    SampleBlock &line = m_buffer[int(frame % perLine)];
    // A line lies at the scan position of its frames: the first one on it
    // gives it.
    if (frame < perLine)
        line.refill(line.count(), qint16(imageconstants::firstCode), band.scanPosition(), 0);
    const int rows = int(band.count());
    const qint64 first = bandStart(settings, frame / perLine, rows);
    // A band of 64 rows starting at row 180 of a 200-value line is cut to its first 20 rows.
    const qint64 last = std::min<qint64>(first + rows, line.count());
    if (first < last) {
        qint16 *out = line.mutableSamples();
        std::copy(band.samples(), band.samples() + (last - first), out + first);
        const QVector<qint32> &sources = band.sourceIndices();
        if (!sources.isEmpty()) {
            // Where no band lies the index names no law.
            if (line.sourceIndices().isEmpty())
                line.setSourceIndices(QVector<qint32>(int(line.count()), -1));
            std::copy(sources.cbegin(), sources.cbegin() + (last - first), line.mutableSourceIndices() + first);
        }
    }
    handOnCompleteLines(frame);
    emit signalProgress(int(frame + 1));
    if (frame + 1 == settings.capacity)
        emit signalBlockListReady(m_buffer);
}
