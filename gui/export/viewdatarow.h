#pragma once

#include "document/frames/sampleblock.h" // the row shares its block

#include <QList>

#include <algorithm>

struct ViewDataExport;

// One data row of a view data export: the values [first, first + count) of
// a shared sample block, with the same part of the block's per-value
// tables. A table shorter than the row gives only the entries it holds. A
// row without a block has no values. Implicitly shared; the block is not
// copied.
class ViewDataRow
{
public:
    // The table entries of the row's values, as far as the table reaches.
    struct TablePart
    {
        const qint32 *entries = nullptr;
        quint32 size = 0;
        qint32 at(quint32 i) const { return entries[i]; }
    };

    ViewDataRow() = default;
    // The whole block as one row; not explicit, so that a list of blocks
    // reads as a list of rows.
    ViewDataRow(const SampleBlock &block)
        : m_block(block)
        , m_count(block.count())
    {
    }
    ViewDataRow(const SampleBlock &block, quint32 first, quint32 count);

    bool isNull() const { return m_block.isNull(); }
    quint32 count() const { return m_count; }
    qint16 sample(quint32 i) const { return m_block.sample(m_first + i); }
    qint32 scanPosition() const { return m_block.scanPosition(); }

    TablePart sourceIndices() const { return partOf(m_block.sourceIndices()); }
    TablePart gateAIndices() const { return partOf(m_block.gateAIndices()); }
    TablePart gateBIndices() const { return partOf(m_block.gateBIndices()); }

private:
    TablePart partOf(const QVector<qint32> &table) const;

    SampleBlock m_block;
    quint32 m_first = 0;
    quint32 m_count = 0;
};

// The rows of a view's export request, in row order: each block of the
// request (its frame, its list of frames, or what its frame source reads)
// gives lineCount rows of valuesPerLine values; a block of one line is its
// own row, a null block gives rows without values, and so do the lines that
// the block's samples do not reach. Blocks that point into a frame record
// are made the rows' own. Throws what the frame source throws.
QList<ViewDataRow> viewDataRows(const ViewDataExport &request);
