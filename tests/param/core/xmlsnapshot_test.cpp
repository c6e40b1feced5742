/*
 * Captures a parameter subtree as an XML document, labels it with a mode, compares it, writes it
 * to disk and reads it back into the tree. The tests start from a node with two integer leaves, 64
 * and 6, placed under the root of the shared fixture. Several of them change the leaves after a
 * capture and then use a comparison or a restore to see which state the document holds. Files go
 * into a temporary directory that belongs to the fixture object.
 */
#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/core/xmlsnapshot.h"

#include "support/fileaccessor.h"
#include "support/hexception.h"

#include <QDomElement>
#include <QFile>
#include <QTemporaryDir>

using namespace hmi::param;
using testing_leaves::IntLeaf;

namespace {

class XmlSnapshotTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the nodes below hang under root(). The locker covers
        // only the building of the nodes and is released when SetUp() returns, so the test bodies
        // run without it.
        ParamTreeTest::SetUp();
        ParamLocker locker;
        probe = new Param(root(), QStringLiteral("probe"));
        elements = new IntLeaf(probe, QStringLiteral("elements"), 64);
        pitch = new IntLeaf(probe, QStringLiteral("pitch"), 6);
    }

    QString tempPath(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    // Plain pointers into the tree; the nodes belong under the parent given to their constructors,
    // and this fixture never deletes them.
    Param *probe = nullptr;
    IntLeaf *elements = nullptr;
    IntLeaf *pitch = nullptr;
};

TEST_F(XmlSnapshotTest, modeAttributeIsWrittenUnlessTheModeIsTheDefault)
{
    const XmlSnapshot normal(probe);
    EXPECT_FALSE(normal.documentElement().hasAttribute(QStringLiteral("xmlMode")));
    EXPECT_EQ(normal.stamp(), probe->modificationStamp(true, true));
    EXPECT_TRUE(normal.toString().startsWith(QStringLiteral("<!DOCTYPE QuillonParameters>")));
    // XmlNormal is left out because it is the default that writes no attribute. The other modes go
    // out as a label and must come back as the same number, so modeLabel() and the reading of the
    // label have to stay a matching pair.
    for (XmlMode mode : {XmlIdentity, XmlObservation, XmlDebug, XmlFromFile}) {
        const XmlSnapshot snapshot(probe, mode);
        EXPECT_EQ(snapshot.documentElement().attribute(QStringLiteral("xmlMode")), XmlSnapshot::modeLabel(mode));
        XmlSnapshot reread;
        reread.setContent(snapshot.bytes());
        EXPECT_EQ(reread.mode(), mode);
    }
    // A number without a label of its own still gives a text that shows the number.
    EXPECT_EQ(XmlSnapshot::modeLabel(9), QStringLiteral("param::XmlMode(9)"));
}

TEST_F(XmlSnapshotTest, documentModeOfMissingAndUnknownLabels)
{
    QDomDocument plain;
    plain.setContent(QStringLiteral("<probe/>"));
    // A missing attribute and an unknown label are told apart: without xmlMode the document is
    // XmlNormal, while a label that matches no mode falls to XmlFromFile.
    EXPECT_EQ(XmlSnapshot::documentMode(plain), XmlNormal);
    QDomDocument unknown;
    unknown.setContent(QStringLiteral("<probe xmlMode=\"Sideways\"/>"));
    EXPECT_EQ(XmlSnapshot::documentMode(unknown), XmlFromFile);
    // The mode passed along with a ready document does not show in mode(): 7 goes in, and the
    // result is still the one derived from the label.
    EXPECT_EQ(XmlSnapshot(unknown, 7).mode(), XmlFromFile);
}

TEST_F(XmlSnapshotTest, snapshotsAreEqualUntilAWrittenValueChanges)
{
    const XmlSnapshot first(probe);
    EXPECT_TRUE(first == XmlSnapshot(probe));
    elements->setValue(32);
    // The new capture holds 32 while first keeps 64, so a snapshot does not follow the tree after
    // it was taken.
    EXPECT_TRUE(first != XmlSnapshot(probe));
    XmlSnapshot copy = first;
    EXPECT_TRUE(copy == first);
    // The recapture goes through copy, yet first now holds 32 as well. To keep an old state across
    // a recapture, take a second capture of the node instead of copying the snapshot.
    copy.recapture(probe, XmlNormal);
    EXPECT_TRUE(first == copy) << "copies share one document";
}

TEST_F(XmlSnapshotTest, restoreReadsTheFirstElementWhateverItsTag)
{
    XmlSnapshot doc;
    doc.setContent(QByteArrayLiteral("<other><elements value=\"16\"/></other>"));
    // A null target is accepted and nothing happens. The second call reads into probe although the
    // root tag is "other"; the child is matched by its name, so elements goes from 64 to 16.
    doc.restoreInto(nullptr);
    doc.restoreInto(probe);
    EXPECT_EQ(elements->value(), 16);
}

TEST_F(XmlSnapshotTest, savedFileRestoresTheSameTree)
{
    const QString path = tempPath(QStringLiteral("probe.xml"));
    const XmlSnapshot saved(probe);
    saved.saveToFile(path);
    // Both leaves are moved away from the saved 64 and 6, so the checks after the restore pass
    // only if the file brought the values back.
    elements->setValue(1);
    pitch->setValue(2);

    XmlSnapshot loaded(path);
    EXPECT_EQ(loaded.mode(), XmlFromFile);
    EXPECT_EQ(loaded.rootTagName(), QStringLiteral("probe"));
    loaded.restoreInto(probe);
    EXPECT_EQ(elements->value(), 64);
    EXPECT_EQ(pitch->value(), 6);

    XmlSnapshot labelled(probe, XmlIdentity);
    // The path is written a second time and has to lose its old content, as two root elements in
    // one file would not parse.
    labelled.saveToFile(path);
    EXPECT_EQ(XmlSnapshot(path).mode(), XmlFromFile) << "a loaded file is mode 0 whatever it says";
}

TEST_F(XmlSnapshotTest, unreadableFilesThrowWithTheirNames)
{
    const QString broken = tempPath(QStringLiteral("broken.xml"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<probe>\n<elements value=\"1\">\n</probe>");
    file.close();
    testing::internal::CaptureStderr();
    try {
        XmlSnapshot snapshot(broken);
        FAIL();
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::FileFormat);
        EXPECT_TRUE(e.message().contains(broken));
        EXPECT_TRUE(e.message().contains(QStringLiteral("line 3")));
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(broken.toStdString() + ":3"), std::string::npos) << err;

    // A file that does not exist gives another code than one that cannot be parsed, so a caller
    // can tell the two cases apart.
    try {
        XmlSnapshot snapshot(tempPath(QStringLiteral("missing.xml")));
        FAIL();
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::MissingElement);
    }
}

TEST_F(XmlSnapshotTest, documentHelpers)
{
    XmlSnapshot doc;
    EXPECT_EQ(doc.rootTagName(), QString());
    EXPECT_FALSE(doc.toString().contains(QStringLiteral("DOCTYPE")))
        << "a document without element has no type declaration";
    doc.setContent(QByteArrayLiteral("<a><b x=\"1\" y=\"2\"><c y=\"3\"/></b><c z=\"1\"/><c y=\"4\"/></a>"));
    // The search descends in document order: the c inside b, with y 3, is met before the later
    // sibling with y 4. The c that has only z is no match.
    EXPECT_EQ(doc.findElementWithAttribute(QStringLiteral("c"), QStringLiteral("y"))
                  .toElement()
                  .attribute(QStringLiteral("y")),
              QStringLiteral("3"));
    EXPECT_TRUE(doc.findElementWithAttribute(QStringLiteral("c"), QStringLiteral("w")).isNull());
    QDomElement root = doc.documentElement();
    QDomElement added = doc.appendElement(root, QStringLiteral("d"), QStringLiteral("text"));
    EXPECT_EQ(added.text(), QStringLiteral("text"));
    // A null text gives an element without even an empty text node.
    EXPECT_FALSE(doc.appendElement(root, QStringLiteral("e"), QString()).hasChildNodes());
    // The element goes in null and comes back as the root a, so the removal covers the whole
    // document: y disappears from b and from both c elements that had it, while x stays.
    QDomElement whole;
    doc.removeAttributes({QStringLiteral("y")}, whole);
    EXPECT_EQ(whole.tagName(), QStringLiteral("a"));
    EXPECT_FALSE(doc.toString().contains(QStringLiteral("y=")));
    EXPECT_TRUE(doc.toString().contains(QStringLiteral("x=\"1\"")));
}

} // namespace
