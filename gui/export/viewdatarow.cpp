#include "gui/export/viewdatarow.h"

#include "views/types/viewdataexport.h"

namespace viewdatarow {

void appendRows(QList<ViewDataRow> &rows, const SampleBlock &block, int lineCount, int valuesPerLine)
{
    if (lineCount <= 1) {
        rows.append(block.isNull() ? ViewDataRow() : ViewDataRow(block.keepable()));
        return;
    }
    const SampleBlock kept = block.keepable();
    const quint32 perLine = valuesPerLine > 0 ? quint32(valuesPerLine) : kept.count() / quint32(lineCount);
    for (int line = 0; line < lineCount; ++line) {
        const quint64 first = quint64(line) * perLine;
        if (kept.isNull() || perLine == 0 || first >= kept.count())
            rows.append(ViewDataRow());
        else
            rows.append(ViewDataRow(kept, quint32(first), std::min<quint32>(perLine, kept.count() - quint32(first))));
    }
}

} // namespace viewdatarow

ViewDataRow::ViewDataRow(const SampleBlock &block, quint32 first, quint32 count)
    : m_block(block)
    , m_first(std::min(first, block.count()))
    , m_count(std::min(count, block.count() - m_first))
{
}

ViewDataRow::TablePart ViewDataRow::partOf(const QVector<qint32> &table) const
{
    const quint32 size = quint32(table.size());
    if (m_first >= size)
        return TablePart();
    return TablePart{table.constData() + m_first, std::min(m_count, size - m_first)};
}

QList<ViewDataRow> viewDataRows(const ViewDataExport &request)
{
    QList<ViewDataRow> rows;
    const auto append = [&](const SampleBlock &block) {
        viewdatarow::appendRows(rows, block, request.lineCount, request.valuesPerLine);
    };
    if (request.frameSource || request.data.kind == RenderInput::FrameList)
        request.forEachFrame(append);
    else if (request.data.kind == RenderInput::Frame)
        append(request.data.frame);
    return rows;
}
