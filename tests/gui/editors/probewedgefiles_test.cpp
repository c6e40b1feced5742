// Probe and wedge files: a probe or a wedge saved to a file of its own
// loads into any probe of any open file; the probe's connector and its place
// on the part stay the configuration's. A file that is missing, damaged,
// of the other kind, newer than the program or refused by the validation is
// refused with one error line and one critical box naming the file, and the
// configuration stays exactly as it was, its observers untold.
#include "gui/editors/probewedgefiles.h"

#include "config/probe/listuniqueintleaf.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/wedge/wedgeparams.h"

#include "config/productidleaf.h"
#include "param/core/leaf.h"
#include "param/core/paramsys.h"
#include "param/enums/probeusertype.h"
#include "param/enums/wedgetype.h"

#include "common/loggederrors.h"

#include "probewedgefilesfixture.h"

#include <QDomDocument>
#include <QFile>
#include <QMessageBox>
#include <QSignalSpy>

#include <functional>

namespace {

using hmi::gui::loadProbeFile;
using hmi::gui::loadWedgeFile;
using hmi::gui::saveProbeFile;
using hmi::gui::saveWedgeFile;
using hmi::param::Leaf;
using hmi::param::ParamLocker;

// Parses a saved file into a DOM tree. A file that does not open or parse fails the test through
// EXPECT, yet a document without content still comes back, so the caller goes on and its own
// checks fail on empty tag names.
QDomDocument documentOf(const QString &path)
{
    QFile file(path);
    QDomDocument document;
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    EXPECT_TRUE(document.setContent(&file)) << qPrintable(path);
    return document;
}

// The first line that differs, with its number; empty for equal texts.
QString firstDifference(const QString &now, const QString &before)
{
    const QStringList a = now.split(QLatin1Char('\n'));
    const QStringList b = before.split(QLatin1Char('\n'));
    for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
        // The two texts go into one arg call, which fills both places in a single pass. Chained
        // calls would take a "%3" inside the first text for a place marker.
        if (a.value(i) != b.value(i))
            return QStringLiteral("line %1: %2 instead of %3").arg(i).arg(a.value(i), b.value(i));
    }
    return QString();
}

// A short write counts as failure. WriteOnly truncates what was there, and empty bytes succeed
// with 0 == 0, leaving an empty file behind.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The key must name an existing child, as the result of child() is used unchecked. The value is
// returned as a QVariant of its own, so the caller may compare it after the lock is released.
QVariant member(hmi::param::Param *node, const char *key)
{
    ParamLocker locker;
    return node->child(QLatin1String(key))->variantValue();
}

// The child must be a Leaf, since the cast is used unchecked.
bool setMember(hmi::param::Param *node, const char *key, const QVariant &value)
{
    ParamLocker locker;
    const bool set = qobject_cast<Leaf *>(node->child(QLatin1String(key)))->setVariant(value);
    // The commit stands first in the condition so that it runs even when the leaf refused the
    // value. With the operands swapped, a refused set would skip it and leave whatever is pending
    // to the next change.
    return hmi::param::ParamSys::commitOrRejectPending() && set;
}

// Adds the wedge setup and the check for silence that the load and save tests share.
class ProbeWedgeFilesTest : public TwoOpenFilesTest
{
protected:
    // Gives the probe a wedge of the type with a serial of its own.
    void giveWedge(ProbeConfig *probe, int type, const QString &serial)
    {
        // Held across both writes and the commit, so type and serial are committed together. The
        // ASSERT at the end leaves this helper only; the calling test continues with its next
        // statement.
        ParamLocker locker;
        if (int(probe->wedge()->type()->value()) != type)
            probe->wedge()->type()->setValue(ThreeWayChoiceP(type));
        qobject_cast<Leaf *>(probe->wedge()->child(QStringLiteral("serial")))->setVariant(serial);
        ASSERT_TRUE(hmi::param::ParamSys::commitOrRejectPending());
    }

    // The driver's list of boxes grows through the whole test, so this holds only while no box has
    // appeared since the test began.
    void expectNoFailure() const
    {
        EXPECT_TRUE(driver->seen().isEmpty());
        EXPECT_TRUE(takeLoggedErrors().isEmpty());
    }
};

// The source is the probe that the fixture appended to the first file, which never had an
// integrated wedge set here.
TEST_F(ProbeWedgeFilesTest, aProbeWithoutItsOwnWedgeSavesNoWedgeAndLoadingItDropsTheTargetsWedge)
{
    const QString path = pathOf(QStringLiteral("plain.utprobe"));
    ASSERT_TRUE(setMember(probeOf(first, 1), "serial", QStringLiteral("P-1")));
    ASSERT_TRUE(saveProbeFile(path, idOf(first), keyOf(first, 1)));
    const QDomElement element = documentOf(path).documentElement();
    EXPECT_EQ(element.tagName(), QStringLiteral("probe"));
    for (const char *left : {"wedges", "connector", "wedgePos"})
        EXPECT_TRUE(element.firstChildElement(QLatin1String(left)).isNull()) << left;

    // The target first gets a typed wedge and the integrated flag, the opposite of what the file
    // says. Without that, a load that left the wedge alone would pass too.
    ProbeConfig *target = probeOf(second, 0);
    giveWedge(target, AngledWedgeType, QStringLiteral("W-2"));
    ASSERT_TRUE(setMember(target, "hasIntegratedWedge", true));
    ASSERT_TRUE(loadProbeFile(path, idOf(second), keyOf(second, 0)));
    expectNoFailure();
    // The probe is looked up again after the load instead of trusting that the node is still the
    // same one.
    target = probeOf(second, 0);
    EXPECT_EQ(member(target, "serial").toString(), QStringLiteral("P-1"));
    EXPECT_FALSE(member(target, "hasIntegratedWedge").toBool());
    ParamLocker locker;
    EXPECT_EQ(int(target->wedge()->type()->value()), NoWedgeType);
}

// The counterpart with the flag set: the wedge travels inside the probe file, and its type and
// serial arrive in a target that was given neither.
TEST_F(ProbeWedgeFilesTest, aProbeWithItsOwnWedgeCarriesItIntoAnotherProbe)
{
    const QString path = pathOf(QStringLiteral("wedged.utprobe"));
    ProbeConfig *source = probeOf(first, 0);
    giveWedge(source, SecondWedgeType, QStringLiteral("W-9"));
    ASSERT_TRUE(setMember(source, "hasIntegratedWedge", true));
    ASSERT_TRUE(saveProbeFile(path, idOf(first), keyOf(first, 0)));
    EXPECT_FALSE(documentOf(path).documentElement().firstChildElement(QStringLiteral("wedges")).isNull());

    ASSERT_TRUE(loadProbeFile(path, idOf(second), keyOf(second, 0)));
    expectNoFailure();
    ProbeConfig *target = probeOf(second, 0);
    EXPECT_TRUE(member(target, "hasIntegratedWedge").toBool());
    ParamLocker locker;
    EXPECT_EQ(int(target->wedge()->type()->value()), SecondWedgeType);
    EXPECT_EQ(target->wedge()->child(QStringLiteral("serial"))->variantValue().toString(), QStringLiteral("W-9"));
}

TEST_F(ProbeWedgeFilesTest, theTargetKeepsItsConnectorWhateverTheFileSays)
{
    const QString path = pathOf(QStringLiteral("connector.utprobe"));
    ASSERT_TRUE(saveProbeFile(path, idOf(first), keyOf(first, 0)));
    // Saving writes no connector, so one is put in by hand. Only then does the unchanged value
    // show that loading ignores the element and not merely that it was absent.
    QDomDocument document = documentOf(path);
    QDomElement connector = document.createElement(QStringLiteral("connector"));
    connector.setAttribute(QStringLiteral("value"), QStringLiteral("3"));
    document.documentElement().appendChild(connector);
    ASSERT_TRUE(writeFile(path, document.toByteArray(1)));
    const QVariant before = member(probeOf(second, 0), "connector");
    ASSERT_TRUE(loadProbeFile(path, idOf(second), keyOf(second, 0)));
    expectNoFailure();
    EXPECT_EQ(member(probeOf(second, 0), "connector"), before);
}

TEST_F(ProbeWedgeFilesTest, aWedgeFileOfAnyTagLoadsIntoAnotherProbesWedge)
{
    const QString path = pathOf(QStringLiteral("angled.utwedge"));
    giveWedge(probeOf(first, 0), AngledWedgeType, QStringLiteral("W-5"));
    ASSERT_TRUE(setMember(probeOf(first, 0)->wedge(), "lwVelocity", 2.7));
    ASSERT_TRUE(saveWedgeFile(path, idOf(first), keyOf(first, 0)));
    QDomDocument document = documentOf(path);
    EXPECT_EQ(document.documentElement().tagName(), QStringLiteral("wedge"));
    // The root's tag is replaced and the load must still succeed, so a loader may not tell the
    // kind of a file by that tag.
    document.documentElement().setTagName(QStringLiteral("anyTagAtAll"));
    ASSERT_TRUE(writeFile(path, document.toByteArray(1)));

    // Same type but another serial, so "W-5" below can have come only from the file.
    giveWedge(probeOf(second, 0), AngledWedgeType, QStringLiteral("W-0"));
    ASSERT_TRUE(loadWedgeFile(path, idOf(second), keyOf(second, 0)));
    expectNoFailure();
    WedgeParams *wedge = probeOf(second, 0)->wedge();
    EXPECT_EQ(member(wedge, "serial").toString(), QStringLiteral("W-5"));
    // Compared exactly: 2.7 has to survive the way through the file's text without rounding.
    EXPECT_EQ(member(wedge, "lwVelocity").toDouble(), 2.7);
}

TEST_F(ProbeWedgeFilesTest, savingOverAFileReplacesIt)
{
    for (const bool wedge : {false, true}) {
        SCOPED_TRACE(wedge ? "wedge" : "probe");
        const QString path = pathOf(wedge ? QStringLiteral("old.utwedge") : QStringLiteral("old.utprobe"));
        // The old content is no XML. If saving wrote over the start without truncating, the x
        // characters left after the root element would make the parse in documentOf fail.
        ASSERT_TRUE(writeFile(path, QByteArray(5000, 'x')));
        ASSERT_TRUE(wedge ? saveWedgeFile(path, idOf(first), keyOf(first, 0))
                          : saveProbeFile(path, idOf(first), keyOf(first, 0)));
        EXPECT_EQ(documentOf(path).documentElement().tagName(),
                  wedge ? QStringLiteral("wedge") : QStringLiteral("probe"));
    }
    expectNoFailure();
}

TEST_F(ProbeWedgeFilesTest, aFileThatCannotBeTakenIsRefusedNamingItAndChangesNothing)
{
    const QString probeFile = pathOf(QStringLiteral("good.utprobe"));
    const QString wedgeFile = pathOf(QStringLiteral("good.utwedge"));
    const QString conventionalFile = pathOf(QStringLiteral("conventional.utprobe"));
    // Both good files are saved before the probe turns conventional below, so each case made from
    // them is refused for its own edit and not for the probe's type.
    ASSERT_TRUE(saveProbeFile(probeFile, idOf(first), keyOf(first, 1)));
    ASSERT_TRUE(saveWedgeFile(wedgeFile, idOf(first), keyOf(first, 1)));
    // The second file's product has no channel for a conventional probe.
    ASSERT_TRUE(profiles.write(QStringLiteral("PA"), "conventionalChannels=0\n"));
    {
        // The new type and the other product are committed together. The profile of that product
        // is written beforehand, so it is in place when the product is set.
        ParamLocker locker;
        probeOf(first, 1)->userTypeMember()->setValue(ConventionalUserType);
        second->configRoot()->productId()->setValue(QStringLiteral("PA"));
        ASSERT_TRUE(hmi::param::ParamSys::commitOrRejectPending());
    }
    ASSERT_TRUE(saveProbeFile(conventionalFile, idOf(first), keyOf(first, 1)));
    const QByteArray probeBytes = [&] {
        QFile file(probeFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // Each call parses the file afresh, so edits of one case do not reach another. A QDomElement
    // refers to the node inside its document, which is why changing the element shows in the
    // document's bytes.
    const auto edited = [](const QString &path, const std::function<void(QDomElement &)> &edit) {
        QDomDocument document = documentOf(path);
        QDomElement element = document.documentElement();
        edit(element);
        return document.toByteArray(1);
    };
    // The probe file with members of these values.
    const auto withValues = [&](const QString &path, const QList<QPair<const char *, const char *>> &values) {
        return edited(path, [&values](QDomElement &element) {
            for (const auto &value : values) {
                QDomElement child = element.firstChildElement(QLatin1String(value.first));
                // Creates the member when the file does not have it, so the edit works whether or
                // not saving wrote that member.
                if (child.isNull()) {
                    child = element.ownerDocument().createElement(QLatin1String(value.first));
                    element.appendChild(child);
                }
                child.setAttribute(QStringLiteral("value"), QLatin1String(value.second));
            }
        });
    };
    QByteArray configuration;
    {
        ParamLocker locker;
        configuration = hmi::param::XmlSnapshot(first->configRoot()).toByteArray(1);
    }
    struct Case
    {
        const char *what;
        bool wedge;
        QByteArray bytes; // none: the file is missing
        // Tells the missing file from the empty one, as both cases have empty bytes.
        bool written;
        // Refused before a value was written: even the stamps stay. A
        // rejection gives the element states a new stamp, which their
        // dependents compute again from.
        bool stampsKept = true;
    };
    // Entries that stop after four values keep stampsKept true. The two that pass false are the
    // unreadable value and the probe refused by the validation, where values were already being
    // written.
    const Case cases[] = {
        {"a missing file", false, QByteArray(), false},
        {"an empty file", false, QByteArray(), true},
        {"bytes that are no XML", true, QByteArray("\x01\x02 not a document"), true},
        {"XML cut in the middle", false, probeBytes.left(probeBytes.size() / 2), true},
        {"a configuration file", false, configuration, true},
        {"a wedge file as a probe file", false, documentOf(wedgeFile).toByteArray(1), true},
        {"a probe file as a wedge file", true, probeBytes, true},
        {"a value that its leaf cannot read", false, withValues(probeFile, {{"nbElementsDim1", "many"}}), true, false},
        {"a probe that the validation refuses", false, documentOf(conventionalFile).toByteArray(1), true, false},
        {"a probe from a future program", false,
         edited(probeFile, [](QDomElement &element) { element.setAttribute(QStringLiteral("ver"), 99); }), true},
        {"a wedge from a future program", true,
         edited(wedgeFile, [](QDomElement &element) { element.setAttribute(QStringLiteral("ver"), 99); }), true},
    };
    int number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The number gives each case a path of its own, from case1.utprobe on. The missing file is
        // therefore truly absent, and a message naming the path cannot be one from an earlier
        // round.
        const QString path = pathOf(QStringLiteral("case%1.%2").arg(++number).arg(c.wedge ? "utwedge" : "utprobe"));
        if (c.written) {
            ASSERT_TRUE(writeFile(path, c.bytes));
        }
        const QString before = stampedXml(second);
        const QString beforeValues = valuesXml(second);
        ProbeConfig *probe = probeOf(second, 0);
        // The spies sit on the probe, on its wedge and on the list that holds the probe, so a
        // change that is made and then taken back would still be counted.
        QSignalSpy probeChanged(probe, &hmi::param::Param::nodeChanged);
        QSignalSpy wedgeChanged(probe->wedge(), &hmi::param::Param::nodeChanged);
        QSignalSpy listAffected(probe->parentParam(), &hmi::param::Param::affected);
        // Boxes of earlier cases stay in the list, so the new one is counted from here.
        const int boxes = driver->seen().size();
        const bool loaded = c.wedge ? loadWedgeFile(path, idOf(second), keyOf(second, 0))
                                    : loadProbeFile(path, idOf(second), keyOf(second, 0));
        EXPECT_FALSE(loaded);
        // A leaf that refuses a value logs that itself, naming the leaf.
        QStringList errors =
            takeLoggedErrors().filter(c.wedge ? QStringLiteral("loadWedgeFile") : QStringLiteral("loadProbeFile"));
        // ASSERT and not EXPECT, since first() on an empty list is undefined; the same goes for
        // last() on the boxes below.
        ASSERT_EQ(errors.size(), 1) << qPrintable(errors.join(QLatin1Char('\n')));
        EXPECT_TRUE(
            errors.first().contains(c.wedge ? QStringLiteral("loadWedgeFile") : QStringLiteral("loadProbeFile")));
        EXPECT_TRUE(errors.first().contains(path)) << qPrintable(errors.first());
        ASSERT_EQ(driver->seen().size(), boxes + 1);
        const SeenBox &box = driver->seen().last();
        EXPECT_EQ(box.icon, int(QMessageBox::Critical));
        EXPECT_TRUE(box.details.contains(path)) << qPrintable(box.details);
        // section from field 1 drops the part before the first separator: "A | B | C" gives "B |
        // C". The box must show the log line's text without that leading part.
        EXPECT_EQ(box.details, errors.first().section(QStringLiteral(" | "), 1));
        EXPECT_EQ(firstDifference(valuesXml(second), beforeValues), QString());
        if (c.stampsKept) {
            EXPECT_EQ(firstDifference(stampedXml(second), before), QString());
        }
        // The same node must still be there; had it been replaced, the spies would have watched
        // the wrong object.
        EXPECT_EQ(probeOf(second, 0), probe);
        // Counts are never negative, so a sum of 0 means that each of the three is 0.
        EXPECT_EQ(probeChanged.count() + wedgeChanged.count() + listAffected.count(), 0);
    }
}

// The file is good and the second file exists, so the unknown probe key alone makes the load fail.
// The save has a valid key and an unknown file id instead.
TEST_F(ProbeWedgeFilesTest, aProbeThatIsNotThereFailsAsAnyLoadDoes)
{
    const QString path = pathOf(QStringLiteral("p.utprobe"));
    ASSERT_TRUE(saveProbeFile(path, idOf(first), keyOf(first, 0)));
    EXPECT_FALSE(loadProbeFile(path, idOf(second), QStringLiteral("noSuchProbe")));
    EXPECT_FALSE(saveWedgeFile(path, QStringLiteral("noSuchFile"), keyOf(first, 0)));
    // The log is not filtered here: each of the two calls must leave exactly one line, and one
    // box.
    EXPECT_EQ(takeLoggedErrors().size(), 2);
    EXPECT_EQ(driver->seen().size(), 2);
}

} // namespace
