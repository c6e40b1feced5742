// The layout records as values: a copied context or document keeps the
// source's ids and contents but shares no DOM node with it (also when the
// copy is changed through a read-only path), a copied content is named
// "options", clearing empties everything, and the single-view test counts
// sheet groups, documents and file records only.
#include "layout/records/layoutcontext.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QMetaType>
#include <QObject>

#include <gtest/gtest.h>

namespace {

// Fills one context with values, options and layers, copies it in several ways and checks that
// each copy holds the same values and stands apart from its source. filledContext makes the data,
// expectSameValues compares a copy with the source, editDocuments then changes the copy and
// expectUnedited looks for that change in the source. The comparison has to come before the edit,
// because the edit overwrites values that are compared. The receiver stores what queued calls
// deliver, so their arguments go through the same steps. The last two tests check clear and
// isSingleView on their own.
class ContextReceiver : public QObject
{
    Q_OBJECT

public slots:
    void takeContext(const LayoutContext &context) { contexts.push_back(context); }
    void takeDocument(const HLayoutDoc &document) { documents.push_back(document); }

public:
    std::vector<LayoutContext> contexts;
    std::vector<HLayoutDoc> documents;
};

// Returns a handle to a new tree of a root with a value attribute and one child. The child gives
// editDocuments a node to remove, so that a change of structure is tested besides a change of an
// attribute.
QDomDocument documentOf(const QString &typeName, const QString &element, const QString &value)
{
    QDomDocument document(typeName);
    QDomElement root = document.createElement(element);
    root.setAttribute(QStringLiteral("value"), value);
    root.appendChild(document.createElement(QStringLiteral("inner")));
    document.appendChild(root);
    return document;
}

QString valueOf(const QDomDocument &document)
{
    // A null document has a null root, whose attribute reads as an empty string, so a lost content
    // fails the comparison instead of stopping the test run.
    return document.documentElement().attribute(QStringLiteral("value"));
}

// One sheet of two leaves: a view with options, two cursors and a second
// layer, and an item without content; two file records and a link.
LayoutContext filledContext()
{
    LayoutContext context;
    context.kind = LayoutContext::MultiFile;
    HLayoutDoc document;
    document.name = QStringLiteral("Sheet 1");
    LayoutDocSplitChild left;
    left.extent = 3;
    LayoutDocSplitChild right;
    right.extent = 5;
    document.splitDescription.orientation = LayoutDocSplit::SideBySide;
    document.splitDescription.children = {left, right};

    LayoutDocItem view;
    // The item names its pane by the pane's id. The number is not chosen here, which is why
    // expectSameValues compares it with the source and not with a literal.
    view.nodeId = left.id;
    view.scanId = 1;
    view.fileKey = QStringLiteral("file1");
    view.itemType = QStringLiteral("HViewFrame");
    view.subtype = 7;
    view.noSource = false;
    view.sourceCursorId = 11;
    view.secondSourceCursorId = 12;
    view.fileIndex = 1;
    // The type name given here differs from the one a copied content must have, so the doctype
    // check in expectSameValues shows that copying sets the name.
    view.content = documentOf(QStringLiteral("viewSettings"), QStringLiteral("options"), QStringLiteral("view"));
    LayoutDocLayer cursor;
    cursor.kind = 1;
    cursor.id = 21;
    cursor.content = documentOf(QStringLiteral("cursor"), QStringLiteral("layer"), QStringLiteral("cursor"));
    // This layer gets no content, so its document stays null, and a copy has to leave it null
    // instead of making an empty tree for it.
    LayoutDocLayer bare;
    bare.kind = 5;
    bare.id = 22;
    view.cursors = {cursor, bare};
    LayoutDocLayer annotation;
    annotation.kind = 6;
    annotation.id = 23;
    annotation.content = documentOf(QString(), QStringLiteral("layer"), QStringLiteral("annotation"));
    view.secondLayers = {annotation};
    document.items.push_back(view);

    LayoutDocItem empty;
    empty.nodeId = right.id;
    empty.itemType = QStringLiteral("LayoutItemDefault");
    document.items.push_back(empty);
    context.sheets = {{document}};

    LayoutDocNode file;
    file.scanCount = 2;
    file.scanKinds = {{0, 3}, {1, 4}};
    file.filePath = QStringLiteral("/data/a.utdata");
    file.fileKey = QStringLiteral("file1");
    // The default record comes first so that the filled one stands at index 1, which is the view's
    // fileIndex; its key is also the view's fileKey.
    context.files = {LayoutDocNode(), file};
    // The first number, 21, is the id of the view's cursor with a content. expectSameValues
    // compares the list of links as a whole.
    context.cursorLinks = {LayoutCursorLink{21, 0, 31, 1, 2}};
    context.path = QStringLiteral("/layouts/a.xml");
    context.layoutName = QStringLiteral("Two views");
    context.layoutDescription = QStringLiteral("A view and an empty pane");
    return context;
}

// The copy is edited through read-only paths as well: QDomDocument is a
// handle, and a copy that shared the tree would show the edit in the source.
void editDocuments(const LayoutContext &copy)
{
    // The context must have a first item with a content, a cursor and a second layer that each
    // hold a document. documentElement returns a handle by value, so the const reference does not
    // keep the tree from being changed.
    const LayoutDocItem &view = copy.sheets.at(0).at(0).items.at(0);
    view.content.documentElement().setAttribute(QStringLiteral("value"), QStringLiteral("edited"));
    view.content.documentElement().removeChild(view.content.documentElement().firstChild());
    view.cursors.at(0).content.documentElement().setAttribute(QStringLiteral("value"), QStringLiteral("edited"));
    view.secondLayers.at(0).content.documentElement().setAttribute(QStringLiteral("value"), QStringLiteral("edited"));
}

// Reads back the four places that editDocuments changes: the three value attributes and the inner
// child. The text in how tells in a failure message which way of copying was used.
void expectUnedited(const LayoutContext &source, const char *how)
{
    const LayoutDocItem &view = source.sheets.at(0).at(0).items.at(0);
    EXPECT_EQ(valueOf(view.content), QStringLiteral("view")) << how;
    EXPECT_FALSE(view.content.documentElement().firstChildElement(QStringLiteral("inner")).isNull()) << how;
    EXPECT_EQ(valueOf(view.cursors.at(0).content), QStringLiteral("cursor")) << how;
    EXPECT_EQ(valueOf(view.secondLayers.at(0).content), QStringLiteral("annotation")) << how;
}

// Each list of the copy that is indexed more deeply has its size asserted first, and a failed
// assertion leaves this helper only, not the calling test. Values set as literals in filledContext
// are mostly compared as literals, the node ids with the source.
void expectSameValues(const LayoutContext &copy, const LayoutContext &source, const char *how)
{
    EXPECT_EQ(copy.kind, source.kind) << how;
    ASSERT_EQ(copy.sheets.size(), 1u) << how;
    ASSERT_EQ(copy.sheets[0].size(), 1u) << how;
    const HLayoutDoc &document = copy.sheets[0][0];
    const HLayoutDoc &original = source.sheets[0][0];
    EXPECT_EQ(document.name, original.name) << how;
    EXPECT_EQ(document.splitDescription.id, original.splitDescription.id) << how;
    EXPECT_EQ(document.splitDescription.orientation, LayoutDocSplit::SideBySide) << how;
    ASSERT_EQ(document.splitDescription.children.size(), 2u) << how;
    EXPECT_EQ(document.splitDescription.children[1].id, original.splitDescription.children[1].id) << how;
    EXPECT_EQ(document.splitDescription.children[1].extent, 5) << how;
    ASSERT_EQ(document.items.size(), 2u) << how;
    const LayoutDocItem &view = document.items[0];
    EXPECT_EQ(view.nodeId, original.items[0].nodeId) << how;
    EXPECT_EQ(view.scanId, 1) << how;
    EXPECT_EQ(view.fileKey, QStringLiteral("file1")) << how;
    EXPECT_EQ(view.itemType, QStringLiteral("HViewFrame")) << how;
    EXPECT_EQ(view.subtype, 7) << how;
    EXPECT_FALSE(view.noSource) << how;
    EXPECT_EQ(view.sourceCursorId, 11) << how;
    EXPECT_EQ(view.secondSourceCursorId, 12) << how;
    EXPECT_EQ(view.fileIndex, 1) << how;
    EXPECT_EQ(valueOf(view.content), QStringLiteral("view")) << how;
    EXPECT_EQ(view.content.doctype().name(), QStringLiteral("options")) << how << ": whatever the source's type";
    ASSERT_EQ(view.cursors.size(), 2u) << how;
    EXPECT_EQ(view.cursors[0].kind, 1) << how;
    EXPECT_EQ(view.cursors[0].id, 21) << how;
    EXPECT_EQ(valueOf(view.cursors[0].content), QStringLiteral("cursor")) << how;
    // The layer was filled under the type name "cursor". Unlike an item's content, a copied layer
    // content ends up with an empty name.
    EXPECT_EQ(view.cursors[0].content.doctype().name(), QString()) << how;
    EXPECT_EQ(view.cursors[1].id, 22) << how;
    EXPECT_TRUE(view.cursors[1].content.isNull()) << how;
    ASSERT_EQ(view.secondLayers.size(), 1u) << how;
    EXPECT_EQ(view.secondLayers[0].id, 23) << how;
    EXPECT_TRUE(document.items[1].content.isNull()) << how << ": an empty content stays empty";
    EXPECT_EQ(copy.files.size(), 2) << how;
    EXPECT_EQ(copy.files[1].scanKinds.value(1), 4) << how;
    EXPECT_EQ(copy.files[1].filePath, QStringLiteral("/data/a.utdata")) << how;
    EXPECT_EQ(copy.cursorLinks, source.cursorLinks) << how;
    EXPECT_EQ(copy.path, source.path) << how;
    EXPECT_EQ(copy.layoutName, source.layoutName) << how;
    EXPECT_EQ(copy.layoutDescription, source.layoutDescription) << how;
}

TEST(LayoutContextTest, copiesKeepTheValuesAndShareNoDomNodeWithTheirSource)
{
    const LayoutContext source = filledContext();
    {
        const LayoutContext copy(source);
        expectSameValues(copy, source, "copy construction");
        editDocuments(copy);
        expectUnedited(source, "copy construction");
    }
    {
        // The target is filled beforehand, so assignment has to replace its lists. Appending to
        // them would break the asserted sizes, such as one sheet group and two cursors.
        LayoutContext assigned = filledContext();
        assigned = source;
        expectSameValues(assigned, source, "assignment");
        editDocuments(assigned);
        expectUnedited(source, "assignment");
    }
    {
        LayoutContext context;
        context.sheets = {{source.sheets[0][0]}};
        // The edit that follows reaches document 0 only, so document 1 must still read "view"
        // afterwards.
        context.sheets[0].push_back(context.sheets[0][0]);
        editDocuments(context);
        expectUnedited(source, "document copy");
        EXPECT_EQ(valueOf(context.sheets[0][1].items[0].content), QStringLiteral("view"))
            << "a document copied within one context is its own as well";
    }
    {
        // The source is const and still needed for the check, so it is a copy of it that is moved
        // from.
        LayoutContext copy(source);
        LayoutContext moved(std::move(copy));
        editDocuments(moved);
        expectUnedited(source, "a move of a copy");
    }
}

TEST(LayoutContextTest, contextsAndDocumentsPassQueuedCallsAsCopiesOfTheirOwn)
{
    // A queued call finds the argument's type by its name in order to copy the value into the
    // event. This test registers nothing itself, so a known id here means that the registration
    // has already happened.
    EXPECT_NE(QMetaType::type("LayoutContext"), int(QMetaType::UnknownType)) << "registered when the library is loaded";
    EXPECT_NE(QMetaType::type("HLayoutDoc"), int(QMetaType::UnknownType)) << "registered when the library is loaded";
    const LayoutContext source = filledContext();
    ContextReceiver receiver;
    // The call posts an event and returns before the slot runs, so a true result says only that
    // the slot and its argument type were found.
    ASSERT_TRUE(
        QMetaObject::invokeMethod(&receiver, "takeContext", Qt::QueuedConnection, Q_ARG(LayoutContext, source)));
    ASSERT_TRUE(QMetaObject::invokeMethod(&receiver, "takeDocument", Qt::QueuedConnection,
                                          Q_ARG(HLayoutDoc, source.sheets[0][0])));
    // Delivers both posted calls in this thread; until then the receiver's vectors are empty.
    QCoreApplication::processEvents();
    ASSERT_EQ(receiver.contexts.size(), 1u);
    ASSERT_EQ(receiver.documents.size(), 1u);
    expectSameValues(receiver.contexts[0], source, "queued");
    editDocuments(receiver.contexts[0]);
    // editDocuments takes a context, so the received document is put into one, which copies it
    // once more.
    LayoutContext holder;
    holder.sheets = {{receiver.documents[0]}};
    editDocuments(holder);
    expectUnedited(source, "queued");
}

TEST(LayoutContextTest, clearLeavesAnEmptyKindZeroContext)
{
    LayoutContext context = filledContext();
    context.clear();
    // The filled context was MultiFile, so this fails if clear empties the lists but leaves the
    // kind.
    EXPECT_EQ(context.kind, LayoutContext::SingleScan);
    EXPECT_TRUE(context.sheets.empty());
    EXPECT_TRUE(context.files.isEmpty());
    EXPECT_TRUE(context.cursorLinks.isEmpty());
    EXPECT_TRUE(context.path.isEmpty());
    EXPECT_TRUE(context.layoutName.isEmpty());
    EXPECT_TRUE(context.layoutDescription.isEmpty());

    HLayoutDoc document = filledContext().sheets[0][0];
    // Read before clear, because the id is not a number known to the test.
    const int rootId = document.splitDescription.id;
    document.clear();
    EXPECT_TRUE(document.name.isEmpty());
    EXPECT_EQ(document.splitDescription.id, rootId) << "the root keeps its id";
    EXPECT_TRUE(document.splitDescription.isLeaf());
    EXPECT_EQ(document.splitDescription.orientation, LayoutDocSplit::Leaf);
    EXPECT_TRUE(document.items.empty());
}

TEST(LayoutContextTest, aSingleViewIsOneDocumentOfOneFileOutsideMultiFileLayouts)
{
    // Every document in the table is a copy of this one with two panes, so the number of panes
    // cannot be what decides.
    HLayoutDoc severalLeaves = filledContext().sheets[0][0];
    struct Case
    {
        const char *what;
        int kind;
        int groups;
        int documentsInFirst;
        int files;
        bool singleView;
    };
    // The first three rows differ in the kind alone. From the fourth on the kind stays 0 and a
    // count departs from one, below it and above it. Without a sheet group the document count is
    // not used.
    const Case cases[] = {
        {"kind 0, one document of several leaves", 0, 1, 1, 1, true},
        {"kind 1", 1, 1, 1, 1, true},
        {"kind 2 with one of everything", 2, 1, 1, 1, false},
        {"no sheet group", 0, 0, 0, 1, false},
        {"two sheet groups", 0, 2, 1, 1, false},
        {"two documents", 0, 1, 2, 1, false},
        {"no file record", 0, 1, 1, 0, false},
        {"two file records", 0, 1, 1, 2, false},
    };
    for (const Case &c : cases) {
        LayoutContext context;
        context.kind = c.kind;
        // documentsInFirst is for group 0 and a later group gets one document, so the row with two
        // groups fails by the number of groups and not by a group of two documents.
        for (int group = 0; group < c.groups; ++group)
            context.sheets.push_back(LayoutContext::SheetGroup(group == 0 ? c.documentsInFirst : 1, severalLeaves));
        // Default records are enough, as only their number is tested.
        context.files.resize(c.files);
        EXPECT_EQ(context.isSingleView(), c.singleView) << c.what;
    }
}

} // namespace

#include "layoutcontext_test.moc"
