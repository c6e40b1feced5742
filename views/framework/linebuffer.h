#pragma once

#include <QRgb>
#include <QtGlobal>

struct ViewPaletteState;

// The line buffer of the scrolling displays (one colour per sample of the
// current line) and the colour table, as the render steps reach them. Every
// index is bounded: a write outside the line buffer is skipped, a read
// outside it gives the fill value, an index outside the colour table gives
// opaque black.

// bufferCount := count, fillValue := fill, and the buffer is released; the
// next write re-creates it.
void resizeBuffer(ViewPaletteState *state, int count, QRgb fill);
// Re-creates an empty buffer with bufferCount entries of fillValue, then
// writes entry i.
void bufferWrite(ViewPaletteState *state, qint64 i, QRgb colour);
// The buffer re-created as for a write and detached, for writes of its size.
QRgb *writableBuffer(ViewPaletteState *state);
// Entry i, or fillValue when the buffer is empty or i lies outside it.
QRgb bufferRead(const ViewPaletteState &state, qint64 i);
QRgb tableColour(const ViewPaletteState &state, int index);
