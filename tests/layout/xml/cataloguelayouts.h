#pragma once

// Layouts of views side by side, as the catalogue reads them from files
// written by the program's own writer.
#include "layout/records/layoutcontext.h"
#include "layout/xml/layoutxmldoc.h"

#include <QDir>
#include <QString>

#include <utility>
#include <vector>

namespace catalogue_layouts {

struct View
{
    int viewType;
    int scanId;
};

inline LayoutContext viewLayout(const QString &name, int kind, const std::vector<View> &views)
{
    LayoutContext context;
    context.kind = kind;
    context.layoutName = name;
    context.layoutDescription = name + QStringLiteral(" views");
    context.files.append(LayoutDocNode());
    HLayoutDoc document;
    document.name = name;
    document.splitDescription.orientation = LayoutDocSplit::SideBySide;
    for (const View &view : views) {
        LayoutDocSplit leaf;
        document.splitDescription.children.emplace_back(leaf, 1);
        LayoutDocItem item;
        item.nodeId = leaf.id;
        item.itemType = QStringLiteral("HViewFrame");
        item.subtype = view.viewType;
        item.scanId = view.scanId;
        item.fileIndex = 0;
        document.items.push_back(item);
    }
    context.sheets = {{document}};
    return context;
}

// Written into the folder under the file name, subfolders made.
inline QString saveLayout(const QString &folder, const QString &fileName, const LayoutContext &context)
{
    const QString path = QDir(folder).filePath(fileName);
    QDir().mkpath(QFileInfo(path).absolutePath());
    LayoutXmlDoc().saveContextToFile(context, path);
    return path;
}

// A file name, the layout's name, its kind and views.
inline LayoutContext oneScanLayout(const QString &name, std::vector<int> viewTypes)
{
    std::vector<View> views;
    for (int viewType : viewTypes)
        views.push_back({viewType, 0});
    return viewLayout(name, LayoutContext::SingleScan, views);
}

// One A-scan per scan.
inline LayoutContext scansLayout(const QString &name, int scanCount)
{
    std::vector<View> views;
    for (int scan = 0; scan < scanCount; ++scan)
        views.push_back({1, scan});
    return viewLayout(name, LayoutContext::SingleFile, views);
}

} // namespace catalogue_layouts
