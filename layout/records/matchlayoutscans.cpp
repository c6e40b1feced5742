/*
 * Pairs scans greedily in passes that share one list of taken file scans, so no file scan is given
 * out twice. Layout codes bound to a class choose first, plain codes get what remains, and a last
 * pass looks for file scans left over.
 */
#include "layout/records/matchlayoutscans.h"

#include "layout/records/scanmatchingclass.h"

#include "param/enums/scankind.h"

namespace {

// The first file scan not taken yet that the wanted class accepts.
template <class Accepts>
int takeFirstScan(const QVector<int> &fileKinds, QVector<bool> &taken, Accepts accepts)
{
    for (int index = 0; index < fileKinds.size(); ++index) {
        if (!taken.at(index) && accepts(scanMatchingClass(fileKinds.at(index)))) {
            taken[index] = true;
            return index;
        }
    }
    return -1;
}

} // namespace

std::optional<QVector<int>> matchLayoutScans(const QVector<int> &layoutCodes, const QVector<int> &fileKinds)
{
    QVector<int> mapping(layoutCodes.size(), -1);
    QVector<bool> taken(fileKinds.size(), false);
    for (int index = 0; index < layoutCodes.size(); ++index) {
        const int code = layoutCodes.at(index);
        const ScanMatchingClass wanted = scanMatchingClass(code);
        // The plain code has a class too, Amplitude, so it must be excluded by name or it would be
        // held to that class.
        if (wanted == ScanMatchingClass::None || code == PlainScanKind)
            continue;
        mapping[index] = takeFirstScan(fileKinds, taken, [wanted](ScanMatchingClass found) { return found == wanted; });
        if (mapping.at(index) < 0)
            return std::nullopt;
    }
    // Runs second because a plain code accepts any class. Layout codes plain, TOFD against file
    // kinds TOFD, beam give the mapping 1, 0; in a single pass the plain scan would take the TOFD
    // scan first.
    for (int index = 0; index < layoutCodes.size(); ++index) {
        if (layoutCodes.at(index) != PlainScanKind)
            continue;
        mapping[index] =
            takeFirstScan(fileKinds, taken, [](ScanMatchingClass found) { return found != ScanMatchingClass::None; });
        if (mapping.at(index) < 0)
            return std::nullopt;
    }
    for (int index = 0; index < fileKinds.size(); ++index) {
        if (!taken.at(index) && scanMatchingClass(fileKinds.at(index)) != ScanMatchingClass::None)
            return std::nullopt;
    }
    return mapping;
}
