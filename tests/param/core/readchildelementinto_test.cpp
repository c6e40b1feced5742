/*
 * Checks that readChildElementInto reads a saved document into an element the list already holds,
 * whatever name the document carries. The fixture fills a list with the probes left and right and
 * takes right as the target, while probeFile makes a source document by snapshotting a temporary
 * probe. One test follows a successful read; the other passes a snapshot without an element, which
 * must end in MissingElement and leave the list as it was.
 */
#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/core/paramfactory.h"
#include "param/core/paramlist.h"
#include "param/core/readchildelementinto.h"
#include "param/core/xmlsnapshot.h"

#include "support/hexception.h"

using namespace hmi::param;
using testing_leaves::IntLeaf;

namespace {

class ReadChildProbe : public Param
{
public:
    ReadChildProbe(Param *parent, const QString &name)
        : Param(parent, name)
        , frequency(new IntLeaf(this, QStringLiteral("frequency")))
    {
    }
    QString elementTypeName() const override { return QStringLiteral("Probe"); }
    IntLeaf *frequency;
};

Param *makeProbeElement(Param *parent, const QString &name)
{
    return new ReadChildProbe(parent, name);
}

class ProbeList : public ParamList
{
public:
    ProbeList(Param *parent, const QString &name)
        : ParamList(parent, name, 0, NoLimit)
    {
    }
    // Called here, while the object is still a ProbeList, because the base destructors run after
    // this body.
    ~ProbeList() override { beginDestruction(); }
    ParamFactory *elementFactory() const override
    {
        // Built on the first call and shared by all ProbeList objects; the creator is registered
        // before the first caller gets the factory.
        static ParamFactory *factory = [] {
            auto *f = new ParamFactory(QStringLiteral("probeImportFactory"));
            f->registerCreator(QStringLiteral("Probe"), makeProbeElement);
            return f;
        }();
        return factory;
    }
    QString defaultElementTypeName() const override { return QStringLiteral("Probe"); }
};

class ReadChildElementIntoTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        list = new ProbeList(root(), QStringLiteral("probes"));
        list->createElement(QStringLiteral("left"), QString());
        // The cast holds because the factory's one creator makes a ReadChildProbe.
        chosen = static_cast<ReadChildProbe *>(list->createElement(QStringLiteral("right"), QString()));
    }

    // The document of a probe saved under another name.
    XmlSnapshot probeFile(int frequency)
    {
        ParamLocker locker;
        auto *saved = new ReadChildProbe(root(), QStringLiteral("savedProbe"));
        saved->frequency->setValue(frequency);
        XmlSnapshot snapshot(saved);
        // The snapshot is taken before this, so the tests read from the document and not from a
        // live node.
        delete saved;
        return snapshot;
    }

    ProbeList *list = nullptr;
    ReadChildProbe *chosen = nullptr;
};

TEST_F(ReadChildElementIntoTest, documentUnderAnotherNameIsReadIntoTheChosenElement)
{
    const XmlSnapshot file = probeFile(5);
    Param *read = nullptr;
    {
        ParamLocker locker;
        read = readChildElementInto(list, file, chosen);
    }
    EXPECT_EQ(read, chosen);
    EXPECT_EQ(chosen->frequency->value(), 5);
    EXPECT_EQ(list->count(), 2);
    // left is the first element and must keep its 0: the 5 belongs to the element passed in.
    EXPECT_EQ(static_cast<ReadChildProbe *>(list->childAt(0))->frequency->value(), 0);
    EXPECT_EQ(file.rootTagName(), QStringLiteral("savedProbe")) << "the snapshot is not changed";
}

TEST_F(ReadChildElementIntoTest, documentWithoutElementIsRefusedAndTheElementStays)
{
    ParamLocker locker;
    try {
        readChildElementInto(list, XmlSnapshot(), chosen);
        FAIL() << "no exception";
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::MissingElement);
        EXPECT_TRUE(e.message().contains(chosen->path())) << qPrintable(e.message());
    }
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->childAt(1), chosen);
}

} // namespace
