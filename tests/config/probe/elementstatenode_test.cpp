// A probe's element states: the 4096 positions, their children, the rebuild
// when the element total changes, the text written and the two forms read.

#include "config/probe/elementstatenode.h"
#include "config/registeredtypes.h"

#include "param/core/param_p.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/xmlsnapshot.h"

#include "config/probe/probelistfixture.h"

#include <QDomDocument>

#include <stdexcept>
#include <vector>

namespace {

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

class ElementStateNodeTest : public ProbeListTest
{
protected:
    // In a transaction of its own, committed.
    static void set(ProbeConfig *probe, const char *key, const QVariant &value)
    {
        ParamLocker locker;
        qobject_cast<Leaf *>(probe->child(QLatin1String(key)))->setValueFromVariant(value);
    }

    static void setElement(ProbeConfig *probe, int position, bool on)
    {
        ParamLocker locker;
        probe->elementStates()->setElement(position, on);
    }

    // The positions that are on among the first `count`.
    static std::vector<int> onAmong(ProbeConfig *probe, int count)
    {
        std::vector<int> on;
        for (int position = 0; position < count; ++position) {
            if (probe->elementStates()->elementOn(position))
                on.push_back(position);
        }
        return on;
    }

    static int onCount(ProbeConfig *probe) { return int(onAmong(probe, 4096).size()); }

    static QString writtenText(ProbeConfig *probe)
    {
        ParamLocker locker;
        hmi::param::XmlSnapshot snapshot;
        return probe->elementStates()->writeXml(snapshot).text();
    }

    static QDomElement element(const QString &xml)
    {
        static QDomDocument document;
        EXPECT_TRUE(document.setContent(xml)) << xml.toStdString();
        return document.documentElement();
    }
};

TEST_F(ElementStateNodeTest, aNewProbeHasEveryPositionOnWithAChildEach)
{
    ProbeConfig *probe = add(ProbeVariantAlpha::typeName());
    ElementStateNode *states = probe->elementStates();
    ASSERT_TRUE(states);
    EXPECT_EQ(states->parentParam(), probe);
    EXPECT_EQ(states->objectName(), QStringLiteral("elementStates"));
    EXPECT_EQ(onCount(probe), 4096);
    EXPECT_EQ(states->elementCount(), 32u);
    ParamLocker locker;
    EXPECT_TRUE(states->privateData()->children.isEmpty()) << "made at the first look only";
    EXPECT_EQ(hmi::param::ParamSys::findByPath(states->path() + QLatin1Char('/') + ElementStateNode::childName(40)),
              states->childAt(40))
        << "a path reaches a child not made yet";
    ASSERT_EQ(states->childCount(), 4096);
    for (int position : {0, 1, 40, 4095}) {
        auto *child = dynamic_cast<ElementStateLeaf *>(states->childAt(position));
        ASSERT_TRUE(child) << position;
        EXPECT_EQ(child->position(), position);
        EXPECT_EQ(child->objectName(), ElementStateNode::childName(position));
        EXPECT_TRUE(child->objectName().contains(QString::number(position + 1))) << "numbered from 1";
        EXPECT_TRUE(child->displayName().contains(QString::number(position + 1)));
        EXPECT_TRUE(child->value());
    }
    EXPECT_NE(ElementStateNode::childName(0), ElementStateNode::childName(1));
}

TEST_F(ElementStateNodeTest, theSetFollowsTheElementTotal)
{
    struct Case
    {
        const char *name;
        unsigned int first;
        unsigned int then;
        int offBefore; // turned off before the second change, -1 for none
        std::vector<int> on;
        int onTotal;
    };
    const Case cases[] = {
        // From 32 the first change to 64: the 32 states are kept, the new
        // positions come on and every position from 64 goes off.
        {"first change to 64", 32, 64, -1, {}, 64},
        // 16 to 32: the states below 16 are kept, 16 to 31 come on.
        {"16 to 32", 16, 32, 3, {}, 31},
        // Shrinking keeps the states below the new total only.
        {"32 to 8", 32, 8, 5, {0, 1, 2, 3, 4, 6, 7}, 7},
    };
    for (const Case &c : cases) {
        ProbeConfig *probe = add(ProbeVariantAlpha::typeName());
        set(probe, "nbElementsDim1", c.first);
        if (c.offBefore >= 0)
            setElement(probe, c.offBefore, false);
        set(probe, "nbElementsDim1", c.then);
        EXPECT_EQ(probe->elementStates()->elementCount(), c.then) << c.name;
        EXPECT_EQ(onCount(probe), c.onTotal) << c.name;
        for (int position = 0; position < int(c.then); ++position)
            EXPECT_EQ(probe->elementStates()->elementOn(position), position != c.offBefore) << c.name << position;
        EXPECT_FALSE(probe->elementStates()->elementOn(int(c.then))) << c.name;
        if (!c.on.empty()) {
            EXPECT_EQ(onAmong(probe, 4096), c.on) << c.name;
        }
    }
}

TEST_F(ElementStateNodeTest, aChildIsEnabledBelowTheElementTotalOnly)
{
    ProbeConfig *probe = add(ProbeVariantAlpha::typeName());
    ParamLocker locker;
    ElementStateNode *states = probe->elementStates();
    EXPECT_TRUE(states->childAt(31)->isEnabled());
    EXPECT_FALSE(states->childAt(40)->isEnabled());
    EXPECT_FALSE(states->childAt(32)->isEnabled());
}

TEST_F(ElementStateNodeTest, aChildTurnsItsElementOffAndARejectedTransactionTurnsItOnAgain)
{
    ProbeConfig *probe = add(ProbeVariantAlpha::typeName());
    ElementStateNode *states = probe->elementStates();
    auto *child = static_cast<ElementStateLeaf *>(states->child(ElementStateNode::childName(5)));
    ASSERT_TRUE(child);
    {
        ParamLocker locker;
        const quint64 before = states->modificationStamp();
        EXPECT_TRUE(child->setValue(false));
        EXPECT_GT(states->modificationStamp(), before) << "the node takes the change";
        EXPECT_TRUE(states->isChanged());
        EXPECT_FALSE(child->value()) << "the child shows the node's bit";
        EXPECT_FALSE(child->setValue(false)) << "unchanged";
        hmi::param::ParamSys::rejectPendingChanges();
    }
    EXPECT_TRUE(states->elementOn(5));
    EXPECT_TRUE(child->value());

    {
        ParamLocker locker;
        child->setValue(false);
    }
    EXPECT_FALSE(states->elementOn(5)) << "committed";
    EXPECT_EQ(onCount(probe), 4095);
}

TEST_F(ElementStateNodeTest, theTextListsTheElementsAlongTheArrayHighestFirst)
{
    struct Case
    {
        const char *type;
        unsigned int along;
        int off;
        QString text;
    };
    const Case cases[] = {
        {"8 x 1, element 2 off", 8, 2, QStringLiteral("11111011")},
        {"8 x 2: the first row only", 8, 9, QStringLiteral("11111111")},
        {"8 x 2, element 7 off", 8, 7, QStringLiteral("01111111")},
        {"3 x 1, element 0 off", 3, 0, QStringLiteral("110")},
    };
    for (const Case &c : cases) {
        const bool twoRows = QByteArray(c.type).contains("x 2");
        ProbeConfig *probe = add(twoRows ? ProbeVariantBeta::typeName() : ProbeVariantAlpha::typeName());
        set(probe, "nbElementsDim1", c.along);
        setElement(probe, c.off, false);
        EXPECT_EQ(writtenText(probe), c.text) << c.type;
    }
}

TEST_F(ElementStateNodeTest, theTextFormSetsTheStatesFromTheRight)
{
    struct Case
    {
        const char *name;
        bool conventional;
        QString text;
        std::vector<int> onAmongFirst8;
        int onTotal;
        int alsoOn; // a position beyond the first 8 that is on, -1 for none
    };
    const QString longText = QStringLiteral("1") + QString(4999, QLatin1Char('0'));
    const Case cases[] = {
        {"101", false, QStringLiteral("101"), {0, 2}, 2, -1},
        // Its one "1" is its first character: position 4095 of the 4096 used.
        {"only the first 4096 characters", false, longText, {}, 1, 4095},
        {"all zero, phased array", false, QStringLiteral("0000"), {}, 0, -1},
        {"all zero, conventional", true, QStringLiteral("0000"), {0, 1, 2, 3, 4, 5, 6, 7}, 4096, 4095},
        {"empty, conventional", true, QString(), {0, 1, 2, 3, 4, 5, 6, 7}, 4096, 100},
        {"0110, conventional", true, QStringLiteral("0110"), {1, 2}, 2, -1},
    };
    for (const Case &c : cases) {
        ProbeConfig *probe = add(c.conventional ? ProbeVariantGamma::typeName() : ProbeVariantAlpha::typeName());
        // Read in the transaction: one that leaves no element on is refused
        // at its end.
        ParamLocker locker;
        probe->elementStates()->readXml(element(QStringLiteral("<elementStates>%1</elementStates>").arg(c.text)));
        EXPECT_EQ(onAmong(probe, 8), c.onAmongFirst8) << c.name;
        EXPECT_EQ(onCount(probe), c.onTotal) << c.name;
        if (c.alsoOn >= 0) {
            EXPECT_TRUE(probe->elementStates()->elementOn(c.alsoOn)) << c.name;
        }
        EXPECT_EQ(probe->isValid(), c.onTotal > 0) << c.name;
    }
}

TEST_F(ElementStateNodeTest, aForeignCharacterEndsTheReadingAndLeavesTheStates)
{
    ProbeConfig *probe = add(ProbeVariantAlpha::typeName());
    setElement(probe, 3, false);
    for (const QString &text : {QStringLiteral("10x1"), QStringLiteral("1 0"), QStringLiteral("2")}) {
        ParamLocker locker;
        EXPECT_THROW(probe->elementStates()->readXml(element(QStringLiteral("<s>%1</s>").arg(text))),
                     std::invalid_argument)
            << text.toStdString();
        EXPECT_EQ(onCount(probe), 4095) << text.toStdString();
        EXPECT_FALSE(probe->elementStates()->elementOn(3));
    }
}

TEST_F(ElementStateNodeTest, theOlderFormSuppliesOneWordOfStatesPerChild)
{
    ProbeConfig *probe = add(ProbeVariantAlpha::typeName());
    setElement(probe, 70, false);
    {
        ParamLocker locker;
        probe->elementStates()->readXml(
            element(QStringLiteral("<elementStates><w value=\"4294967295\"/><w value=\"1\"/></elementStates>")));
    }
    for (int position = 0; position <= 32; ++position)
        EXPECT_TRUE(probe->elementStates()->elementOn(position)) << position;
    for (int position = 33; position < 64; ++position)
        EXPECT_FALSE(probe->elementStates()->elementOn(position)) << position;
    EXPECT_FALSE(probe->elementStates()->elementOn(70)) << "beyond the words: as it was";
    EXPECT_TRUE(probe->elementStates()->elementOn(71)) << "beyond the words: as it was";
    EXPECT_EQ(onCount(probe), 33 + (4096 - 64 - 1));
}

TEST_F(ElementStateNodeTest, aProbeWithNoElementOnIsInvalid)
{
    ProbeConfig *probe = add(ProbeVariantAlpha::typeName());
    ParamLocker locker;
    hmi::param::FlagSetNode::Words none{};
    EXPECT_TRUE(probe->elementStates()->setValue(none));
    QString message = QStringLiteral("");
    EXPECT_FALSE(probe->isValid(&message));
    EXPECT_TRUE(message.contains(probe->elementStates()->path())) << message.toStdString();
    hmi::param::ParamSys::rejectPendingChanges();
    EXPECT_TRUE(probe->isValid());
    EXPECT_EQ(onCount(probe), 4096);
}

TEST_F(ElementStateNodeTest, statesAreWrittenWithTheProbeAndReadBack)
{
    ProbeConfig *probe = add(ProbeVariantAlpha::typeName());
    set(probe, "nbElementsDim1", 10u);
    setElement(probe, 0, false);
    setElement(probe, 9, false);
    const QByteArray written = hmi::param::XmlSnapshot(probes, hmi::param::XmlIdentity).bytes();
    EXPECT_TRUE(written.contains("0111111110")) << written.constData();
    ProbeList *fresh = nullptr;
    {
        ParamLocker locker;
        fresh = new ProbeList(new Param(root(), QStringLiteral("other")), QStringLiteral("probes"));
    }
    hmi::param::XmlSnapshot loaded;
    loaded.setContent(written);
    loaded.restoreInto(fresh);
    ASSERT_EQ(fresh->childCount(), 1);
    auto *copy = dynamic_cast<ProbeConfig *>(fresh->childAt(0));
    ASSERT_TRUE(copy);
    EXPECT_EQ(onAmong(copy, 4096), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(hmi::param::XmlSnapshot(fresh, hmi::param::XmlIdentity).bytes(), written);
}

} // namespace
