#pragma once

// Layout contexts built from the real records, for the tests of layout XML,
// and their comparison: two contexts are alike when everything but the ids
// is equal and the ids of one correspond one to one to those of the other.
#include "layout/records/layoutcontext.h"

#include <QDomElement>
#include <QHash>
#include <QTextStream>

#include <gtest/gtest.h>

namespace layout_samples {

inline QDomDocument elementDocument(const QString &typeName, const QString &xml)
{
    QDomDocument document(typeName);
    document.setContent(xml);
    return document;
}

inline LayoutDocLayer layer(int kind, int id, const QString &content = QString())
{
    LayoutDocLayer record;
    record.kind = kind;
    record.id = id;
    if (!content.isEmpty())
        record.content = elementDocument(QStringLiteral("Cursor"), content);
    return record;
}

inline LayoutDocItem item(const LayoutDocSplit &leaf, const QString &type, int subtype, int scanId,
                          const QString &fileKey = QString())
{
    LayoutDocItem record;
    record.nodeId = leaf.id;
    record.itemType = type;
    record.subtype = subtype;
    record.scanId = scanId;
    record.fileKey = fileKey;
    return record;
}

inline LayoutDocSplitChild child(const LayoutDocSplit &node, int extent)
{
    return LayoutDocSplitChild(node, extent);
}

inline LayoutCursorLink link(int firstId, int firstIndex, int secondId, int secondIndex, int axisKind)
{
    LayoutCursorLink record;
    record.ownerLayerId = firstId;
    record.ownerIndex = firstIndex;
    record.referencedLayerId = secondId;
    record.referencedIndex = secondIndex;
    record.code = axisKind;
    return record;
}

// Two sheets: one whose split nests three deep, side by side over a stack
// over a row of two, with views, a 3D view, a measurement item and an item
// extracted from two cursors; and one of a single default item. Views carry
// cursors with and without saved state and a second layer list; links join
// two cursors. Kind 2 binds the items to two files by key.
inline LayoutContext sampleContext(int kind)
{
    LayoutContext context;
    context.kind = kind;
    context.layoutName = QStringLiteral("Weld & root");
    context.layoutDescription = QStringLiteral("Two probes, \"TOFD\" <left>");
    context.path = QStringLiteral("/db/layouts/weld.xml");
    const bool multiFile = kind == LayoutContext::MultiFile;
    const QString first = multiFile ? QStringLiteral("file-1") : QString();
    const QString second = multiFile ? QStringLiteral("file-2") : QString();
    // Only a multi-file layout stores its files.
    LayoutDocNode file;
    file.fileKey = first;
    if (multiFile)
        file.filePath = QStringLiteral("/data/weld one.utdata");
    context.files.append(file);
    if (multiFile) {
        file.filePath = QStringLiteral("/data/weld two.utdata");
        file.fileKey = second;
        context.files.append(file);
    }
    const int secondScan = kind == LayoutContext::SingleScan ? 0 : 1;

    HLayoutDoc scans;
    scans.name = QStringLiteral("Scans");
    LayoutDocSplit ascan;
    LayoutDocSplit top;
    LayoutDocSplit model;
    LayoutDocSplit measurement;
    LayoutDocSplit row;
    row.orientation = LayoutDocSplit::SideBySide;
    row.children = {child(model, 3), child(measurement, 1)};
    LayoutDocSplit stack;
    stack.orientation = LayoutDocSplit::Stacked;
    stack.children = {child(top, 30), child(row, 70)};
    scans.splitDescription.orientation = LayoutDocSplit::SideBySide;
    scans.splitDescription.children = {child(ascan, 40), child(stack, 60)};

    LayoutDocItem ascanItem = item(ascan, QStringLiteral("HViewFrame"), 1, 0, first);
    ascanItem.cursors = {layer(1, 11, QStringLiteral("<state x=\"1.5\"/>")), layer(5, 12)};
    ascanItem.secondLayers = {layer(6, 13, QStringLiteral("<note text=\"crack\"/>"))};
    LayoutDocItem topItem = item(top, QStringLiteral("HViewFrame"), 9, secondScan, second);
    topItem.noSource = false;
    topItem.sourceCursorId = 11;
    topItem.secondSourceCursorId = 12;
    topItem.content =
        elementDocument(QStringLiteral("options"), QStringLiteral("<options zoom=\"2\"><grid on=\"1\"/></options>"));
    LayoutDocItem modelItem = item(model, QStringLiteral("LayoutItemModel3D"), 2, -1);
    if (kind == LayoutContext::SingleScan)
        modelItem.scanId = 0;
    LayoutDocItem measurementItem = item(measurement, QStringLiteral("LayoutItemMeasurement"), -1, 0, first);
    measurementItem.content =
        elementDocument(QStringLiteral("options"), QStringLiteral("<options><measurements values=\"a;b\"/></options>"));
    scans.items = {ascanItem, topItem, modelItem, measurementItem};

    HLayoutDoc single;
    single.name = QStringLiteral("Summary");
    LayoutDocItem summary = item(single.splitDescription, QStringLiteral("LayoutItemDefault"), -1, 0, first);
    single.items = {summary};

    context.sheets = {{scans, single}};
    context.cursorLinks = {link(12, 0, 11, 1, 2), link(11, 1, 12, 0, 6)};
    // The file indexes as reading gives them: of the item's file in a
    // multi-file layout, else 0.
    for (HLayoutDoc &sheet : context.sheets[0]) {
        for (LayoutDocItem &record : sheet.items)
            record.fileIndex = !multiFile ? 0 : record.fileKey.isEmpty() ? -1 : (record.fileKey == first ? 0 : 1);
    }
    return context;
}

// Records the correspondence of ids between two contexts.
class IdCorrespondence
{
public:
    // One to one: false when one id meets two.
    bool match(int left, int right)
    {
        const auto l = m_leftToRight.constFind(left);
        const auto r = m_rightToLeft.constFind(right);
        if (l != m_leftToRight.cend() || r != m_rightToLeft.cend())
            return l != m_leftToRight.cend() && r != m_rightToLeft.cend() && l.value() == right && r.value() == left;
        m_leftToRight.insert(left, right);
        m_rightToLeft.insert(right, left);
        return true;
    }

private:
    QHash<int, int> m_leftToRight;
    QHash<int, int> m_rightToLeft;
};

inline QString elementText(const QDomDocument &document)
{
    if (document.isNull())
        return QStringLiteral("<null>");
    QString text;
    QTextStream stream(&text);
    document.documentElement().save(stream, 0);
    return text;
}

// What differs between two contexts, ids aside (file keys too, which no
// file stores); empty when alike.
QString contextDifference(const LayoutContext &left, const LayoutContext &right);

} // namespace layout_samples
