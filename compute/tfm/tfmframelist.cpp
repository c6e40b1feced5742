/*
 * Turns an inclusive range of index and scan frames into a flat list of empty items, with the scan
 * running fastest. The count and the list share one check, so a bad range throws before the list
 * is allocated.
 */
#include "compute/tfm/tfmframelist.h"

#include <QCoreApplication>

#include <stdexcept>

namespace {

void checkRange(const char *which, qint64 first, qint64 last)
{
    if (first < 0 || last < first)
        throw std::invalid_argument(
            QCoreApplication::translate("TfmFrameList", "The %1 frames from %2 to %3 are no range of frames")
                .arg(QCoreApplication::translate("TfmFrameList", which))
                .arg(first)
                .arg(last)
                .toStdString());
}

} // namespace

quint64 frameCountOf(const TfmFrameRange &range)
{
    checkRange(QT_TRANSLATE_NOOP("TfmFrameList", "index"), range.firstIndex, range.lastIndex);
    checkRange(QT_TRANSLATE_NOOP("TfmFrameList", "scan"), range.firstScan, range.lastScan);
    // Both ends belong to the range, hence the + 1: index 2 to 4 and scan 0 to 9 give 3 x 10 = 30.
    return quint64(range.lastIndex - range.firstIndex + 1) * quint64(range.lastScan - range.firstScan + 1);
}

std::vector<TfmFrameItem> buildFrameList(const TfmFrameRange &range, quint64 framesPerLine)
{
    std::vector<TfmFrameItem> items;
    items.reserve(std::size_t(frameCountOf(range)));
    for (qint64 i = range.firstIndex; i <= range.lastIndex; ++i) {
        // With 10 frames a line, index 2 and scan 3 get key 23.
        for (qint64 s = range.firstScan; s <= range.lastScan; ++s)
            items.push_back(TfmFrameItem{quint64(i) * framesPerLine + quint64(s), TfmImage()});
    }
    return items;
}
