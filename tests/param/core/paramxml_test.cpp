/*
 * Builds a small parameter tree under /cfg, writes it as XML snapshots in different modes and
 * checks what a restore puts back. The usual path is XmlSnapshot(cfg, mode) to bytes(), then
 * setContent() on a second snapshot and restoreInto(cfg), with the leaves changed in between so
 * that an untouched value can't pass for a restored one. Other tests hand literal documents to
 * setContent() to reach duplicate tags, newer versions, forged observer links and broken text. The
 * fixture builds the tree anew for each test, and the tests reach into it through its leaf
 * pointers.
 */
#include "common/loggedtext.h"
#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/core/xmlsnapshot.h"

#include "support/hexception.h"
#include "support/logging.h"
#include "support/versionmismatchexception.h"

#include <QDomElement>

using namespace hmi::param;
using testing_leaves::CountingObserver;
using testing_leaves::IntLeaf;
using testing_leaves::RealLeaf;
using testing_leaves::TextLeaf;

namespace {

// A branch whose version is fixed at construction. The fixture uses version 2, which is written as
// a ver attribute; a document that says ver 3 is newer than the node and its read is refused.
class Versioned : public Param
{
public:
    Versioned(Param *parent, const QString &name, unsigned version)
        : Param(parent, name)
        , m_version(version)
    {
    }
    unsigned version() const override { return m_version; }

private:
    unsigned m_version;
};

// Reports ListKind without being a ParamList. An empty child below it is expected to survive the
// pruning that removes a plain empty branch.
class ListLike : public Param
{
public:
    using Param::Param;
    int kind() const override { return ListKind; }
};

class XmlListElement : public Param
{
public:
    using Param::Param;
    // The identity test finds this name again in the class attribute of e1.
    QString elementTypeName() const override { return QStringLiteral("Element"); }
};

class Switch : public Param
{
public:
    using Param::Param;
    // The answer depends on who asks: it is false only while off is set and the asking node is
    // named gated. A null asking yields true, so the switch itself never counts as disabled.
    bool isEnabled(const Param *asking) const override
    {
        return !(off && asking && asking->objectName() == QLatin1String("gated"));
    }
    bool off = false;
};

// /cfg{ count:int, gain:real, name:text, part{ thickness:real }, empty{ nothing },
//       list[ e0{}, e1{ v:int } ], sw{ gated:int }, newer(v2){ x:int } }
class ParamXmlTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        // Held until the function returns, so the whole tree is built under one lock.
        ParamLocker locker;
        cfg = new Param(root(), QStringLiteral("cfg"));
        count = new IntLeaf(cfg, QStringLiteral("count"), 3);
        gain = new RealLeaf(cfg, QStringLiteral("gain"), 12.5);
        // The angle brackets, ampersand and quotes have to be escaped on writing and unescaped on
        // reading, or the round trip returns a different text.
        name = new TextLeaf(cfg, QStringLiteral("name"), QStringLiteral("weld <A> & \"B\""));
        Param *part = new Param(cfg, QStringLiteral("part"));
        thickness = new RealLeaf(part, QStringLiteral("thickness"), 25.4);
        Param *empty = new Param(cfg, QStringLiteral("empty"));
        new Param(empty, QStringLiteral("nothing"));
        list = new ListLike(cfg, QStringLiteral("list"));
        new XmlListElement(list, QStringLiteral("e0"));
        Param *e1 = new XmlListElement(list, QStringLiteral("e1"));
        listValue = new IntLeaf(e1, QStringLiteral("v"), 1);
        sw = new Switch(cfg, QStringLiteral("sw"));
        gated = new IntLeaf(sw, QStringLiteral("gated"), 4);
        newer = new Versioned(cfg, QStringLiteral("newer"), 2);
        newerValue = new IntLeaf(newer, QStringLiteral("x"), 8);
    }

    // QDom nodes are reference-counted handles, so the returned element and its descendants stay
    // usable after the temporary snapshot is gone.
    QDomElement write(XmlMode mode) { return XmlSnapshot(cfg, mode).documentElement(); }

    // Handles into the tree for the tests; the fixture deletes none of these nodes itself.
    // Branches that no test needs directly, such as part and empty, have no member.
    Param *cfg = nullptr;
    IntLeaf *count = nullptr;
    RealLeaf *gain = nullptr;
    TextLeaf *name = nullptr;
    RealLeaf *thickness = nullptr;
    ListLike *list = nullptr;
    IntLeaf *listValue = nullptr;
    Switch *sw = nullptr;
    IntLeaf *gated = nullptr;
    Versioned *newer = nullptr;
    IntLeaf *newerValue = nullptr;
};

TEST_F(ParamXmlTest, defaultModePrunesEmptyBranchesButKeepsListElements)
{
    const QDomElement e = write(XmlNormal);
    EXPECT_EQ(e.tagName(), QStringLiteral("cfg"));
    EXPECT_EQ(e.firstChildElement(QStringLiteral("count")).attribute(QStringLiteral("value")), QStringLiteral("3"));
    // The only child of empty is nothing, which has no value, so neither has anything to write and
    // the whole branch disappears.
    EXPECT_TRUE(e.firstChildElement(QStringLiteral("empty")).isNull());
    const QDomElement listElement = e.firstChildElement(QStringLiteral("list"));
    EXPECT_FALSE(listElement.firstChildElement(QStringLiteral("e0")).isNull())
        << "an empty list element keeps the list's length";
    // A version is written only where it differs from the default: newer has version 2 and gets
    // ver, while part gets no attribute. The reader takes a missing ver as 1, so nothing is lost.
    EXPECT_EQ(e.firstChildElement(QStringLiteral("newer")).attribute(QStringLiteral("ver")), QStringLiteral("2"));
    EXPECT_FALSE(e.firstChildElement(QStringLiteral("part")).hasAttribute(QStringLiteral("ver")));
}

class ParamXmlModeTest : public ParamXmlTest, public testing::WithParamInterface<XmlMode>
{
};

TEST_P(ParamXmlModeTest, subtreeReadsBackWhatItWrote)
{
    const XmlSnapshot saved(cfg, GetParam());
    // The text is taken before the values change, so it still holds 3, 12.5, 25.4 and the rest.
    const QByteArray text = saved.bytes();
    {
        ParamLocker locker;
        count->setValue(99);
        gain->setValue(-1.0);
        name->setValue(QStringLiteral("changed"));
        thickness->setValue(1.0);
        listValue->setValue(42);
        newerValue->setValue(0);
    }
    // This snapshot is not told a mode. It has to find it in the text, which the check on mode()
    // confirms for each of the five modes.
    XmlSnapshot loaded;
    loaded.setContent(text);
    EXPECT_EQ(loaded.mode(), GetParam());
    loaded.restoreInto(cfg);
    EXPECT_EQ(count->value(), 3);
    EXPECT_DOUBLE_EQ(gain->value(), 12.5);
    EXPECT_EQ(name->value(), QStringLiteral("weld <A> & \"B\""));
    EXPECT_DOUBLE_EQ(thickness->value(), 25.4);
    EXPECT_EQ(listValue->value(), 1);
    EXPECT_EQ(newerValue->value(), 8);
    // Writing the restored tree again must give as many children below cfg as the first time, so a
    // restore neither adds nor drops branches.
    EXPECT_EQ(XmlSnapshot(cfg, GetParam()).documentElement().childNodes().size(),
              saved.documentElement().childNodes().size());
}

INSTANTIATE_TEST_SUITE_P(AllModes, ParamXmlModeTest,
                         testing::Values(XmlFromFile, XmlNormal, XmlIdentity, XmlObservation, XmlDebug));

TEST_F(ParamXmlTest, disabledValueWritesNothingAndKeepsItsValueOnRead)
{
    sw->off = true;
    const XmlSnapshot off(cfg, XmlNormal);
    EXPECT_TRUE(off.documentElement().firstChildElement(QStringLiteral("sw")).isNull())
        << "a branch whose only value is disabled is pruned";
    // Debug mode skips the isEnabled() question that pruned sw in normal mode, so gated appears
    // with its value although the switch is off.
    EXPECT_TRUE(XmlSnapshot(cfg, XmlDebug)
                    .documentElement()
                    .firstChildElement(QStringLiteral("sw"))
                    .firstChildElement(QStringLiteral("gated"))
                    .hasAttribute(QStringLiteral("value")))
        << "mode 4 writes every value";

    sw->off = false;
    // This document is written while gated is enabled and holds 4. The leaf then becomes 5 and the
    // switch goes off, so a read that ignored isEnabled() would bring back 4; finding 5 shows that
    // the disabled leaf was passed over.
    const XmlSnapshot on(cfg, XmlNormal);
    gated->setValue(5);
    sw->off = true;
    on.restoreInto(cfg);
    EXPECT_EQ(gated->value(), 5);
}

TEST_F(ParamXmlTest, observationModeRecordsOnlyLinksFromOutside)
{
    ParamLocker locker;
    // One observer sits below the written branch and one beside it. Both watch count, but only the
    // link from outside crosses the border of the snapshot.
    CountingObserver inside(cfg, QStringLiteral("inside"));
    CountingObserver outside(root(), QStringLiteral("outside"));
    inside.watch(count);
    outside.watch(count);
    const QString ids = XmlSnapshot(cfg, XmlObservation)
                            .documentElement()
                            .firstChildElement(QStringLiteral("count"))
                            .attribute(QStringLiteral("observerIdents"));
    // An observer is identified by its address in hexadecimal. The cast to Param * comes first
    // because the address of a base part can differ from that of the derived object.
    EXPECT_EQ(ids, QString::number(reinterpret_cast<quintptr>(static_cast<Param *>(&outside)), 16));
    const QString all = XmlSnapshot(cfg, XmlDebug)
                            .documentElement()
                            .firstChildElement(QStringLiteral("count"))
                            .attribute(QStringLiteral("observerIdents"));
    // Debug mode lists inside and outside, joined by a comma, hence two parts.
    EXPECT_EQ(all.split(QLatin1Char(',')).size(), 2);
    // Both observers live on the stack, so they are taken out of the tree before their destructors
    // run.
    inside.setParentParam(nullptr);
    outside.setParentParam(nullptr);
}

TEST_F(ParamXmlTest, observationLinksAreRestoredOnlyToLiveNodes)
{
    ParamLocker locker;
    auto *outside = new CountingObserver(root(), QStringLiteral("outside"));
    outside->watch(count);
    const XmlSnapshot copy(cfg, XmlObservation);
    const quint64 stamp = count->modificationStamp();
    // From here on the link exists only in the snapshot, so finding it again proves that the
    // restore made it.
    outside->unwatch(count);

    copy.restoreInto(cfg);
    EXPECT_TRUE(count->observers()->contains(outside));
    // The value in the document equals the current one, so the restore leaves the modification
    // stamp alone, yet count still becomes pending for the sake of the new link.
    EXPECT_EQ(count->modificationStamp(), stamp);
    EXPECT_TRUE(ParamSys::isPending(count)) << "the re-linked observers learn of the state";

    // Identities that name no live node, from a file or an older run, are skipped.
    XmlSnapshot forged;
    // Of the four entries, 1 and deadbeef0 are numbers without a node behind them, zz is no
    // hexadecimal number and 0 is the null address. The one observer left is the link restored
    // above.
    forged.setContent(QByteArrayLiteral(
        "<cfg xmlMode=\"Observation\"><count observerIdents=\"1,deadbeef0,zz,0\" value=\"3\"/></cfg>"));
    forged.restoreInto(cfg);
    EXPECT_EQ(count->observers()->size(), 1);
}

TEST_F(ParamXmlTest, anObservationLinkThatClosesACycleIsRefused)
{
    ParamLocker locker;
    auto *outside = new CountingObserver(root(), QStringLiteral("outside"));
    // count already observes outside. Making outside an observer of count, as the document asks,
    // would close the loop.
    count->watch(outside);
    XmlSnapshot forged;
    forged.setContent(QStringLiteral("<cfg xmlMode=\"Observation\"><count observerIdents=\"%1\" value=\"3\"/></cfg>")
                          .arg(QString::number(reinterpret_cast<quintptr>(static_cast<Param *>(outside)), 16))
                          .toUtf8());
    // The refusal is logged, not thrown, so the restore runs to its end and only the link is left
    // out.
    const std::string logged = loggedText(2, [&] { forged.restoreInto(cfg); });
    EXPECT_NE(logged.find("cycle of observers"), std::string::npos) << logged;
    // The null test comes first because a node without observers may have no observer list.
    EXPECT_FALSE(count->observers() && count->observers()->contains(outside));
    count->unwatch(outside);
}

TEST_F(ParamXmlTest, identityModeCarriesKeysAndTheInactiveFlag)
{
    ParamLocker locker;
    // Key and flag are set, captured in the snapshot and then reset below, so only the restore can
    // bring them back.
    count->setRegistryKey(QStringLiteral("gain"));
    thickness->setActive(false);
    const XmlSnapshot identity(cfg, XmlIdentity);
    const QDomElement listElement = identity.documentElement().firstChildElement(QStringLiteral("list"));
    EXPECT_EQ(listElement.firstChildElement(QStringLiteral("e1")).attribute(QStringLiteral("class")),
              QStringLiteral("Element"));
    count->setRegistryKey(QString());
    thickness->setActive(true);

    XmlSnapshot other;
    // Written while the key is empty. When this document is restored at the end, the key gain
    // survives, so normal mode does not carry keys and does not clear them either.
    other.setContent(XmlSnapshot(cfg, XmlNormal).bytes());
    identity.restoreInto(cfg);
    EXPECT_EQ(count->registryKey(), QStringLiteral("gain"));
    EXPECT_FALSE(thickness->isActiveFlag());

    thickness->setActive(true);
    other.restoreInto(cfg);
    EXPECT_TRUE(thickness->isActiveFlag()) << "documents of other modes leave the flag alone";
    EXPECT_EQ(count->registryKey(), QStringLiteral("gain"));
}

TEST_F(ParamXmlTest, firstOfTwoElementsWithOneTagIsReadAndStrangersIgnored)
{
    XmlSnapshot doc;
    // No node in the tree is called unknown, so that element is skipped along with what is nested
    // in it. Of the two count elements the first supplies the 10; the second doesn't overwrite it
    // with 20.
    doc.setContent(QByteArrayLiteral("<cfg><unknown value=\"1\"><deep/></unknown>"
                                     "<count value=\"10\"/><count value=\"20\"/></cfg>"));
    doc.restoreInto(cfg);
    EXPECT_EQ(count->value(), 10);
}

TEST_F(ParamXmlTest, newerChildVersionStopsTheReadAndTheTransactionDecides)
{
    XmlSnapshot doc;
    // The order matters: count is read before newer, whose version 3 exceeds the node's 2 and
    // raises the exception.
    doc.setContent(QByteArrayLiteral("<cfg><count value=\"11\"/><newer ver=\"3\"><x value=\"1\"/></newer>"
                                     "<gated value=\"1\"/></cfg>"));
    try {
        doc.restoreInto(cfg);
        FAIL() << "a newer element was read";
    } catch (const VersionMismatchException &e) {
        EXPECT_EQ(e.code(), HException::FileFormat);
        EXPECT_TRUE(e.message().contains(QStringLiteral("/cfg/newer")));
    }
    // restoreInto() undoes nothing by itself, so count keeps 11. The version is checked before the
    // children of newer are read, so x stays 8 instead of becoming 1.
    EXPECT_EQ(count->value(), 11) << "children read before it keep their values";
    EXPECT_EQ(newerValue->value(), 8);
}

TEST_F(ParamXmlTest, versionThatIsNoNumberIsLoggedAndReadAsOne)
{
    XmlSnapshot doc;
    // x2 can't be read as a number. The version then counts as 1, which part accepts, so thickness
    // is still read.
    doc.setContent(QByteArrayLiteral("<cfg><part ver=\"x2\"><thickness value=\"3\"/></part></cfg>"));
    const std::string err = loggedText(2, [&] { doc.restoreInto(cfg); });
    EXPECT_NE(err.find("version"), std::string::npos) << err;
    EXPECT_DOUBLE_EQ(thickness->value(), 3.0);
    // An element without a ver attribute also has version 1.
    EXPECT_EQ(readXmlVersion(doc.createElement(QStringLiteral("any"))), 1u);
}

TEST_F(ParamXmlTest, malformedOrTruncatedXmlReadsNothing)
{
    const QByteArray good = XmlSnapshot(cfg, XmlNormal).bytes();
    const QByteArray inputs[] = {good.left(good.size() / 2), QByteArrayLiteral("<cfg><count value=\"1\"></cfg>"),
                                 QByteArrayLiteral(""), QByteArrayLiteral("\xff\xfe<")};
    for (const QByteArray &input : inputs) {
        XmlSnapshot doc;
        try {
            doc.setContent(input);
            FAIL() << "accepted: " << input.constData();
        } catch (const HException &e) {
            EXPECT_EQ(e.code(), HException::FileFormat);
            // The message has to mention the line, so that the place of the error can be found in
            // the text.
            EXPECT_TRUE(e.message().contains(QStringLiteral("line")));
        }
    }
    // setContent() throws before any restore is started, so the tree keeps its values.
    EXPECT_EQ(count->value(), 3);
}

} // namespace
