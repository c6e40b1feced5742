/*
 * Builds seeds for the XML document target, then passes a named document for each of nine targets
 * to the shape seeds. Two of the documents are loaded from seeds in the corpus folder, so those
 * files have to be there first; the third is built node by node in memory. The layer seed written
 * here is also the one named for the xml_doc shapes, which puts writeXmlDocSeeds before
 * writeXmlShapeSeeds.
 */
#include "corpusseeds.h"

#include "seedwriting.h"

#include "layout/xml/hxmldoc.h"

#include <QDir>
#include <QDomElement>
#include <QString>

using namespace hmi::param;

namespace corpuswriter {

// The XML document of layout, session and palette files, in its two forms:
// a layer's parameters as embedded bytes, a configuration as a saved file,
// and a document of every kind of node it keeps, with the characters that
// its writer escapes.
void writeXmlDocSeeds()
{
    const QString target = QStringLiteral("xml_doc");
    const QDir corpus(corpusFolder());
    HXmlDoc layer;
    layer.load(corpus.filePath(QStringLiteral("layer_xml/gate_Normal.xml")));
    writeSeed(target, QStringLiteral("layer_bytes.xml"), layer.toXmlBytes());
    HXmlDoc configuration;
    configuration.load(corpus.filePath(QStringLiteral("snapshot/root_Debug_list.xml")));
    // This seed goes through the document's own save straight to its path in the corpus, so it
    // holds the form of a saved file, not the bytes of toXmlBytes.
    configuration.save(corpus.filePath(QStringLiteral("xml_doc/configuration_file.xml")));

    HXmlDoc kinds(QStringLiteral("layout"));
    kinds.appendChild(
        kinds.createProcessingInstruction(QStringLiteral("xml-stylesheet"), QStringLiteral("href=\"a.xsl\"")));
    kinds.appendChild(kinds.createComment(QStringLiteral(" before the root ")));
    QDomElement root = kinds.createElement(QStringLiteral("layout"));
    // A parser turns a raw tab, line feed or return in an attribute into a space, so these come
    // back intact only when written as character references.
    root.setAttribute(QStringLiteral("name"), QStringLiteral("\"quoted\" <&> \t tab \n line \r return"));
    // Characters of two, three and four UTF-8 bytes; the last takes a surrogate pair in a QString.
    root.setAttribute(QStringLiteral("description"), QString::fromUtf8("\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"));
    QDomElement mixed = kinds.createElement(QStringLiteral("note"));
    // XML forbids a literal "]]>" in plain text, so its ">" needs escaping too.
    mixed.appendChild(kinds.createTextNode(QStringLiteral("a < b & c ]]> d")));
    mixed.appendChild(kinds.createElement(QStringLiteral("break")));
    mixed.appendChild(kinds.createTextNode(QString::fromUtf8(" after \xf0\x9f\x98\x80")));
    root.appendChild(mixed);
    root.appendChild(kinds.createCDATASection(QStringLiteral("<raw & kept>")));
    root.appendChild(kinds.createProcessingInstruction(QStringLiteral("target"), QStringLiteral("data")));
    QDomElement options = kinds.createElement(QStringLiteral("options"));
    options.appendChild(kinds.createComment(QStringLiteral(" inside ")));
    options.appendChild(kinds.createElement(QStringLiteral("measurements")));
    root.appendChild(options);
    kinds.appendChild(root);
    writeSeed(target, QStringLiteral("node_kinds.xml"), kinds.toXmlBytes());
}

void writeXmlShapeSeeds()
{
    writeShapeSeeds(QStringLiteral("subtree_xml"), QStringLiteral("tree_Normal_values.xml"));
    writeShapeSeeds(QStringLiteral("snapshot"), QStringLiteral("root_Normal.xml"));
    writeShapeSeeds(QStringLiteral("snapshot_file"), QStringLiteral("root_Normal.xml"));
    writeShapeSeeds(QStringLiteral("hardware_entry"), QStringLiteral("entry_Normal.xml"));
    writeShapeSeeds(QStringLiteral("preferences"), QStringLiteral("prefs_Normal.xml"));
    writeShapeSeeds(QStringLiteral("curve_xml"), QStringLiteral("elements.xml"));
    writeShapeSeeds(QStringLiteral("file_settings"), QStringLiteral("configuration.xml"));
    writeShapeSeeds(QStringLiteral("layer_xml"), QStringLiteral("kind5_Normal.xml"));
    writeShapeSeeds(QStringLiteral("xml_doc"), QStringLiteral("layer_bytes.xml"));
}

} // namespace corpuswriter
