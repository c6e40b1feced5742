/*
 * Checks what the node classes expose through Qt's meta-object system: class names, inheritance,
 * properties, and methods found by name. Nodes are built under the fixture's root while a
 * ParamLocker is held, then read both by property name and by direct call, so that the two routes
 * can be compared. Code that finds these members by string gets no compile error when one is
 * renamed; these tests fail instead.
 */
#include "common/paramtreefixture.h"

#include "param/core/leaf.h"
#include "param/core/paramlist.h"
#include "param/core/preferencesnode.h"
#include "param/values/intvalueleaf.h"
#include "param/values/stringleaf.h"

#include <QMetaObject>
#include <QMetaProperty>

using namespace hmi::param;

namespace {

class MetaObjectTest : public ParamTreeTest
{
};

// Property indices run through the base classes first, so starting at the base's propertyCount()
// lists just what the derived classes add; starting at 0 would include QObject's objectName.
QStringList propertyNames(const QMetaObject *meta, int from)
{
    QStringList names;
    for (int i = from; i < meta->propertyCount(); ++i)
        names << QString::fromLatin1(meta->property(i).name());
    return names;
}

} // namespace

TEST_F(MetaObjectTest, NodeClassesAreKnownByTheirQualifiedNames)
{
    ParamLocker locker;
    // The nodes are locals declared after the locker, so they are destroyed in reverse order while
    // the lock is still held, and before the fixture takes down the root they hang under.
    Param node(root(), "node");
    ParamList list(root(), "list", 0, 10);
    IntValueLeaf leaf(root(), "leaf");
    PreferencesNode prefs(root(), "prefsNode");

    EXPECT_STREQ(node.metaObject()->className(), "hmi::param::Param");
    EXPECT_STREQ(list.metaObject()->className(), "hmi::param::ParamList");
    EXPECT_STREQ(prefs.metaObject()->className(), "hmi::param::PreferencesNode");
    for (QObject *object : {static_cast<QObject *>(&node), static_cast<QObject *>(&list), static_cast<QObject *>(&leaf),
                            static_cast<QObject *>(&prefs)}) {
        EXPECT_TRUE(object->inherits("hmi::param::Param")) << object->metaObject()->className();
        EXPECT_FALSE(object->inherits("QTimer"));
    }
    EXPECT_TRUE(leaf.inherits("hmi::param::Leaf"));
    EXPECT_FALSE(node.inherits("hmi::param::Leaf"));
}

TEST_F(MetaObjectTest, NodesDeclareThirteenPropertiesAndLeavesFourMore)
{
    const int nodeOffset = QObject::staticMetaObject.propertyCount();
    EXPECT_EQ(propertyNames(&Param::staticMetaObject, nodeOffset).size(), 13);
    // Unlike the count above, this comparison fixes the names and their order of declaration too,
    // so swapping two properties in Leaf fails it.
    EXPECT_EQ(propertyNames(&Leaf::staticMetaObject, Param::staticMetaObject.propertyCount()),
              QStringList({"value", "text", "enumerated", "editTraits"}));
    // The index lookups give -1 for an unknown name and compare the normalized signature, so a
    // changed parameter type fails here as a changed name does.
    EXPECT_GE(Leaf::staticMetaObject.indexOfMethod("setValueByLabel(QString)"), 0);
    EXPECT_GE(PreferencesNode::staticMetaObject.indexOfSlot("savePreferences()"), 0);
    EXPECT_GE(Param::staticMetaObject.indexOfSignal("nodeChanged()"), 0);
}

TEST_F(MetaObjectTest, PropertiesReadTheNodesQueries)
{
    ParamLocker locker;
    Param node(root(), "node");
    Param other(root(), "other");

    EXPECT_EQ(node.property("pathText").toString(), node.pathText());
    EXPECT_EQ(node.property("display").toString(), node.pathText());
    EXPECT_EQ(node.property("toolTip").toString(), node.pathText());
    EXPECT_EQ(node.property("name").toString(), "node");
    EXPECT_TRUE(node.property("enabled").toBool());
    EXPECT_TRUE(node.property("valid").toBool());
    EXPECT_FALSE(node.property("lockedByOther").toBool());

    EXPECT_TRUE(node.property("watchedPaths").toStringList().isEmpty());
    // One call creates both directions of the link: the watched node's path shows up here and the
    // watcher's path in the other node's observerPaths.
    node.watch(&other);
    EXPECT_EQ(node.property("watchedPaths").toStringList(), node.watchedPaths());
    EXPECT_EQ(other.property("observerPaths").toStringList(), other.observerPaths());
    EXPECT_EQ(node.property("watchedPaths").toStringList().size(), 1);
}

TEST_F(MetaObjectTest, WritingTheTextPropertyOfAPlainNodeChangesNothing)
{
    ParamLocker locker;
    Param node(root(), "node");
    // Taken before the write, so that a change which left the changed flag clear would still show
    // in the stamp.
    const quint64 stamp = node.modificationStamp();

    node.setProperty("third", QStringLiteral("42"));

    EXPECT_FALSE(node.isChanged());
    EXPECT_EQ(node.modificationStamp(), stamp);
}

TEST_F(MetaObjectTest, LeafPropertiesReadAndWriteTheValue)
{
    IntValueLeaf *leaf = nullptr;
    StringLeaf *text = nullptr;
    {
        ParamLocker locker;
        leaf = new IntValueLeaf(root(), "count");
        text = new StringLeaf(root(), "label");
    }
    {
        ParamLocker locker;
        // For a declared property, setProperty gives true when the variant could be converted and
        // written; for an undeclared name it would store a dynamic property and give false.
        EXPECT_TRUE(leaf->setProperty("value", QVariant(7u)));
        EXPECT_TRUE(text->setProperty("text", QStringLiteral("probe")));
    }
    EXPECT_EQ(leaf->value(), 7u);
    EXPECT_EQ(leaf->property("text").toString(), "7");
    EXPECT_EQ(leaf->property("display").toString(), leaf->displayText());
    EXPECT_EQ(text->value(), "probe");
    EXPECT_EQ(leaf->property("editTraits").userType(), Leaf::traitsMetaTypeId());
    EXPECT_FALSE(leaf->property("enumerated").toBool());

    {
        ParamLocker locker;
        // The result tells only that a method of that name and argument type was found and called,
        // so the value is checked separately below.
        EXPECT_TRUE(QMetaObject::invokeMethod(leaf, "setValueByLabel", Q_ARG(QString, "9")));
    }
    EXPECT_EQ(leaf->value(), 9u);
}
