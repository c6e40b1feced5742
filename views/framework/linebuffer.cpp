/*
 * Allocates the line buffer lazily: resizing records a count and a fill and drops the old colours,
 * and the next write access creates the entries. Until then reads return the new fill.
 */
#include "views/framework/linebuffer.h"

#include "views/framework/viewpalettestate.h"

#include <QColor>

void resizeBuffer(ViewPaletteState *state, int count, QRgb fill)
{
    state->bufferCount = count;
    state->fillValue = qint32(fill);
    state->buffer = QVector<QRgb>();
}

QRgb *writableBuffer(ViewPaletteState *state)
{
    // A buffer that already has entries keeps its size, so a new count takes effect only after a
    // release.
    if (state->buffer.isEmpty() && state->bufferCount > 0)
        state->buffer = QVector<QRgb>(state->bufferCount, QRgb(state->fillValue));
    return state->buffer.data();
}

void bufferWrite(ViewPaletteState *state, qint64 i, QRgb colour)
{
    QRgb *entries = writableBuffer(state);
    if (i >= 0 && i < state->buffer.size())
        entries[i] = colour;
}

QRgb bufferRead(const ViewPaletteState &state, qint64 i)
{
    return i >= 0 && i < state.buffer.size() ? state.buffer.at(int(i)) : QRgb(state.fillValue);
}

QRgb tableColour(const ViewPaletteState &state, int index)
{
    return index >= 0 && index < state.colorTable.size() ? state.colorTable.at(index) : QColor(Qt::black).rgb();
}
