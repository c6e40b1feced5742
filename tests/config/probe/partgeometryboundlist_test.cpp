// A probe holds one wedge from its construction on: the contact wedge on a
// flat part, the angled wedge on a curved one. A change of the part's
// geometry re-types a wedge that no longer fits, and any stored wedge reads
// into the one the probe holds.

#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/part/partgeometryleaves.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probelist.h"
#include "config/probe/probevariantdelta.h"
#include "config/registeredtypes.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/paramlocker.h"
#include "param/core/preferencesnode.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/contactsurface.h"
#include "param/enums/partgeometry.h"

#include "support/logging.h"

#include "common/configfilefixture.h"
#include "common/loggederrors.h"
#include "common/loggedtext.h"
#include "common/probewedge.h"

#include <QDomDocument>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::XmlSnapshot;

// Works on a loaded configuration, because the wedge a probe is made with depends on the part
// beside it.
class PartGeometryBoundListTest : public ConfigFileTest
{
protected:
    void setGeometry(int geometry)
    {
        // The enumerations take their values as unsigned numbers.
        config->part()->partGeometry()->setValueFromVariant(uint(geometry));
        // Reads the value back, since a refused number would leave the old geometry and the case
        // would then test the wrong part. A failure here ends only this helper; the calling test
        // runs on.
        ASSERT_EQ(int(config->part()->partGeometry()->value()), geometry);
    }
    // Returns null if the list gives back no probe, so callers check the result before using it.
    ProbeConfig *newProbe()
    {
        return dynamic_cast<ProbeConfig *>(config->probes()->append(ProbeVariantAlpha::typeName()));
    }
};

TEST_F(PartGeometryBoundListTest, aNewProbeHoldsTheWedgeThatFitsThePart)
{
    // The contact surface depends on the geometry as well as on the wedge: both curved parts get
    // the angled wedge, but the first one's lies on the outer side and the second one's on the
    // inner side.
    const struct
    {
        int geometry;
        int type;
        int contactSurface;
    } cases[] = {
        {FlatPartGeometry, NoWedgeType, FlatContactSurface},
        {FirstCurvedPartGeometry, AngledWedgeType, OuterAlongLengthContactSurface},
        {SecondCurvedPartGeometry, AngledWedgeType, InnerAlongLengthContactSurface},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.geometry);
        ParamLocker locker;
        // The geometry has to be set before the probe is made, because the wedge is chosen during
        // construction.
        setGeometry(c.geometry);
        ProbeConfig *probe = newProbe();
        ASSERT_TRUE(probe);
        ASSERT_EQ(probe->wedgeList()->count(), 1);
        // The key is the same whatever the wedge's class, so a change of type does not change the
        // name under which the wedge is stored.
        EXPECT_EQ(probe->wedgeList()->childAt(0)->objectName(), PartGeometryBoundList::wedgeKey());
        EXPECT_EQ(int(probe->wedge()->type()->value()), c.type);
        EXPECT_EQ(int(probe->wedge()->contactSurface()->value()), c.contactSurface);
        // The contact wedge is a real child of the list, yet it counts as having no wedge.
        EXPECT_EQ(probe->hasWedge(), c.type != NoWedgeType);
    }
    EXPECT_EQ(takeLoggedErrors(), QStringList());
}

TEST_F(PartGeometryBoundListTest, aGeometryChangeRetypesOnlyAWedgeThatNoLongerFits)
{
    // A row gives the starting part and wedge, the new part, and what must come out. In the first
    // row the wedge is kept and so is its outer surface, although a wedge made fresh for the
    // second curved part would get the inner one, as the third row shows. In the last two rows the
    // wedge is kept too, but its surface changes because the old one does not go with the new
    // part.
    const struct
    {
        const char *what;
        int from;
        int wedgeType;
        int to;
        bool replaced;
        int type;
        int contactSurface;
    } cases[] = {
        {"the angled wedge fits both curved parts", FirstCurvedPartGeometry, AngledWedgeType, SecondCurvedPartGeometry,
         false, AngledWedgeType, OuterAlongLengthContactSurface},
        {"the contact wedge onto the first curved part", FlatPartGeometry, NoWedgeType, FirstCurvedPartGeometry, true,
         AngledWedgeType, OuterAlongLengthContactSurface},
        {"the contact wedge onto the second curved part", FlatPartGeometry, NoWedgeType, SecondCurvedPartGeometry, true,
         AngledWedgeType, InnerAlongLengthContactSurface},
        {"the angled wedge back onto a flat part keeps its type, its face flat", FirstCurvedPartGeometry,
         AngledWedgeType, FlatPartGeometry, false, AngledWedgeType, FlatContactSurface},
        {"the block wedge onto a curved part", FlatPartGeometry, SecondWedgeType, SecondCurvedPartGeometry, false,
         SecondWedgeType, InnerAlongLengthContactSurface},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ParamLocker locker;
        setGeometry(c.from);
        ProbeConfig *probe = newProbe();
        ASSERT_TRUE(probe);
        // Gives the probe the row's wedge after the starting geometry is set, so the block wedge
        // can be tried although no new probe is made with it.
        setProbeWedgeClass(probe, WedgeParams::typeNameForValue(c.wedgeType));
        // The type name and the length are copied out here. A replacement may destroy the old
        // wedge, so no pointer to it is kept and the wedge is asked for anew after each step.
        const QString before = probe->wedge()->elementTypeName();
        const double length = probe->wedge()->length()->value();
        setGeometry(c.to);
        ASSERT_EQ(probe->wedgeList()->count(), 1);
        // A replacement shows in the type name: a wedge that still fits must keep its class, and
        // its length with it.
        EXPECT_EQ(probe->wedge()->elementTypeName() != before, c.replaced);
        if (c.replaced) {
            EXPECT_GT(probe->wedge()->height()->value(), 0.0) << "a fresh wedge, not the contact wedge's zeros";
        } else {
            EXPECT_EQ(probe->wedge()->length()->value(), length);
        }
        EXPECT_EQ(int(probe->wedge()->type()->value()), c.type);
        EXPECT_EQ(int(probe->wedge()->contactSurface()->value()), c.contactSurface);
        // Besides having the expected value, the surface must be one that the wedge accepts on the
        // new part.
        EXPECT_TRUE(probe->wedge()->contactSurface()->isValid());
        // Each row takes its probe away again, so the probes of five rows do not add up against
        // the number an instrument takes.
        config->probes()->remove(probe);
    }
    EXPECT_EQ(takeLoggedErrors(), QStringList());
}

// The probe as a configuration file holds it, its wedge element under the
// given tag; an empty tag leaves the wedge list empty, as files of the tree's
// older form have it for a contact probe.
QDomDocument storedProbe(ProbeConfig *probe, const QStringList &wedgeTags)
{
    const XmlSnapshot written(probe, hmi::param::XmlIdentity);
    // A DOM node belongs to the document that created it. The probe's element is therefore
    // imported, with all its children, into a document that can be returned after the snapshot is
    // gone.
    QDomDocument document;
    document.appendChild(document.importNode(written.documentElement(), true));
    QDomElement element = document.documentElement();
    QDomElement list = element.firstChildElement(QStringLiteral("wedges"));
    // The handle keeps the removed element alive, so it can serve as the pattern for the copies
    // below.
    const QDomElement wedge = list.firstChildElement();
    list.removeChild(wedge);
    // Each copy differs from the original in its tag alone; its class and its values stay. With no
    // tags the list element remains but has no child.
    for (const QString &tag : wedgeTags) {
        QDomElement copy = wedge.cloneNode(true).toElement();
        copy.setTagName(tag);
        list.appendChild(copy);
    }
    return document;
}

TEST_F(PartGeometryBoundListTest, aStoredWedgeUnderAnyKeyFillsTheProbesWedge)
{
    ParamLocker locker;
    // One source probe serves all the rows; only the tags around its wedge differ from row to row.
    ProbeConfig *source = newProbe();
    // A damaged file's thousand wedges: one is read, none is built.
    QStringList thousand;
    for (int i = 0; i < 1000; ++i)
        thousand << QStringLiteral("w%1").arg(i);
    // The source gets an angled wedge while a new reader starts with the contact wedge, so reading
    // has to change the type as well. The length of 33 shows that the stored values came along.
    setProbeWedgeClass(source, WedgeParams::typeNameForValue(AngledWedgeType));
    source->wedge()->length()->setValue(33.0);
    // The last column stands for the message about exactly one element left over. The row of a
    // thousand is therefore false here: its message speaks of 999 and has a check of its own.
    const struct
    {
        const char *what;
        QStringList tags;
        int type;
        double length;
        bool warned;
    } cases[] = {
        {"under the list's own key", {PartGeometryBoundList::wedgeKey()}, AngledWedgeType, 33.0, false},
        {"under another key", {QStringLiteral("WedgeVariantBeta_001")}, AngledWedgeType, 33.0, false},
        {"two stored wedges: the first is read",
         {QStringLiteral("a"), QStringLiteral("b")},
         AngledWedgeType,
         33.0,
         true},
        {"no stored wedge: the contact wedge stays", {}, NoWedgeType, 40.0, false},
        {"a thousand stored wedges", thousand, AngledWedgeType, 33.0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ProbeConfig *reader = newProbe();
        ASSERT_TRUE(reader);
        // Kept for comparing identity in the row without a stored wedge. In the other rows the
        // wedge changes its type, so this pointer is not used there.
        Param *own = reader->wedge();
        const QDomDocument stored = storedProbe(source, c.tags);
        // The reading runs inside the call, which hands back what was logged meanwhile.
        const std::string log = loggedText(3, [&] { reader->readXml(stored.documentElement()); });
        ASSERT_EQ(reader->wedgeList()->count(), 1);
        EXPECT_EQ(reader->wedgeList()->childAt(0)->objectName(), PartGeometryBoundList::wedgeKey());
        EXPECT_EQ(int(reader->wedge()->type()->value()), c.type);
        if (c.type == NoWedgeType) {
            EXPECT_EQ(reader->wedge(), own) << "the probe's own wedge";
        } else {
            EXPECT_DOUBLE_EQ(reader->wedge()->length()->value(), c.length);
        }
        // One element is read and the others are counted in a single message: two tags leave 1, a
        // thousand leave 999.
        EXPECT_EQ(log.find("1 further stored elements are left") != std::string::npos, c.warned) << log;
        EXPECT_EQ(log.find("999 further stored elements are left") != std::string::npos, c.tags.size() == 1000)
            << "one line for all";
        config->probes()->remove(reader);
    }
    EXPECT_EQ(takeLoggedErrors(), QStringList());
}

// A configuration of the tree's older form, its contact probe without a
// wedge, opens as a contact probe, on a curved part too, and is written with
// its wedge.
TEST_F(PartGeometryBoundListTest, anOlderFileWithoutAWedgeOpensAsAContactProbeAndSavesItsWedge)
{
    // The curved part is the telling case: a new probe there would get the angled wedge, but a
    // file without a wedge must still open as a contact probe.
    for (const int geometry : {FlatPartGeometry, FirstCurvedPartGeometry}) {
        SCOPED_TRACE(geometry);
        ParamLocker locker;
        setGeometry(geometry);
        ASSERT_GE(config->probes()->count(), 1) << "the configuration's own probe";
        QDomDocument document;
        // The snapshot is taken after the geometry is set, so the stored configuration carries the
        // geometry under test.
        document.appendChild(document.importNode(XmlSnapshot(config, hmi::param::XmlIdentity).documentElement(), true));
        QDomElement stored = document.documentElement();
        // Descends to the wedge list of the first stored probe, the one that is looked at again
        // after opening and after saving.
        QDomElement wedges = stored.firstChildElement(QStringLiteral("probes"))
                                 .firstChildElement()
                                 .firstChildElement(QStringLiteral("wedges"));
        ASSERT_FALSE(wedges.isNull());
        // Only the children go. The list element itself stays, as the older form has it.
        while (!wedges.firstChildElement().isNull())
            wedges.removeChild(wedges.firstChildElement());

        // The stored configuration is opened under a parent of its own, beside the one it was
        // written from, so the two do not share a place in the tree.
        auto *other = new Param(root(), QStringLiteral("other"));
        auto *opened = new ConfigRoot(other, QStringLiteral("config"), QStringLiteral("P1"));
        opened->readXml(stored);
        ASSERT_EQ(opened->probes()->count(), config->probes()->count());
        auto *probe = dynamic_cast<ProbeConfig *>(opened->probes()->childAt(0));
        ASSERT_TRUE(probe);
        EXPECT_FALSE(probe->hasWedge());
        // Writing the opened configuration again shows that the missing wedge was filled in as a
        // real element, with the fixed key as its tag and the contact wedge's class.
        const QDomElement saved = XmlSnapshot(opened, hmi::param::XmlIdentity).documentElement();
        const QDomElement savedWedge = saved.firstChildElement(QStringLiteral("probes"))
                                           .firstChildElement()
                                           .firstChildElement(QStringLiteral("wedges"))
                                           .firstChildElement();
        EXPECT_EQ(savedWedge.tagName(), PartGeometryBoundList::wedgeKey());
        EXPECT_EQ(savedWedge.attribute(QStringLiteral("class")), WedgeParams::typeNameForValue(NoWedgeType));
        // The opened configuration is a child of this node and goes with it, before the next
        // geometry is tried.
        delete other;
    }
    EXPECT_EQ(takeLoggedErrors(), QStringList());
}

} // namespace
