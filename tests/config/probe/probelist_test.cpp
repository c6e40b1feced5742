// The probe list counts the probes that are not marked, is written with its
// version and makes probes of the registered types, which survive a trip
// through XML.

#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probelist.h"
#include "config/probe/probevariantdelta.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"
#include "param/core/xmlsnapshot.h"

#include "support/hexception.h"

#include "common/loggederrors.h"
#include "common/paramtreefixture.h"
#include "common/probewedge.h"

#include <QDomDocument>

#include <vector>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::XmlSnapshot;

// A probe of the probe schema that answers the marked test.
class MarkedProbe final : public ProbeConfig
{
public:
    using ProbeConfig::ProbeConfig;
    // Makes a probe that is otherwise the plain one, which is counted, drop out of the count.
    bool isMarked() const override { return true; }
};

// The cases build their lists on the stack under root(), after the ParamLocker. Locals are
// destroyed in reverse order, so a list leaves the tree while the lock is still held; a new case
// should keep that order.
class ProbeListTest : public ParamTreeTest
{
};

TEST_F(ProbeListTest, countsTheChildrenThatAreNotMarked)
{
    ParamLocker locker;
    ProbeList probes(root(), QStringLiteral("probes"));
    EXPECT_EQ(probes.countUnmarkedChildren(), 0) << "an empty list";
    probes.append(ProbeConfig::typeName());
    probes.append(ProbeVariantGamma::typeName());
    EXPECT_EQ(probes.countUnmarkedChildren(), 1) << "the base answer is false, a conventional probe is marked";
    // Passing the list as parent is enough to join it. The total then comes from the plain probe
    // and the stranger: 1 + 0 + 0 + 1 = 2.
    new MarkedProbe(&probes, QStringLiteral("marked"));
    new Param(&probes, QStringLiteral("stranger"));
    EXPECT_EQ(probes.countUnmarkedChildren(), 2) << "a marked probe is left out, a stranger counted";
}

TEST_F(ProbeListTest, aProbeAddedWithoutATypeIsAPhasedArrayProbeOfOneRow)
{
    ParamLocker locker;
    ProbeList probes(root(), QStringLiteral("probes"));
    // Called on an empty list, it adds one probe, of kind 1.
    probes.requireProbe();
    ASSERT_EQ(probes.count(), 1);
    auto *probe = dynamic_cast<ProbeConfig *>(probes.childAt(0));
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->probeKind(), 1);
}

TEST_F(ProbeListTest, isWrittenWithItsVersionAndCarriesItsProbesThroughXml)
{
    ParamLocker locker;
    ProbeList probes(root(), QStringLiteral("probes"));
    probes.append(ProbeVariantBeta::typeName());
    probes.append(ProbeVariantGamma::typeName());
    EXPECT_EQ(probes.version(), 3u);
    const XmlSnapshot written(&probes, hmi::param::XmlIdentity);
    EXPECT_EQ(written.documentElement().attribute(QStringLiteral("ver")), QStringLiteral("3"));

    // The second list stands beside the first under the same parent, hence the other name for now.
    ProbeList copy(root(), QStringLiteral("copy"));
    written.restoreInto(&copy);
    // The snapshot carries the list's name, so the names must agree before the two texts can be
    // compared.
    copy.setObjectName(QStringLiteral("probes"));
    EXPECT_EQ(XmlSnapshot(&copy, hmi::param::XmlIdentity).toString(), written.toString());
    ASSERT_EQ(copy.count(), 2);
    // The kinds also show that the order survived: Beta first, then Gamma.
    EXPECT_EQ(static_cast<ProbeConfig *>(copy.children().at(0))->probeKind(), 2);
    EXPECT_EQ(static_cast<ProbeConfig *>(copy.children().at(1))->probeKind(), 3);
}

// Without the instrument's limits: four probes of a channel kind, six in
// all; the first limit passed names its maximum.
TEST_F(ProbeListTest, moreProbesThanTheInstrumentTakesMakeTheListInvalid)
{
    // The number of probes of each channel kind to add, the verdict expected, and the part of the
    // message that names the limit.
    struct Case
    {
        int phasedArray;
        int conventional;
        bool valid;
        const char *reason;
    };
    // 5 + 0 fails on its kind although the total is within six. 4 + 3 makes seven with neither
    // kind above four, so the total is named. 5 + 3 breaks both limits, and the phased-array one
    // is reported.
    const Case cases[] = {
        {4, 0, true, ""}, {5, 0, false, "at most 4 phased-array"}, {0, 5, false, "at most 4 conventional"},
        {4, 2, true, ""}, {4, 3, false, "at most 6 probes"},       {5, 3, false, "at most 4 phased-array"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.phasedArray) + " + " + std::to_string(c.conventional));
        ParamLocker outer;
        ProbeList probes(root(), QStringLiteral("probes"));
        for (int i = 0; i < c.phasedArray; ++i)
            probes.append(ProbeVariantAlpha::typeName());
        for (int i = 0; i < c.conventional; ++i)
            probes.append(ProbeVariantGamma::typeName());
        // The verdict on the count must not depend on the deep flag.
        for (bool deep : {false, true}) {
            QString message = QStringLiteral("");
            EXPECT_EQ(probes.checkCount(deep, &message), c.valid) << message.toStdString();
            EXPECT_TRUE(message.contains(QLatin1String(c.reason))) << message.toStdString();
        }
        QString message = QStringLiteral("");
        // The list's general validity check has to reach the same verdict as the count check.
        EXPECT_EQ(probes.isValid(&message), c.valid) << message.toStdString();
        // Drops the row's additions while the outer locker is still held, so an overfull list is
        // not left pending for the next row.
        hmi::param::ParamSys::rejectPendingChanges();
    }
}

// A list document of the version given whose one element has the class
// given; the probe element has no members of its own.
QDomDocument probeListDocument(unsigned version, const QString &type)
{
    QDomDocument document;
    QDomElement list = document.createElement(QStringLiteral("probes"));
    list.setAttribute(hmi::param::StandardNames::ver(), QString::number(version));
    document.appendChild(list);
    QDomElement probe = document.createElement(QStringLiteral("probe0"));
    probe.setAttribute(hmi::param::StandardNames::classAttribute(), type);
    // The probe element has the same version in each document, so the cases differ only in the
    // list's version and the class name.
    probe.setAttribute(hmi::param::StandardNames::ver(), QStringLiteral("9"));
    list.appendChild(probe);
    return document;
}

TEST_F(ProbeListTest, olderDocumentsNameTheirProbesByOlderTypes)
{
    const QStringList &older = ProbeList::olderTypeNames();
    struct Case
    {
        unsigned version;
        QString type;
        int kind; // -1: no probe is made
    };
    // Version 1 knows the four older names, which stand for kinds 0, 3, 4 and 2 in list order.
    // Version 2 still takes the one at index 3 but refuses the one at index 1, and version 3
    // refuses even index 3. A current name is read in a version 1 document too.
    const Case cases[] = {
        {1, older.at(0), 0},
        {1, older.at(1), 3},
        {1, older.at(2), 4},
        {1, older.at(3), 2},
        {2, older.at(3), 2},
        {2, older.at(1), -1},
        {3, older.at(3), -1},
        {1, ProbeVariantBeta::typeName(), 2},
        {3, ProbeVariantDelta::typeName(), 4},
        {3, QLatin1String(kProbeVariantGammaKey), 3},
        {3, QLatin1String(kProbeVariantDeltaKey), 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " " + c.type.toStdString());
        ParamLocker locker;
        ProbeList probes(root(), QStringLiteral("probes"));
        const QDomDocument document = probeListDocument(c.version, c.type);
        // Copies of a QDomElement share the underlying node, so a class name translated in place
        // would show up in the caller's document. The text taken here is compared after the read.
        const QString before = document.toString();
        bool read = true;
        try {
            probes.readXml(document.documentElement());
        } catch (const HException &) {
            // A refusal may come as an exception or as a list without the probe; the check for the
            // refused rows accepts either.
            read = false;
        }
        EXPECT_EQ(takeLoggedErrors(), QStringList()) << "a refused read logs nothing";
        EXPECT_EQ(document.toString(), before) << "the document itself is not changed";
        // The refused rows stop here, since there is no probe to look at.
        if (c.kind < 0) {
            EXPECT_FALSE(read && probes.count() == 1) << "an older name of another version is no type";
            continue;
        }
        ASSERT_TRUE(read);
        ASSERT_EQ(probes.count(), 1);
        auto *probe = dynamic_cast<ProbeConfig *>(probes.childAt(0));
        ASSERT_TRUE(probe);
        EXPECT_EQ(probe->probeKind(), c.kind);
        EXPECT_EQ(probe->objectName(), QStringLiteral("probe0"));
    }
}

// A probe file holds no wedges: read into a probe, the probe keeps its own,
// even where the file's older version has the probe made anew. A document
// that holds the wedge list replaces them.
TEST_F(ProbeListTest, aProbeReadWithoutWedgesKeepsItsWedges)
{
    ParamLocker locker;
    ProbeList probes(root(), QStringLiteral("probes"));
    auto *probe = dynamic_cast<ProbeConfig *>(probes.append(ProbeVariantAlpha::typeName()));
    ASSERT_TRUE(probe);
    setProbeWedgeClass(probe, WedgeParams::typeName());
    // The length 33 marks this wedge, so that it can be recognised after the reads.
    probe->wedge()->length()->setValue(33.0);

    ProbeList files(root(), QStringLiteral("files"));
    auto *source = dynamic_cast<ProbeConfig *>(files.append(ProbeVariantAlpha::typeName()));
    source->child(QStringLiteral("serial"))->setValueFromVariant(QStringLiteral("from file"));
    const hmi::param::XmlSnapshot written(source, hmi::param::XmlIdentity);
    QDomElement withWedges = written.documentElement();
    // A plain copy would share the node, and removing the wedges from it would strip withWedges as
    // well; the deep clone keeps the two apart.
    QDomElement withoutWedges = withWedges.cloneNode(true).toElement();
    withoutWedges.removeChild(withoutWedges.firstChildElement(QStringLiteral("wedges")));
    // The older version takes the path on which the probe is made anew, so the wedges have to be
    // carried over to the new object and cannot survive just because the old one was reused.
    withoutWedges.setAttribute(hmi::param::StandardNames::ver(), QStringLiteral("8"));

    // The returned pointer takes the place of the old one, which may no longer be the probe in the
    // list.
    probe = dynamic_cast<ProbeConfig *>(probes.readElementXml(withoutWedges, probe));
    ASSERT_TRUE(probe);
    EXPECT_EQ(static_cast<hmi::param::Leaf *>(probe->child(QStringLiteral("serial")))->variantValue().toString(),
              QStringLiteral("from file"));
    ASSERT_EQ(probe->wedgeList()->count(), 1);
    EXPECT_EQ(probe->wedge()->length()->value(), 33.0);
    // The kept wedges must not be written into the element that was passed in.
    EXPECT_TRUE(withoutWedges.firstChildElement(QStringLiteral("wedges")).isNull()) << "the caller's element";

    // The source probe was never given a wedge class, so its document holds a wedge of no type;
    // finding that one shows that the wedge of length 33 is gone.
    probes.readElementXml(withWedges, probe);
    ASSERT_EQ(probe->wedgeList()->count(), 1);
    EXPECT_EQ(probe->wedge()->type()->value(), NoWedgeType) << "the document's contact wedge";
}

} // namespace
