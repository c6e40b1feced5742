/*
 * Tests a list that keeps one named choice for each node of a source list. A change of the
 * features fires the rebuild trigger, and the rebuild matches elements to sources by name, keeping
 * old choices and giving new sources their first option. The fixture starts with three features of
 * two options each, and choices() turns the elements into short texts, so that order, names and
 * values are compared together. Restoring from a snapshot and reading the choices as a map are
 * covered too.
 */
#include "common/paramtreefixture.h"

#include "param/core/childtextmap.h"
#include "param/core/configlist.h"
#include "param/core/trigger.h"
#include "param/core/typedparamlist.h"
#include "param/core/xmlsnapshot.h"
#include "param/devices/devicefeature.h"
#include "param/values/stringleaf.h"

#include <QDomElement>

using namespace hmi::param;

namespace {

using FeatureList = TypedParamList<DeviceFeature>;

// One selection per feature of the list, rebuilt when the list changes.
class FeatureSelections : public ConfigList
{
public:
    // The first rebuild is started here because, while the base constructor runs, a virtual call
    // does not yet reach the sourceNodes() below and m_features is not set. Watching the features
    // makes later changes fire the trigger.
    FeatureSelections(Param *parent, const QString &name, FeatureList *features)
        : ConfigList(parent, name)
        , m_features(features)
    {
        rebuildTrigger()->watch(features);
        rebuildElements();
    }

    QList<Param *> sourceNodes() const override { return m_features->children(); }

private:
    FeatureList *m_features;
};

class ConfigListTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        features = new FeatureList(root(), QStringLiteral("features"), 0, ParamList::NoLimit);
        addFeature(QStringLiteral("s1"), QStringLiteral("x"));
        addFeature(QStringLiteral("s2"), QStringLiteral("y"));
        addFeature(QStringLiteral("s3"), QStringLiteral("z"));
        selections = new FeatureSelections(root(), QStringLiteral("selections"), features);
    }

    // A feature with the options <letter>1 and <letter>2, which the list
    // adopts complete, as a restored description brings it.
    void addFeature(const QString &name, const QString &letter)
    {
        ParamLocker locker;
        auto *feature = new DeviceFeature(nullptr, name);
        feature->options()->createElement(letter + QLatin1Char('1'), QString());
        feature->options()->createElement(letter + QLatin1Char('2'), QString());
        features->adoptElement(feature);
    }

    // Each call is a transaction of its own when no lock is held, so several calls in a row are
    // separate changes of the list.
    void removeFeature(const QString &name)
    {
        ParamLocker locker;
        features->remove(features->child(name));
    }

    // The cast is unchecked: it relies on the elements being ParamRef nodes. Callers hold the
    // lock.
    ParamRef *selection(const QString &name) { return static_cast<ParamRef *>(selections->child(name)); }

    // name=choice for every element, in order.
    QStringList choices()
    {
        ParamLocker locker;
        QStringList texts;
        for (Param *element : selections->children())
            texts << element->objectName() + QLatin1Char('=') + static_cast<ParamRef *>(element)->value();
        return texts;
    }

    FeatureList *features = nullptr;
    FeatureSelections *selections = nullptr;
};

TEST_F(ConfigListTest, startsWithTheDefaultChoiceOfEverySource)
{
    EXPECT_EQ(choices(), (QStringList{"s1=x1", "s2=y1", "s3=z1"}));
    ParamLocker locker;
    EXPECT_EQ(selection(QStringLiteral("s2"))->container(),
              static_cast<DeviceFeature *>(features->child(QStringLiteral("s2")))->options());
}

// The choice y2 differs from the default y1, so it shows that s2 was kept while its neighbours
// went and s4 arrived with its default w1.
TEST_F(ConfigListTest, aRebuildFollowsTheSourcesAndKeepsTheChoicesByName)
{
    {
        ParamLocker locker;
        selection(QStringLiteral("s2"))->setTargetName(QStringLiteral("y2"));
    }
    removeFeature(QStringLiteral("s1"));
    removeFeature(QStringLiteral("s3"));
    addFeature(QStringLiteral("s4"), QStringLiteral("w"));
    EXPECT_EQ(choices(), (QStringList{"s2=y2", "s4=w1"}));
}

TEST_F(ConfigListTest, aSuspendedRebuildTriggerDefersTheRebuildToTheNextChange)
{
    selections->rebuildTrigger()->suspend();
    addFeature(QStringLiteral("s4"), QStringLiteral("w"));
    EXPECT_EQ(choices(), (QStringList{"s1=x1", "s2=y1", "s3=z1"}));

    selections->rebuildTrigger()->resume();
    // The rebuild reads the whole source list and not just the latest change, so adding s5 also
    // brings in s4, which was missed during the suspension.
    addFeature(QStringLiteral("s5"), QStringLiteral("v"));
    EXPECT_EQ(choices(), (QStringList{"s1=x1", "s2=y1", "s3=z1", "s4=w1", "s5=v1"}));
}

TEST_F(ConfigListTest, aChangedChoiceChangesTheListWithANewStamp)
{
    ParamLocker locker;
    const quint64 before = selections->modificationStamp();
    ASSERT_TRUE(selection(QStringLiteral("s3"))->setTargetName(QStringLiteral("z2")));
    EXPECT_GT(selections->modificationStamp(), before);
    EXPECT_TRUE(selections->isChanged());
}

TEST_F(ConfigListTest, readingResetsUnnamedElementsAndIgnoresUnknownSources)
{
    ParamLocker locker;
    selection(QStringLiteral("s1"))->setTargetName(QStringLiteral("x2"));
    XmlSnapshot document(selections, XmlNormal);
    // DOM elements are handles on shared nodes, so the edits made through top change the document
    // that is restored below.
    QDomElement top = document.documentElement();
    QDomElement ghost = top.firstChildElement(QStringLiteral("s1")).cloneNode().toElement();
    ghost.setTagName(QStringLiteral("ghost"));
    top.appendChild(ghost);
    top.removeChild(top.firstChildElement(QStringLiteral("s2")));

    // Both choices now differ from the document. Restoring takes x2 for s1 from it, while s2, no
    // longer named there, falls back to its default y1 and not to the y2 just set. The ghost
    // element creates nothing.
    selection(QStringLiteral("s1"))->setTargetName(QStringLiteral("x1"));
    selection(QStringLiteral("s2"))->setTargetName(QStringLiteral("y2"));
    document.restoreInto(selections);
    EXPECT_EQ(choices(), (QStringList{"s1=x2", "s2=y1", "s3=z1"}));
}

// A trigger among the children would be counted as an element and, in choices(), be cast to a
// ParamRef.
TEST_F(ConfigListTest, theTriggersAreNoChildrenOfTheList)
{
    ParamLocker locker;
    EXPECT_EQ(selections->rebuildTrigger()->parentParam(), nullptr);
    EXPECT_EQ(selections->elementRelay()->parentParam(), nullptr);
    EXPECT_EQ(selections->childCount(), 3);
}

TEST_F(ConfigListTest, theChildTextMapGivesEachSourceItsChoice)
{
    {
        ParamLocker locker;
        selection(QStringLiteral("s2"))->setTargetName(QStringLiteral("y2"));
    }
    const QHash<QString, QString> expected{{"s1", "x1"}, {"s2", "y2"}, {"s3", "z1"}};
    EXPECT_EQ(childTextMap(selections), expected);
}

// Siblings may share a name, but the map has one entry per key, so the later child overwrites the
// earlier one. A node without children gives an empty map.
TEST_F(ConfigListTest, theChildTextMapOfEqualNamesKeepsTheLaterChild)
{
    ParamLocker locker;
    Param node(root(), QStringLiteral("node"));
    EXPECT_TRUE(childTextMap(&node).isEmpty());
    new StringLeaf(&node, QStringLiteral("same"), QStringLiteral("earlier"));
    new StringLeaf(&node, QStringLiteral("same"), QStringLiteral("later"));
    EXPECT_EQ(childTextMap(&node), (QHash<QString, QString>{{"same", "later"}}));
}

} // namespace
