/*
 * Compares two layout contexts part by part and returns a text for the first difference, or an
 * empty string if there is none. One Comparison object goes through the whole context: names and
 * files, then each sheet's split tree and items, then the cursor links. Ids of cursors and nodes
 * are not tested for equality but go through correspondences that last for the whole run, so an id
 * met in several places is judged against its earlier uses. Lists of unequal length are recorded
 * as a difference and then compared up to the shorter one.
 */
#include "layoutsamples.h"

#include <QTextStream>

namespace layout_samples {

namespace {

// Gathers the result over many calls and holds the id correspondences, so each pair of contexts
// needs an object of its own.
class Comparison
{
public:
    QString difference;

    // The first mismatch is kept and later ones are ignored, so callers go on without checking for
    // a failure. The order of the calls thus decides what is reported: a wrong count comes before
    // the wrong contents it may cause.
    void expect(bool same, const QString &what)
    {
        if (!same && difference.isEmpty())
            difference = what;
    }
    void id(int left, int right, const QString &what)
    {
        expect(m_cursorIds.match(left, right), what + QStringLiteral(" ids %1 and %2").arg(left).arg(right));
    }
    // Walks both trees together, parent before children. The place grows by the child's index, so
    // "sheet 0.1/0/1" is the second child of the first child in the second sheet of the first
    // group.
    void split(const LayoutDocSplit &left, const LayoutDocSplit &right, const QString &where)
    {
        expect(m_nodeIds.match(left.id, right.id), where + QStringLiteral(": node ids"));
        expect(left.orientation == right.orientation, where + QStringLiteral(": orientation"));
        expect(left.children.size() == right.children.size(), where + QStringLiteral(": child count"));
        // The shorter list sets the limit, as the difference in count is already recorded and an
        // index past the end would be undefined.
        for (std::size_t i = 0; i < std::min(left.children.size(), right.children.size()); ++i) {
            const QString at = where + QStringLiteral("/%1").arg(i);
            expect(left.children[i].extent == right.children[i].extent, at + QStringLiteral(": extent"));
            split(left.children[i], right.children[i], at);
        }
    }
    void layers(const std::vector<LayoutDocLayer> &left, const std::vector<LayoutDocLayer> &right, const QString &where)
    {
        expect(left.size() == right.size(), where + QStringLiteral(": layer count"));
        for (std::size_t i = 0; i < std::min(left.size(), right.size()); ++i) {
            expect(left[i].kind == right[i].kind, where + QStringLiteral(": layer kind"));
            id(left[i].id, right[i].id, where + QStringLiteral(": layer"));
            // The state is compared as the text of its element, so any difference that shows up in
            // that text counts.
            expect(elementText(left[i].content) == elementText(right[i].content),
                   where + QStringLiteral(": layer state"));
        }
    }
    void item(const LayoutDocItem &left, const LayoutDocItem &right, const QString &where)
    {
        expect(m_nodeIds.match(left.nodeId, right.nodeId), where + QStringLiteral(": node id"));
        expect(left.scanId == right.scanId,
               where + QStringLiteral(": scan id %1 and %2").arg(left.scanId).arg(right.scanId));
        expect(left.itemType == right.itemType, where + QStringLiteral(": type"));
        expect(left.subtype == right.subtype, where + QStringLiteral(": subtype"));
        expect(left.noSource == right.noSource, where + QStringLiteral(": no-source flag"));
        expect(left.fileIndex == right.fileIndex, where + QStringLiteral(": file index"));
        // Left and right values stand next to each other, the first source at 0 and 1 and the
        // second at 2 and 3; the loop therefore steps by two.
        const int sources[] = {left.sourceCursorId, right.sourceCursorId, left.secondSourceCursorId,
                               right.secondSourceCursorId};
        for (int i = 0; i < 4; i += 2) {
            // -1 means no source and is not an id, so it stays out of the correspondence. It has
            // to be on both sides: -1 against 7 is a difference.
            if (sources[i] == -1 || sources[i + 1] == -1)
                expect(sources[i] == sources[i + 1], where + QStringLiteral(": source cursor"));
            else
                id(sources[i], sources[i + 1], where + QStringLiteral(": source cursor"));
        }
        layers(left.cursors, right.cursors, where + QStringLiteral(" cursors"));
        layers(left.secondLayers, right.secondLayers, where + QStringLiteral(" second layers"));
        expect(elementText(left.content) == elementText(right.content), where + QStringLiteral(": content"));
    }

private:
    // Shared by layers, item sources and cursor links, since all of them refer to the same
    // cursors. Node ids are kept apart below, so that equal numbers in the two sets do not get
    // mixed up.
    IdCorrespondence m_cursorIds;
    IdCorrespondence m_nodeIds;
};

} // namespace

QString contextDifference(const LayoutContext &left, const LayoutContext &right)
{
    Comparison c;
    c.expect(left.kind == right.kind, QStringLiteral("kind %1 and %2").arg(left.kind).arg(right.kind));
    c.expect(left.layoutName == right.layoutName, QStringLiteral("layout name"));
    c.expect(left.layoutDescription == right.layoutDescription, QStringLiteral("layout description"));
    c.expect(left.path == right.path, QStringLiteral("path"));
    c.expect(left.files.size() == right.files.size(), QStringLiteral("file count"));
    for (int i = 0; i < std::min(left.files.size(), right.files.size()); ++i) {
        const LayoutDocNode &l = left.files.at(i);
        const LayoutDocNode &r = right.files.at(i);
        c.expect(l.filePath == r.filePath, QStringLiteral("file %1: path").arg(i));
        c.expect(l.scanCount == r.scanCount, QStringLiteral("file %1: scan count").arg(i));
        c.expect(l.scanKinds == r.scanKinds, QStringLiteral("file %1: scan kinds").arg(i));
    }
    c.expect(left.sheets.size() == right.sheets.size(), QStringLiteral("group count"));
    for (std::size_t g = 0; g < std::min(left.sheets.size(), right.sheets.size()); ++g) {
        c.expect(left.sheets[g].size() == right.sheets[g].size(), QStringLiteral("group %1: sheet count").arg(g));
        for (std::size_t d = 0; d < std::min(left.sheets[g].size(), right.sheets[g].size()); ++d) {
            const HLayoutDoc &l = left.sheets[g][d];
            const HLayoutDoc &r = right.sheets[g][d];
            const QString where = QStringLiteral("sheet %1.%2").arg(g).arg(d);
            c.expect(l.name == r.name, where + QStringLiteral(": name"));
            // The split tree goes first, so that the node ids of the panes are matched before the
            // items refer to them.
            c.split(l.splitDescription, r.splitDescription, where);
            c.expect(l.items.size() == r.items.size(), where + QStringLiteral(": item count"));
            for (std::size_t i = 0; i < std::min(l.items.size(), r.items.size()); ++i)
                c.item(l.items[i], r.items[i], where + QStringLiteral(" item %1").arg(i));
        }
    }
    // The links come last, when the layer ids of all compared items have been matched.
    c.expect(left.cursorLinks.size() == right.cursorLinks.size(), QStringLiteral("link count"));
    for (int i = 0; i < std::min(left.cursorLinks.size(), right.cursorLinks.size()); ++i) {
        const LayoutCursorLink &l = left.cursorLinks.at(i);
        const LayoutCursorLink &r = right.cursorLinks.at(i);
        const QString where = QStringLiteral("link %1").arg(i);
        // Both ends go through the cursor ids, so a link has to join layers that correspond and
        // not merely ones with equal numbers.
        c.id(l.ownerLayerId, r.ownerLayerId, where);
        c.id(l.referencedLayerId, r.referencedLayerId, where);
        c.expect(l.ownerIndex == r.ownerIndex && l.referencedIndex == r.referencedIndex && l.code == r.code,
                 where + QStringLiteral(": indexes or axis kind"));
    }
    return c.difference;
}

} // namespace layout_samples
