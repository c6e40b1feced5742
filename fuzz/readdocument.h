#pragma once

class QByteArray;

namespace hmi {
namespace param {
class Param;
class XmlSnapshot;
} // namespace param
} // namespace hmi

// Reads the document into the node as one transaction, as a loader does:
// a document that does not parse changes nothing; a reader that throws has
// its changes rejected; otherwise the transaction is rejected when asked,
// else committed when the tree validates and rejected when it does not.
void readDocumentInto(const QByteArray &bytes, hmi::param::Param *node, bool reject);

// The two steps of the reading, for a caller that looks at the document
// before it makes the node: false when the bytes do not parse.
bool parseDocument(const QByteArray &bytes, hmi::param::XmlSnapshot &document);
void restoreDocumentInto(const hmi::param::XmlSnapshot &document, hmi::param::Param *node, bool reject);
