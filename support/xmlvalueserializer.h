#pragma once

#include "support/doublelistvaluemap.h" // the map type of the signatures

class QByteArray;
class QDomDocument;
class QDomElement;
class QDomNode;
class QString;

// Writes curve families into configuration XML and reads them back, in two
// forms: the compressed form, one text node with the family as a compressed
// data stream in base64 (lines of 60 characters), which the configuration
// parameters use; and the element form, a "CurveFamily" element with one
// "Curve" element per curve. Nothing here throws: bad input shrinks the
// result (a damaged compressed text reads as an empty family, never as part
// of one). Stateless; create one where needed. The nodes it returns belong
// to no document: append them where they go.
class XmlValueSerializer
{
public:
    virtual ~XmlValueSerializer();

    virtual QString containerElementName() const;
    // The compressed form; a null node for an empty family.
    virtual QDomNode writeBinaryMapToXml(const DoubleListValueMap &map) const;
    // Characters outside the base64 alphabet (line ends, indentation) are
    // skipped. Every curve is kept, several under one key included.
    virtual DoubleListValueMap readBinaryMapFromXml(const QString &text) const;
    // The element form, curves without points left out; a null node for an
    // empty family.
    virtual QDomNode writeMapAsElements(const DoubleListValueMap &map) const;
    // A text or character-data node in the compressed form, an element in the
    // element form; any other node gives an empty family.
    virtual DoubleListValueMap readMapFromNode(const QDomNode &node) const;
    // A curve from comma-separated "x,y" lines after one header line, with the
    // key read from keyText; lines that do not give two coordinates of at
    // least 0 are left out. A negative or unreadable key gives the default
    // curve.
    virtual DoubleListValue readCurveFromLines(const QString &lines, const QString &keyText) const;
    // Below the element, empties (keepContainer) or removes the first
    // container child; where an element has none, its children are searched.
    virtual void clearValueElements(QDomElement element, bool keepContainer) const;
    // A copy of the document in which the first container below the root
    // holds newContent alone (created when missing), or in which the
    // containers are removed when newContent is null; UTF-8, indented by one
    // space.
    virtual QByteArray replaceValueInDocument(const QDomNode &newContent, const QDomDocument &document) const;
    // The curves of the container element; a later curve of the same key
    // replaces an earlier one.
    virtual DoubleListValueMap readMapFromElements(const QDomNode &node) const;

    QDomElement writeCurveEntry(QDomDocument &document, const DoubleListValue &curve) const;
    DoubleListValueMap readCurveEntries(const QDomElement &element) const;
    // The default curve for a node that is not a curve element with a key of
    // at least 0.
    DoubleListValue readCurveEntry(const QDomNode &node) const;
    // No points at all when any coordinate is unreadable.
    QVector<Point2D> readCurvePoints(const QDomElement &curve) const;
    // 0 for the zero keyword in any letter case, else the decimal number
    // (dot as separator); a negative value for a text that is not a number.
    double readKeyNumber(const QString &text) const;
    // x and y of an "x,y" line; both negative when either is unreadable, and
    // with a warning when the line does not have exactly two columns.
    Point2D parsePointLine(const QString &line) const;
};
