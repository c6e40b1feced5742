// The document rules every structure of the view, wedge and FMC schema
// follows, walked over one table: a member read from a document takes its
// value, a member the document leaves out keeps its default, an element that
// names no member is ignored; a value the member refuses makes the whole read
// fail with a message, and so does an edit in a transaction, leaving the
// structure as committed.

#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/views/viewauxparams.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/paramsysnotifier.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/enumvaluename.h"

#include "common/probewedge.h"
#include "viewcollectionfixture.h"

#include <QDomDocument>

#include <functional>
#include <memory>

namespace {

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

// Carries one structure through both tests below: make creates a fresh instance under the given
// name, and the paired members and texts say what to store, leave out and refuse. A test makes a
// source and a target per row, turns the source into a document, reads that into the target and
// compares the leaves. A member is given as a path from the structure, such as options/nbSkips for
// a leaf one level down.
struct StructureRow
{
    const char *what;
    std::function<Param *(const QString &name)> make;
    // A member the document sets, a member it leaves out, and a member whose
    // value it gives out of range (none for a structure without limits).
    const char *stored;
    QString storedText;
    const char *missing;
    QString missingText;
    const char *refused;
    QString refusedText;
};

// The messages of the failed transactions while it lives.
struct ToldFailures
{
    // The connected function holds this, so the object must stay where it was built and disconnect
    // before it goes; a copy would leave the signal tied to the first one.
    ToldFailures()
        : connection(QObject::connect(hmi::param::ParamSysNotifier::instance(),
                                      &hmi::param::ParamSysNotifier::validationFailed,
                                      [this](const QString &message, int) { messages << message; }))
    {
    }
    ~ToldFailures() { QObject::disconnect(connection); }

    // Declared before the connection, so the list exists by the time the signal can reach it.
    QStringList messages;
    QMetaObject::Connection connection;
};

class StructureDocumentsTest : public ViewCollectionTest
{
protected:
    void TearDown() override
    {
        {
            // The kept structures hang under the root, so they are deleted, under a lock, before
            // the base fixture takes down its own state.
            ParamLocker locker;
            loose.clear();
        }
        ViewCollectionTest::TearDown();
    }

    static Leaf *leafAt(Param *structure, const char *path)
    {
        auto *leaf = qobject_cast<Leaf *>(structure->findByPath(QString::fromLatin1(path)));
        EXPECT_NE(leaf, nullptr) << path;
        return leaf;
    }

    // The element of a member in a structure's document, made when the
    // document holds none.
    static QDomElement elementAt(QDomElement structure, const char *path)
    {
        // QDomElement is a handle on a shared node, so elements made here appear in the caller's
        // document although the argument is a copy.
        QDomElement element = structure;
        for (const QString &part : QString::fromLatin1(path).split(QLatin1Char('/'))) {
            QDomElement next = element.firstChildElement(part);
            // For options/nbSkips, a missing options element is created first and nbSkips then
            // goes into it.
            if (next.isNull()) {
                next = element.ownerDocument().createElement(part);
                element.appendChild(next);
            }
            element = next;
        }
        return element;
    }

    // The document of a structure whose stored and missing members were set
    // from their texts: the missing member's element taken out, an element
    // of no member beside it and beside the structure's members.
    static QDomDocument documentOf(const StructureRow &row, Param *source)
    {
        // The caller must hold a lock; the source keeps these values once it is released.
        EXPECT_TRUE(leafAt(source, row.stored)->setValueText(row.storedText));
        EXPECT_TRUE(leafAt(source, row.missing)->setValueText(row.missingText));
        QDomDocument document;
        document.setContent(hmi::param::XmlSnapshot(source).toString());
        QDomElement structure = document.documentElement();
        QDomElement missing = elementAt(structure, row.missing);
        // Fetched before the removal, after which the element has no parent. For options/legend it
        // is the options element, for title the structure itself.
        QDomElement holder = missing.parentNode().toElement();
        holder.removeChild(missing);
        QDomElement unknown = document.createElement(QStringLiteral("noSuchMember"));
        unknown.setAttribute(QStringLiteral("value"), QStringLiteral("1"));
        holder.appendChild(unknown);
        // A node has one parent, so appending the same element again would move it; the clone puts
        // a second one at the top level.
        structure.appendChild(unknown.cloneNode(true));
        return document;
    }

    // A structure made outside the fixture's lists, deleted with the test.
    Param *keep(Param *structure)
    {
        // From here on the test owns the structure; nothing else may delete it before TearDown.
        loose.emplace_back(structure);
        return structure;
    }

    std::vector<StructureRow> rows()
    {
        // Captures the type by value, since the function returned is called after the argument is
        // gone.
        auto inViews = [this](const QString &type) {
            return [this, type](const QString &name) -> Param * {
                ParamLocker locker;
                return views->createElement(name, type);
            };
        };
        const QString firstSource = hmi::param::enumValueName<TenWayChoice>(1);
        return {
            {"a 2D data view", inViews(DataViewParams::typeName()), "sourceId", QStringLiteral("scan7"), "title",
             QStringLiteral("Top"), "options/nbSkips", QStringLiteral("99")},
            {"a 3D view", inViews(View3DParams::typeName()), "options/wireOnly", QStringLiteral("false"),
             "options/legend", QStringLiteral("true"), "options/nbSkips", QStringLiteral("99")},
            {"the auxiliary view structure",
             [this](const QString &name) -> Param * {
                 ParamLocker locker;
                 return keep(new ViewAuxParams(root(), name));
             },
             "follows", QStringLiteral("true"), "data", firstSource, nullptr, QString()},
            {"a wedge",
             [this](const QString &name) -> Param * {
                 ParamLocker locker;
                 // A wedge is reached through a probe: the probe is created first and then given
                 // the wedge class. The probe sits in the fixture's list, so keep is not used.
                 auto *probe = static_cast<ProbeConfig *>(probes->createElement(name, ProbeConfig::typeName()));
                 return setProbeWedgeClass(probe, WedgeParams::typeName());
             },
             "width", QStringLiteral("30"), "serial", QStringLiteral("S-1"), "lwVelocity", QStringLiteral("50")},
            {"an FMC scan",
             [this](const QString &name) -> Param * {
                 ParamLocker locker;
                 return keep(scanTypes().create(root(), name, FmcScan::typeName()));
             },
             "intermodeThreshold", QStringLiteral("1.5"), "referenceAmplitudeDistance", QStringLiteral("3"),
             "windowDepthStartInsideRoi", QStringLiteral("-100")},
        };
    }

    std::vector<std::unique_ptr<Param>> loose;
};

TEST_F(StructureDocumentsTest, aDocumentSetsWhatItHoldsAndTheRestKeepsItsDefaults)
{
    int index = 0;
    for (const StructureRow &row : rows()) {
        SCOPED_TRACE(row.what);
        Param *source = row.make(QStringLiteral("source%1").arg(index));
        Param *target = row.make(QStringLiteral("target%1").arg(index++));
        ASSERT_TRUE(source && target);
        QString storedDefault;
        QString missingDefault;
        {
            // Defaults are read from the target itself before anything is loaded into it.
            ParamLocker locker;
            storedDefault = leafAt(target, row.stored)->valueText();
            missingDefault = leafAt(target, row.missing)->valueText();
        }
        QDomDocument document;
        {
            // Closing this scope commits the values that documentOf set on the source.
            ParamLocker locker;
            document = documentOf(row, source);
        }
        QString stored;
        {
            ParamLocker locker;
            stored = leafAt(source, row.stored)->valueText();
            // If the source held the default, the comparison after the read would pass even when
            // nothing was read.
            ASSERT_NE(stored, storedDefault) << "the source writes another value";
            ASSERT_NE(leafAt(source, row.missing)->valueText(), missingDefault);
            target->readXml(document.documentElement());
        }
        ParamLocker locker;
        // Compared with the text the source gives back, which need not be spelt like the text in
        // the row.
        EXPECT_EQ(leafAt(target, row.stored)->valueText(), stored);
        EXPECT_EQ(leafAt(target, row.missing)->valueText(), missingDefault);
        EXPECT_EQ(target->findChild(QStringLiteral("noSuchMember")), nullptr);
    }
}

TEST_F(StructureDocumentsTest, aValueOutOfRangeFailsTheReadWithAMessageAndSoDoesAnEdit)
{
    ToldFailures told;
    QStringList &messages = told.messages;
    int index = 0;
    for (const StructureRow &row : rows()) {
        if (!row.refused)
            continue;
        SCOPED_TRACE(row.what);
        Param *source = row.make(QStringLiteral("source%1").arg(index));
        Param *target = row.make(QStringLiteral("target%1").arg(index++));
        ASSERT_TRUE(source && target);
        QString storedCommitted;
        QString refusedCommitted;
        {
            ParamLocker locker;
            storedCommitted = leafAt(target, row.stored)->valueText();
            refusedCommitted = leafAt(target, row.refused)->valueText();
        }
        QDomDocument document;
        {
            ParamLocker locker;
            document = documentOf(row, source);
        }
        // Drops anything told while the source was prepared, so only the read can fill the list.
        messages.clear();
        {
            ParamLocker locker;
            // Puts the out-of-range text, such as 99 for options/nbSkips, into a document that is
            // otherwise readable, and adds the element if the snapshot had none.
            elementAt(document.documentElement(), row.refused).setAttribute(QStringLiteral("value"), row.refusedText);
            target->readXml(document.documentElement());
        }
        {
            ParamLocker locker;
            // The stored member had an acceptable text in the document, yet it too must go back.
            EXPECT_EQ(leafAt(target, row.stored)->valueText(), storedCommitted) << "the read fails whole";
            EXPECT_EQ(leafAt(target, row.refused)->valueText(), refusedCommitted);
        }
        EXPECT_FALSE(messages.isEmpty()) << "the failure is told";

        messages.clear();
        {
            // The same pair again through the setters. Their results are not looked at, because
            // what counts is what remains once the lock is released.
            ParamLocker locker;
            leafAt(target, row.stored)->setValueText(row.storedText);
            leafAt(target, row.refused)->setValueText(row.refusedText);
        }
        ParamLocker locker;
        EXPECT_EQ(leafAt(target, row.stored)->valueText(), storedCommitted) << "the transaction fails whole";
        EXPECT_EQ(leafAt(target, row.refused)->valueText(), refusedCommitted);
        EXPECT_FALSE(messages.isEmpty());
    }
}

} // namespace
