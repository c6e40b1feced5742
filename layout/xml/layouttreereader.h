#pragma once

class LayoutXmlDoc;
class QDomElement;
struct LayoutContext;

// The most panes one split pane of a layout file holds: a sheet holds at most
// 24, and making a split description binary recurses once per pane.
constexpr int kMaxLayoutSplitChildren = 128;

// Reads the file table and the sheet groups of a layout document into the
// fresh context: its kind (multi-file with a file table, else single-scan
// with one empty file record), its files and its sheets, every split node,
// layout document and stored cursor id taking a fresh id (cursor ids through
// the document's id map). The contents of items and cursors are moved out
// of the document into the context. Nothing else of the context is
// touched. A damaged document is refused with HException code 4, the
// context left partly filled; what can be skipped is skipped with a line in
// the log.
void readLayoutSheets(LayoutXmlDoc &document, const QDomElement &root, LayoutContext &context);
