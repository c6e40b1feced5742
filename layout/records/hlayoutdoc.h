#pragma once

#include "layout/records/layoutdocitem.h"  // held by value
#include "layout/records/layoutdocsplit.h" // held by value

#include <QString>

#include <vector>

// One tab sheet's layout: its name (the tab text), its split description
// and one item record per leaf of it. A new document's root takes a fresh
// id; a copy takes the source's ids and holds documents of its own.
struct HLayoutDoc
{
    // Empties the name and the items; the root keeps its id and becomes a
    // leaf.
    void clear();

    QString name;
    LayoutDocSplit splitDescription;
    std::vector<LayoutDocItem> items;
};
