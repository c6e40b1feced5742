/*
 * Compares a byte writer for DOM documents, and a streaming form of it, with what QDomDocument
 * writes itself. Expected bytes come from toByteArray() at several indents, so they hold whatever
 * Qt does with escapes, line breaks and attribute order. For streaming, one sequence of calls goes
 * both to the writer and to a small builder that makes a real document. The last test applies the
 * same comparison to snapshots of a parameter tree.
 */
#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/core/dombytes.h"
#include "param/core/dombyteswriter.h"
#include "param/core/xmlsnapshot.h"

#include <QDomElement>
#include <QHashFunctions>

#include <functional>
#include <vector>

using namespace hmi::param;
using testing_leaves::IntLeaf;
using testing_leaves::TextLeaf;

namespace {

// In Qt, -1 writes everything without added whitespace and 0 breaks lines without indenting; the
// other values indent by that many spaces per level.
const int kIndents[] = {-1, 0, 1, 3};

void expectQtBytes(const QDomDocument &document, const char *label)
{
    for (int indent : kIndents)
        EXPECT_EQ(domBytes(document, indent), document.toByteArray(indent)) << label << ", indent " << indent;
}

// A text that does not parse is reported with the parser's message but does not stop the test; the
// caller still gets a document.
QDomDocument parsed(const QString &text)
{
    QDomDocument document;
    QString message;
    EXPECT_TRUE(document.setContent(text, &message)) << qPrintable(message);
    return document;
}

// Texts that parsing cannot give: carriage returns kept, lone surrogates.
const QString kAwkwardText = QStringLiteral("a\rb\r\nc\td]]>e]>f>\"'<&") + QChar(0xd800) + QStringLiteral("x")
    + QChar(0xdc00) + QChar(0xd83d) + QChar(0xde00) + QStringLiteral("\u00e9\u4e2d\u20ac\ufffe\uffff") + QChar(0xd800);

QDomDocument builtDocument()
{
    QDomDocument document(QStringLiteral("QuillonParameters"));
    QDomElement top = document.createElement(QStringLiteral("top"));
    document.appendChild(top);
    QDomElement many = document.createElement(QStringLiteral("many"));
    // Enough attributes for some to share a bucket of the attribute hash, where their order
    // depends on how they were inserted.
    for (int i = 0; i < 40; ++i)
        many.setAttribute(QStringLiteral("a%1").arg(i), i);
    top.appendChild(many);
    QDomElement awkward = document.createElement(QStringLiteral("awkward"));
    awkward.setAttribute(QStringLiteral("value"), kAwkwardText);
    awkward.appendChild(document.createTextNode(kAwkwardText));
    top.appendChild(awkward);
    QDomElement mixed = document.createElement(QStringLiteral("mixed"));
    mixed.appendChild(document.createTextNode(QStringLiteral("lead")));
    mixed.appendChild(document.createElement(QStringLiteral("inner")));
    // Two texts side by side, as no parser would leave them: the writer must not put a line break
    // or an indent between them.
    mixed.appendChild(document.createTextNode(QStringLiteral("one")));
    mixed.appendChild(document.createTextNode(QStringLiteral("two")));
    // A surrogate pair split over texts, with an empty one between.
    mixed.appendChild(document.createTextNode(QStringLiteral("three") + QChar(0xd83d)));
    mixed.appendChild(document.createTextNode(QString()));
    // Its first character completes the pair begun two nodes earlier, across the empty text. Its
    // last one opens another pair that an element follows, so that one stays alone.
    mixed.appendChild(document.createTextNode(QString(QChar(0xde00)) + QChar(0xd83d)));
    mixed.appendChild(document.createElement(QStringLiteral("tail")));
    top.appendChild(mixed);
    top.appendChild(document.createElement(QStringLiteral("empty")));
    top.appendChild(document.createTextNode(QString()));
    return document;
}

TEST(DomBytes, writesTheBytesOfQDomDocument)
{
    struct Case
    {
        const char *label;
        // A function and not a finished document, so that each document is built only when its
        // case runs.
        std::function<QDomDocument()> make;
    };
    const Case cases[] = {
        {"null document", [] { return QDomDocument(); }},
        {"named empty document", [] { return QDomDocument(QStringLiteral("QuillonParameters")); }},
        {"one empty element", [] { return parsed(QStringLiteral("<a/>")); }},
        {"document type and nesting",
         [] {
             return parsed(QStringLiteral("<!DOCTYPE Q><a x=\"1\"><b><c y=\"&lt;&amp;&gt;&quot;'\"/>"
                                          "</b><d/></a>"));
         }},
        {"text beside elements", [] { return parsed(QStringLiteral("<a>t<b>u</b>v<c/><d>w<e/></d></a>")); }},
        {"non-ASCII names and values",
         [] {
             return parsed(QStringLiteral("<gr\u00f6\u00dfe \u00e4=\"\u00fc\u20ac\u4e2d\U0001F600\">"
                                          "\u00e9\U0001F600<\u4e2d/></gr\u00f6\u00dfe>"));
         }},
        {"built by hand", builtDocument},
        {"text outside elements",
         [] {
             QDomDocument document;
             document.appendChild(document.createTextNode(QStringLiteral("\"q\"\r<")));
             document.appendChild(document.createElement(QStringLiteral("a")));
             return document;
         }},
        // Written by QDomDocument itself.
        {"comment and processing instruction",
         [] { return parsed(QStringLiteral("<a><!-- c --><?pi data?><b/></a>")); }},
        {"XML declaration",
         [] {
             return parsed(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a v=\"\u00e9\u4e2d\"/>"));
         }},
        {"CDATA", [] { return parsed(QStringLiteral("<a><![CDATA[<x>]]></a>")); }},
        {"system identifier", [] { return parsed(QStringLiteral("<!DOCTYPE a SYSTEM \"a.dtd\"><a/>")); }},
        {"internal entity", [] { return parsed(QStringLiteral("<!DOCTYPE a [<!ENTITY e \"text\">]><a>&e;</a>")); }},
        {"namespaces",
         [] {
             QDomDocument document;
             QDomElement a = document.createElementNS(QStringLiteral("urn:x"), QStringLiteral("x:a"));
             a.setAttributeNS(QStringLiteral("urn:y"), QStringLiteral("y:b"), QStringLiteral("1"));
             document.appendChild(a);
             return document;
         }},
    };
    for (const Case &c : cases)
        expectQtBytes(c.make(), c.label);
}

// Builds through QDomDocument what a DomBytesWriter is given to stream.
class DomBuilder
{
public:
    // Has to come first: it replaces the document, and elements created before would belong to the
    // old one.
    void writeDocumentType(const QString &name) { document = QDomDocument(name); }
    void startElement(const QString &name) { open.push_back(document.createElement(name)); }
    void addAttribute(const QString &name, const QString &value) { open.back().setAttribute(name, value); }
    bool writeCopy(const QDomElement &element)
    {
        // The element belongs to another document, so a deep copy is imported and the source stays
        // as it is. The result is always true, as a real document can take any element; the
        // streaming writer may refuse.
        open.back().appendChild(document.importNode(element, true));
        return true;
    }
    void endElement()
    {
        // The element is taken off the stack first, so that back() is then its parent. With the
        // stack empty it is the root and goes into the document. Each call needs a matching
        // startElement().
        const QDomElement element = open.back();
        open.pop_back();
        if (open.empty())
            document.appendChild(element);
        else
            open.back().appendChild(element);
    }

    QDomDocument document;
    // The elements not yet ended, the innermost last.
    std::vector<QDomElement> open;
};

// Many attributes share buckets of the attribute hash: the order they come
// out in depends on the order they were set in and, for a copy, on the
// order of its source.
template <typename Sink>
void streamedDocument(Sink &sink, const QDomDocument &source)
{
    sink.writeDocumentType(QStringLiteral("QuillonLayout"));
    sink.startElement(QStringLiteral("layout"));
    // Counts down, whereas builtDocument() counts up, so the two sets of attributes collide in a
    // different order.
    for (int i = 40; i > 0; --i)
        sink.addAttribute(QStringLiteral("a%1").arg(i), QString::number(i));
    // Sets a name the loop has already set to 7: the second value must win without the attribute
    // being written twice.
    sink.addAttribute(QStringLiteral("a7"), QStringLiteral("set twice"));
    sink.startElement(QStringLiteral("empty"));
    sink.endElement();
    sink.startElement(QStringLiteral("item"));
    sink.addAttribute(QStringLiteral("value"), kAwkwardText);
    // Copies each child element of the source root in turn; texts directly below the root are
    // passed over.
    for (QDomElement e = source.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        sink.writeCopy(e);
    sink.startElement(QStringLiteral("after"));
    sink.endElement();
    sink.endElement();
    sink.startElement(QStringLiteral("only"));
    sink.writeCopy(source.documentElement().firstChildElement(QStringLiteral("many")));
    sink.endElement();
    sink.endElement();
}

TEST(DomBytes, streamedElementsAndCopiesAreWrittenAsTheDocumentTheyWouldBuild)
{
    // A seed of 0 gives a repeatable order, and -1 lets Qt draw a random one, here twice, so the
    // match must not depend on one particular attribute order.
    for (const int seed : {0, -1, -1}) {
        qSetGlobalQHashSeed(seed);
        // Built after the seed is set, so that its attribute hashes use that seed.
        const QDomDocument source = builtDocument();
        for (int indent : kIndents) {
            DomBuilder built;
            streamedDocument(built, source);
            DomBytesWriter streamed(indent);
            streamedDocument(streamed, source);
            EXPECT_EQ(streamed.bytes(), built.document.toByteArray(indent)) << "indent " << indent;
            // Layout, item, the copy of "mixed" and what is inside it.
            EXPECT_EQ(streamed.deepest(), 4);
        }
    }
    qSetGlobalQHashSeed(-1);
}

TEST(DomBytes, aCopyHoldingWhatOnlyTheDocumentWritesIsNotStreamed)
{
    // Some of these hold the unsupported part in a child, so the check has to look through the
    // whole subtree and not just at its top.
    const char *const texts[] = {"<a><!-- c --></a>", "<a><b><?pi data?></b></a>", "<a><![CDATA[<x>]]></a>",
                                 "<a xmlns=\"urn:x\"/>", "<a><b xmlns:y=\"urn:y\" y:c=\"1\"/></a>"};
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        QDomDocument source;
        // The second argument turns namespace processing on; without it the xmlns cases would be
        // read as plain attributes.
        ASSERT_TRUE(source.setContent(QString::fromUtf8(text), true));
        DomBytesWriter streamed(1);
        streamed.startElement(QStringLiteral("layout"));
        EXPECT_FALSE(streamed.writeCopy(source.documentElement()));
    }
}

// Supplies the parameter tree that a snapshot is taken from.
class DomBytesSnapshotTest : public ParamTreeTest
{
};

TEST_F(DomBytesSnapshotTest, snapshotBytesAreThoseOfItsDocument)
{
    ParamLocker locker;
    Param *probe = new Param(root(), QStringLiteral("probe"));
    // The leaves cover a number, markup characters with a tab and a line break, non-ASCII names
    // and values, an empty text and a nested group.
    new IntLeaf(probe, QStringLiteral("elements"), 64);
    new TextLeaf(probe, QStringLiteral("label"), QStringLiteral("<\"wedge\" & 'shoe'>\t\n]]>"));
    new TextLeaf(probe, QStringLiteral("l\u00e4nge"), QStringLiteral("\u00b5m \u4e2d\u6587"));
    new TextLeaf(probe, QStringLiteral("empty"));
    Param *group = new Param(probe, QStringLiteral("group"));
    new IntLeaf(group, QStringLiteral("count"), 3);
    for (XmlMode mode : {XmlNormal, XmlIdentity, XmlDebug}) {
        const XmlSnapshot snapshot(probe, mode);
        // The snapshot is itself a document, so its own bytes can be checked against Qt's output
        // at indent 1, in each mode.
        EXPECT_EQ(snapshot.bytes(), snapshot.toByteArray(1)) << qPrintable(XmlSnapshot::modeLabel(mode));
    }
    const QByteArray bytes = XmlSnapshot(probe).bytes();
    // An empty value is still written as an attribute and not left out.
    EXPECT_TRUE(bytes.contains("<empty value=\"\"/>")) << bytes.constData();
    // The two escapes are the UTF-8 bytes of the umlaut. The n after them is no hex digit, so the
    // second escape ends where it should.
    EXPECT_TRUE(bytes.contains("l\xc3\xa4nge")) << bytes.constData();
}

} // namespace
