#pragma once

class LayoutXmlDoc;
struct LayoutContext;

// The layout context of a parsed layout document: its root checked, its
// name, description and path, its files and sheets, its cursor links, every
// stored cursor id renumbered through the document's id map (emptied first),
// then normalised. The contents of items and cursors are moved out of the
// document into the context. A damaged document is HException code 4; what can be
// skipped is skipped with a line in the log.
LayoutContext readLayoutDoc(LayoutXmlDoc &document);
