#pragma once

#include <QString>

class LayoutXmlDoc;
class QByteArray;
struct LayoutContext;

// Replaces the document by the layout XML of the context; the context is only
// read. Everything the reader would refuse or read back as something else is
// refused here with HException code 4, before any file is written: a
// negative extent, a split node that is neither stacked nor side by side, an
// item's file id that no file of a multi-file context holds, a subtype or
// layer kind without a name, a cursor id of 0 or less, a link with a negative
// number. A pane without an item is written as an empty pane. The bytes of a
// document nested deeper than the reader takes are refused by HXmlDoc.
void writeLayoutDoc(LayoutXmlDoc &document, const LayoutContext &context);

// The bytes HXmlDoc gives of the document writeLayoutDoc makes, indented by
// the indent: streamed without building the document, except for a context
// whose contents hold nodes that only QDomDocument writes. Refused as
// writeLayoutDoc refuses, and a document nested deeper than HXmlDoc reads
// as HXmlDoc refuses to save it to the path, or, for an empty path, to give
// its bytes.
QByteArray writeLayoutBytes(const LayoutContext &context, int indent, const QString &path = QString());
