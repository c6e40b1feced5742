// The layout XML writer: a kind-2 context with every element and attribute
// is written byte for byte as the golden file holds it; what each kind
// writes; and every context that the reader would refuse or read back as
// another is refused with code 4 before a file is touched.
#include "layoutsamples.h"

#include "layout/records/layoutcontext.h"
#include "layout/xml/layoutxmldoc.h"
#include "layout/xml/layoutxmlwriter.h"

#include "support/hexception.h"

#include "common/loggederrors.h"
#include "common/nesteddocuments.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomElement>
#include <QFile>
#include <QHashFunctions>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace layout_samples;

namespace {

// An unreadable file yields a marker with its path instead of empty bytes. Two missing files at
// different paths therefore still compare unequal, and the failure output names the file that
// could not be opened.
QByteArray readWrittenFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable ") + path.toUtf8() + '>';
    return file.readAll();
}

// The golden file beside this test in the source tree, found from the
// executable in the build tree.
QString goldenPath()
{
    const QString relative = QStringLiteral("tests/layout/xml/golden/sessionlayout.xml");
    // Climbs from the executable's directory towards the root and takes the first parent that
    // holds the file. The root itself is not searched. If nothing is found, the bare relative path
    // is returned, which then resolves against the working directory.
    for (QDir dir(QCoreApplication::applicationDirPath()); !dir.isRoot(); dir.cdUp()) {
        if (QFile::exists(dir.filePath(relative)))
            return dir.filePath(relative);
    }
    return relative;
}

// Attributes come out in the order of Qt's attribute hash: a fixed seed
// makes it the same in every run.
class FixedHashSeed
{
public:
    // The seed is global to the process, so it must not outlive the test that needs it: the
    // destructor passes -1, which tells Qt to pick a random seed again.
    FixedHashSeed() { qSetGlobalQHashSeed(0); }
    ~FixedHashSeed() { qSetGlobalQHashSeed(-1); }
};

// Builds the tree in memory only, so a check can look at elements without parsing bytes or
// touching a file. The local document ends on return, but the returned element is a counted
// reference that keeps its own subtree alive, so callers can walk down from it.
QDomElement rootOf(const LayoutContext &context)
{
    LayoutXmlDoc document;
    writeLayoutDoc(document, context);
    return document.documentElement();
}

TEST(LayoutXmlWriterTest, aSessionWithEveryElementAndAttributeIsWrittenAsTheGoldenFileHoldsIt)
{
    // Declared before the context so that the seed is already fixed when the sample's contents and
    // the written document fill their attribute hashes, and is released last.
    const FixedHashSeed seed;
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("session.utsession"));
    LayoutContext context = sampleContext(LayoutContext::MultiFile);
    context.saveToFile(path);
    EXPECT_EQ(readWrittenFile(path), readWrittenFile(goldenPath()));
    // A successful save also moves the context to the new path. The refusal test below checks the
    // opposite, that a failed save leaves the path as it was.
    EXPECT_EQ(context.path, path);
}

TEST(LayoutXmlWriterTest, eachKindWritesItsOwnPartsAndAnItemOfALeafIsItsLastRecord)
{
    struct Row
    {
        const char *what;
        // Receives a fresh kind-2 sample. It may edit it in place or assign a whole new context of
        // another kind.
        std::function<void(LayoutContext &)> change;
        std::function<void(const QDomElement &)> check;
    };
    // Follows the sample's first sheet: its root is a split, and the first child of that split is
    // an item. A missing step gives a null element, not a crash. A null element also has no
    // attributes, so a check that an attribute is absent needs a second check that reads a value
    // from the same item.
    const auto firstItem = [](const QDomElement &root) {
        return root.firstChildElement(QStringLiteral("SheetGroup"))
            .firstChildElement(QStringLiteral("Sheet"))
            .firstChildElement()
            .firstChildElement(QStringLiteral("Item"));
    };
    const Row rows[] = {
        {"kind 0: no file table and no file index, scan ids as the items have them",
         [](LayoutContext &context) { context = sampleContext(LayoutContext::SingleScan); },
         [&](const QDomElement &root) {
             EXPECT_TRUE(root.firstChildElement(QStringLiteral("FileTable")).isNull());
             EXPECT_FALSE(firstItem(root).hasAttribute(QStringLiteral("fileIndex")));
             // Reading a value here also proves that the item exists; without it the check for the
             // absent file index would pass on a null element.
             EXPECT_EQ(firstItem(root).attribute(QStringLiteral("scanId")), QStringLiteral("0"));
         }},
        {"kind 1: scan ids and no file table",
         [](LayoutContext &context) { context = sampleContext(LayoutContext::SingleFile); },
         [&](const QDomElement &root) {
             EXPECT_TRUE(root.firstChildElement(QStringLiteral("FileTable")).isNull());
             EXPECT_FALSE(firstItem(root).hasAttribute(QStringLiteral("fileIndex")));
             EXPECT_EQ(firstItem(root).attribute(QStringLiteral("scanId")), QStringLiteral("0"));
         }},
        {"kind 2: an item without a file key has the file index -1, the others that of the last file of their key",
         [](LayoutContext &context) {
             // The sample has two files, so the copy of file 1 lands at index 2 and its key now
             // occurs at 1 and 2. The item with that key must be written with 2, the last match,
             // not 1.
             context.files.append(context.files.at(1));
             context.sheets[0][0].items[0].fileKey.clear();
         },
         [&](const QDomElement &root) {
             EXPECT_EQ(firstItem(root).attribute(QStringLiteral("fileIndex")), QStringLiteral("-1"));
             // The neighbour of the first item is a nested split, and its first child is an item
             // that still has a file key.
             const QDomElement top = firstItem(root).nextSiblingElement().firstChildElement();
             EXPECT_EQ(top.attribute(QStringLiteral("fileIndex")), QStringLiteral("2"));
         }},
        {"two records of one leaf: the later one is written",
         [](LayoutContext &context) {
             HLayoutDoc &scans = context.sheets[0][0];
             // A copy of the first record, which therefore belongs to the same leaf. The type is
             // changed so that the output shows which of the two records was used, and the parts
             // that go with the old type are cleared.
             LayoutDocItem later = scans.items[0];
             later.itemType = QStringLiteral("LayoutItemSummary");
             later.subtype = -1;
             later.cursors.clear();
             later.secondLayers.clear();
             // Appended after the existing records, so it is the last one for its leaf.
             scans.items.push_back(later);
         },
         [&](const QDomElement &root) {
             EXPECT_EQ(firstItem(root).attribute(QStringLiteral("type")), QStringLiteral("LayoutItemSummary"));
         }},
        {"no links: an empty link list; three children: one element of three with their extents as stored",
         [](LayoutContext &context) {
             context.cursorLinks.clear();
             LayoutDocSplit &root = context.sheets[0][1].splitDescription;
             // The three nodes are handed first to child and then to item, which ties each record
             // to its leaf. The children have to be set up before the items are made from them.
             LayoutDocSplit a, b, c;
             root.orientation = LayoutDocSplit::Stacked;
             root.children = {child(a, 1), child(b, 7), child(c, 1000)};
             HLayoutDoc &single = context.sheets[0][1];
             single.items = {item(a, QStringLiteral("LayoutItemDefault"), -1, 0),
                             item(b, QStringLiteral("LayoutItemDefault"), -1, 0),
                             item(c, QStringLiteral("LayoutItemDefault"), -1, 0)};
         },
         [](const QDomElement &root) {
             const QDomElement links = root.firstChildElement(QStringLiteral("CursorLinks"));
             // A null element has no child nodes either, so the element's presence is checked
             // before its emptiness.
             EXPECT_FALSE(links.isNull());
             EXPECT_FALSE(links.hasChildNodes());
             const QDomElement column = root.firstChildElement(QStringLiteral("SheetGroup"))
                                            .firstChildElement(QStringLiteral("Sheet"))
                                            .nextSiblingElement()
                                            .firstChildElement();
             // The second sheet's root was a single leaf; with the stacked orientation and three
             // children it becomes a Column whose children carry row extents.
             EXPECT_EQ(column.tagName(), QStringLiteral("Column"));
             QStringList extents;
             for (QDomElement e = column.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
                 extents << e.attribute(QStringLiteral("rowExtent"));
             // The extents go out unchanged and in order; they are not scaled to shares of their
             // sum, 1008.
             EXPECT_EQ(extents, QStringList({"1", "7", "1000"}));
         }},
        {"a link kind beyond the ten names is written as the enumeration's bad value",
         [](LayoutContext &context) { context.cursorLinks[0].code = 12; },
         [](const QDomElement &root) {
             // A code that is too large is still written, with its number inside the text. A
             // negative code is refused instead, as the next test shows with -2.
             EXPECT_EQ(root.firstChildElement(QStringLiteral("CursorLinks"))
                           .firstChildElement()
                           .attribute(QStringLiteral("axisKind")),
                       QStringLiteral("TenWayChoice::12(BAD)"));
         }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts from a new sample, so the change of one row cannot leak into the next.
        LayoutContext context = sampleContext(LayoutContext::MultiFile);
        row.change(context);
        row.check(rootOf(context));
    }
}

TEST(LayoutXmlWriterTest, whatTheReaderWouldRefuseOrReadAsAnotherIsRefusedBeforeTheFileIsTouched)
{
    struct Row
    {
        const char *what;
        std::function<void(LayoutContext &)> change;
        // A fragment that the exception's message must contain, next to the path of the file.
        const char *message;
        // Text of an error that must also be logged, or null where the row makes no claim about
        // the log.
        const char *critical;
    };
    // Each change breaks one value of an otherwise valid context, so the message can be matched to
    // that value. For example, the subtype 34 has to appear in the exception as "subtype 34" and
    // also in a logged error.
    const Row rows[] = {
        {"a negative extent", [](LayoutContext &c) { c.sheets[0][0].splitDescription.children[1].extent = -1; },
         "negative size -1", nullptr},
        {"a file key of no file", [](LayoutContext &c) { c.sheets[0][0].items[1].fileKey = QStringLiteral("gone"); },
         "file gone", nullptr},
        {"a split node without orientation",
         [](LayoutContext &c) { c.sheets[0][0].splitDescription.children[1].orientation = 0; }, "orientation 0",
         nullptr},
        {"a root of orientation 5", [](LayoutContext &c) { c.sheets[0][1].splitDescription.orientation = 5; },
         "orientation 5", nullptr},
        {"a view type without a name", [](LayoutContext &c) { c.sheets[0][0].items[0].subtype = 34; }, "subtype 34",
         "HViewFrame: the subtype 34 has no name."},
        {"a cursor kind without a name", [](LayoutContext &c) { c.sheets[0][0].items[0].cursors[0].kind = 17; },
         "kind 17", nullptr},
        {"a cursor id of 0", [](LayoutContext &c) { c.sheets[0][0].items[0].secondLayers[0].id = 0; }, "id 0", nullptr},
        {"a link of a negative index", [](LayoutContext &c) { c.cursorLinks[1].referencedIndex = -1; },
         "negative number -1", nullptr},
        {"a negative link kind", [](LayoutContext &c) { c.cursorLinks[1].code = -2; }, "negative number -2", nullptr},
    };
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.xml"));
    const QByteArray kept("<kept/>");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        {
            // The file is written anew for each row, and the inner scope closes it, which flushes
            // the bytes before the save under test runs.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(kept);
        }
        LayoutContext context = sampleContext(LayoutContext::MultiFile);
        row.change(context);
        try {
            context.saveToFile(path);
            // Reached only if the save did not throw. The failure is recorded and the checks below
            // still run.
            ADD_FAILURE() << "saved";
        } catch (const HException &error) {
            EXPECT_EQ(error.code(), HException::FileFormat);
            EXPECT_TRUE(error.message().contains(path)) << qPrintable(error.message());
            EXPECT_TRUE(error.message().contains(QLatin1String(row.message))) << qPrintable(error.message());
        }
        if (row.critical) {
            // Taking the error out of the log also keeps it from being counted against a later
            // row.
            EXPECT_TRUE(tookLoggedError(QLatin1String(row.critical)));
        }
        // The old bytes must still be there: the refusal has to come before the file is opened for
        // writing, since opening would already truncate it.
        EXPECT_EQ(readWrittenFile(path), kept);
        // This is the path the sample starts with; a refused save must not replace it.
        EXPECT_EQ(context.path, QStringLiteral("/db/layouts/weld.xml"));
    }
}

TEST(LayoutXmlWriterTest, aSubtypeOfATypeWithoutSubtypesIsLoggedAndLeftOut)
{
    LayoutContext context = sampleContext(LayoutContext::MultiFile);
    // Here a subtype is dropped and the layout is still written, unlike the unnamed subtype 34
    // above, which belongs to a type that has subtypes and stops the save.
    context.sheets[0][1].items[0].subtype = 4;
    const QDomElement root = rootOf(context);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("LayoutItemDefault: an item of this type has no subtype")));
    const QDomElement item = root.firstChildElement(QStringLiteral("SheetGroup"))
                                 .firstChildElement(QStringLiteral("Sheet"))
                                 .nextSiblingElement()
                                 .firstChildElement();
    // The root of the second sheet is a leaf, so its item stands directly below the sheet.
    // Checking the tag first makes the next check meaningful, because a null element would lack
    // the attribute too.
    EXPECT_EQ(item.tagName(), QStringLiteral("Item"));
    EXPECT_FALSE(item.hasAttribute(QStringLiteral("subtype")));
}

// A content whose elements carry many attributes, which share buckets of
// Qt's attribute hash, and text that needs escapes.
QDomDocument crowdedContent(const QString &extra)
{
    QString attributes;
    // Gives s0="0", s1="3" and so on up to s23="69", so a value that lands on the wrong name can
    // be seen.
    for (int i = 0; i < 24; ++i)
        attributes += QStringLiteral(" s%1=\"%2\"").arg(i).arg(i * 3);
    // Both options and grid take the attribute list, since %1 occurs twice. The two-argument form
    // of arg fills the places in one pass and does not scan the inserted text again. The parsed
    // text holds a plain less-than sign, a tab and a carriage return, which a writer has to put
    // back into a form that parses the same.
    return elementDocument(QStringLiteral("options"),
                           QStringLiteral("<options%1><grid%1>a &lt; b\t&#xd;c</grid>%2<pen width=\"2\"/></options>")
                               .arg(attributes, extra));
}

TEST(LayoutXmlWriterTest, theBytesWrittenAreThoseOfTheDocumentTheWriterBuilds)
{
    struct Row
    {
        const char *what;
        std::function<void(LayoutContext &)> change;
    };
    const Row rows[] = {
        {"kind 0", [](LayoutContext &c) { c = sampleContext(LayoutContext::SingleScan); }},
        {"kind 1", [](LayoutContext &c) { c = sampleContext(LayoutContext::SingleFile); }},
        {"kind 2", [](LayoutContext &) {}},
        {"contents with many attributes and text",
         [](LayoutContext &c) {
             c.sheets[0][0].items[1].content = crowdedContent(QString());
             c.sheets[0][0].items[0].cursors[1].content = crowdedContent(QStringLiteral("<mark/>"));
         }},
        {"a content holding a comment, which only the DOM writes",
         [](LayoutContext &c) { c.sheets[0][0].items[1].content = crowdedContent(QStringLiteral("<!-- kept -->")); }},
    };
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("written.xml"));
    // Once with a fixed attribute order and once with a random one. No fixed bytes are expected
    // here, only that both ways of writing agree on the order within one run.
    for (const int seed : {0, -1}) {
        qSetGlobalQHashSeed(seed);
        for (const Row &row : rows) {
            SCOPED_TRACE(row.what);
            LayoutContext context = sampleContext(LayoutContext::MultiFile);
            // Must come before the subtype is set below, because a change may replace the whole
            // context.
            row.change(context);
            // A subtype that is not saved is logged once however the bytes
            // are written.
            context.sheets[0][1].items[0].subtype = 4;
            LayoutXmlDoc document;
            writeLayoutDoc(document, context);
            EXPECT_TRUE(tookLoggedError(QStringLiteral("LayoutItemDefault: an item of this type has no subtype")));
            // The text in memory and the saved file use different indents, so each is compared
            // with the document rendered at its own indent.
            EXPECT_EQ(context.toXmlText(), document.toByteArray(HXmlDoc::kBytesIndent));
            // Taking the errors empties the log, so the count after the save below starts from
            // zero again. One error here means that the subtype was visited once.
            EXPECT_EQ(takeLoggedErrors().size(), 1);
            context.saveToFile(path);
            EXPECT_EQ(readWrittenFile(path), document.toByteArray(HXmlDoc::kFileIndent));
            EXPECT_EQ(takeLoggedErrors().size(), 1);
        }
    }
    // The seed was set by hand in the loop, so it goes back to random for the tests that follow in
    // this process.
    qSetGlobalQHashSeed(-1);
}

TEST(LayoutXmlWriterTest, aLayoutNestedDeeperThanTheReaderTakesIsNotWritten)
{
    // The summary's item is the fourth level; its content nests below it.
    constexpr int kItemLevel = 4;
    struct Row
    {
        const char *what;
        int contentLevels;
        QByteArray extra;
        bool written;
    };
    // The depth of the whole layout is the item's level plus the levels of its content. The first
    // row gives (kMaxDepth - 4) + 4, exactly the limit, and the second is one above it. The third
    // adds a comment, which sends the content through the DOM, so that path has to keep the same
    // limit.
    const Row rows[] = {
        {"as deep as the reader takes", HXmlDoc::kMaxDepth - kItemLevel, QByteArray(), true},
        {"one level deeper", HXmlDoc::kMaxDepth - kItemLevel + 1, QByteArray(), false},
        {"one level deeper, written through the DOM", HXmlDoc::kMaxDepth - kItemLevel + 1, "<!-- c -->", false},
        {"far deeper", 4 * HXmlDoc::kMaxDepth, QByteArray(), false},
    };
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.xml"));
    const QByteArray kept("<kept/>");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(kept);
        }
        LayoutContext context = sampleContext(LayoutContext::MultiFile);
        QDomDocument &content = context.sheets[0][1].items[0].content;
        ASSERT_TRUE(content.setContent(nestedDocument("options", row.contentLevels, row.extra)));
        if (row.written) {
            // Reading the text back proves that the reader really accepts the limit, and the depth
            // of the content shows that no level was lost on the way.
            LayoutContext back;
            back.loadFromXmlText(context.toXmlText());
            EXPECT_EQ(HXmlDoc::nestingDepth(back.sheets[0][1].items[0].content), row.contentLevels);
            continue;
        }
        // Both ways out of a context must refuse, the text as well as the file. The lambdas refer
        // to this row's context and are run before it ends.
        const std::function<void()> writes[] = {[&] { context.toXmlText(); }, [&] { context.saveToFile(path); }};
        for (const auto &write : writes) {
            try {
                write();
                ADD_FAILURE() << "written";
            } catch (const HException &error) {
                EXPECT_EQ(error.code(), HException::FileFormat);
                // The message has to state the limit, so that a user can tell why the layout was
                // refused.
                EXPECT_TRUE(error.message().contains(QString::number(HXmlDoc::kMaxDepth)))
                    << qPrintable(error.message());
            }
        }
        EXPECT_EQ(readWrittenFile(path), kept);
    }
}

} // namespace
