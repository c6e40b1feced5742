#pragma once

#include <QByteArray>

class QDomDocument;

namespace hmi {
namespace param {

// The bytes QDomDocument::toByteArray(indent) gives, written in one pass
// straight into the byte array. Documents with a node this writer does not
// make itself (an XML declaration, a document type with identifiers or
// declarations, namespaces, CDATA, comments, processing instructions, entity
// references) are written by QDomDocument.
QByteArray domBytes(const QDomDocument &document, int indent);

} // namespace param
} // namespace hmi
