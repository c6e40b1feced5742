/*
 * Builds a configuration with known groups and values, exports it with ScanCsvExporter and looks
 * for the rows they must give. SetUp plants leaves in the inspection section and in two scans of a
 * new file, whose id the exporters get from the installed source. The rest of the configuration is
 * exported as well, so the tests pick out their own rows with rowsAmong instead of comparing whole
 * files. One test makes a planted leaf throw to break off the export.
 */
#include "gui/export/scancsvexporter.h"

#include "config/configroot.h"
#include "config/inspection/inspectionconfig.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/registeredtypes.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "document/filelist.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/hexception.h"
#include "support/unitname.h"
#include "support/usermessages.h"

#include "common/loggederrors.h"
#include "common/pythoncsv.h"
#include "views/viewdatafile.h"

#include <QFile>

namespace {

using hmi::param::Param;

// A value as the export reads it: its label, value text, second text and
// unit; a failing one throws from its value text.
class ExportedLeaf : public hmi::param::Leaf
{
public:
    ExportedLeaf(Param *parent, const QString &name, QString value, int unit = Unit::None)
        : Leaf(parent, name)
        , value(std::move(value))
        , unit(unit)
    {
    }

    QString valueText() const override
    {
        if (fails)
            throw HException(QStringLiteral("the value cannot be read"), HException::TreeAccess);
        return value;
    }
    QString secondText() const override { return second; }
    int unitCode() const override { return unit; }
    // A leaf without a label goes by its object name, as "note" does in the expected rows.
    QString labelText() const override { return label.isEmpty() ? objectName() : label; }
    bool isEditable() const override { return editable; }

    QString value;
    QString second;
    QString label;
    int unit;
    bool editable = true;
    bool fails = false;
};

// A group the core reads as a list, whatever its length.
class ListGroup : public Param
{
public:
    using Param::Param;
    // "Inner" holds a single leaf, just as "Lonely" does. Reported as a list it keeps its rows in
    // the export, while the plain group is expected to vanish together with its leaf.
    int kind() const override { return ListKind; }
};

class ScanCsvExporterTest : public ViewDataFileTest
{
protected:
    void SetUp() override
    {
        ViewDataFileTest::SetUp();
        hmi::param::ParamLocker locker;
        auto *node = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        config = node->configRoot();
        // The id is read while the lock is held and captured by value, so later calls of the
        // source do not touch the node.
        DataExporter::setFileIdSource([id = node->objectName()](const QWidget *) { return id; });
        // Three probes, the second with a wedge of its own, and two scans.
        ProbeList *probes = config->probes();
        // The assertion inside also ends the loop: if append kept failing, the count would never
        // reach three.
        while (probes->childCount() < 3)
            ASSERT_NE(probes->append(ProbeVariantAlpha::typeName()), nullptr);
        while (config->scans()->childCount() < 2)
            ASSERT_NE(config->scans()->append(SettingsGroupBeta::typeName()), nullptr);
        new ExportedLeaf(config->scans()->childAt(0), QStringLiteral("firstScanMark"), QStringLiteral("one"));
        new ExportedLeaf(config->scans()->childAt(1), QStringLiteral("secondScanMark"), QStringLiteral("two"));

        Param *section = config->inspection();
        // The export is expected to title this group "Outer", without the part up to the colons.
        auto *outer = new Param(section, QStringLiteral("Setup::Outer"));
        // The comma in the value splits it on reading, so "1,5" comes back as the cells 1 and 5,
        // while the label with its comma and quotes comes back as one cell.
        auto *width = new ExportedLeaf(outer, QStringLiteral("width"), QStringLiteral("1,5"), Unit::Millimetre);
        width->label = QStringLiteral("Width, \"inner\"");
        auto *inner = new ListGroup(outer, QStringLiteral("Inner"));
        auto *note = new ExportedLeaf(inner, QStringLiteral("note"), QString());
        // With an empty value text the second text stands in its place: the row ends in the cells
        // "a" and "b", with no unit cell after them.
        note->second = QStringLiteral("a,b");
        auto *hidden = new ExportedLeaf(outer, QStringLiteral("hidden"), QStringLiteral("3"));
        hidden->editable = false;
        auto *lonely = new Param(section, QStringLiteral("Lonely"));
        new ExportedLeaf(lonely, QStringLiteral("alone"), QStringLiteral("4"));
        failing = new ExportedLeaf(section, QStringLiteral("failing"), QStringLiteral("5"));
    }
    void TearDown() override
    {
        DataExporter::setFileIdSource({});
        ViewDataFileTest::TearDown();
    }

    std::optional<QList<QStringList>> exported(qint32 scan)
    {
        ScanCsvExporter exporter(nullptr, scan);
        const QString path = pathOf(QStringLiteral("configuration.csv"));
        EXPECT_TRUE(exporter.exportToFile(path));
        return pythonCsvRows(path);
    }

    ConfigRoot *config = nullptr;
    ExportedLeaf *failing = nullptr;
};

// The rows that are one of the texts, in their order.
QList<QStringList> rowsAmong(const QList<QStringList> &rows, const QList<QStringList> &wanted)
{
    // Repeated rows are kept, so comparing the result with the wanted list checks the order and
    // also that no row occurs twice.
    QList<QStringList> found;
    for (const QStringList &row : rows) {
        if (wanted.contains(row))
            found << row;
    }
    return found;
}

} // namespace

TEST_F(ScanCsvExporterTest, writesEveryGroupAndValueUnderItsEnclosingGroups)
{
    const auto rows = exported(-1);
    ASSERT_TRUE(rows) << "python3 reads the file back";
    const QString mm = unitName(Unit::Millimetre);
    // The enclosing groups start below the section: these rows open with "Outer" and not with
    // "Inspection".
    const QList<QStringList> groupRows = {
        {QStringLiteral("Outer")},
        {QStringLiteral("Outer"), QStringLiteral("Width, \"inner\""), QStringLiteral("1"), QStringLiteral("5"), mm},
        {QStringLiteral("Outer"), QStringLiteral("Inner")},
        {QStringLiteral("Outer"), QStringLiteral("Inner"), QStringLiteral("note"), QStringLiteral("a"),
         QStringLiteral("b")},
    };
    EXPECT_EQ(rowsAmong(*rows, groupRows), groupRows);
    for (const QStringList &row : *rows) {
        EXPECT_FALSE(row.contains(QStringLiteral("Lonely")) || row.contains(QStringLiteral("alone"))
                     || row.contains(QStringLiteral("hidden")))
            << row.join(QLatin1Char('|')).toStdString();
    }
    // The three probes are titled 1, 3 and 5, so the wedge of the second probe bears the number 3.
    const QList<QStringList> titles = {
        {QStringLiteral("Inspection")}, {QStringLiteral("Part")},    {QStringLiteral("Probes")},
        {QStringLiteral("Probe 1")},    {QStringLiteral("Probe 3")}, {QStringLiteral("Wedge 1 of probe 3")},
        {QStringLiteral("Probe 5")},    {QStringLiteral("Scan 1")},  {QStringLiteral("Scan 2")}};
    const QList<QStringList> found = rowsAmong(*rows, titles);
    EXPECT_TRUE(found.contains(titles[5])) << "the second probe's wedge carries its number";
    // The wedge row is checked for presence alone. Its place among the titles is left open, so it
    // is taken out of both lists before they are compared.
    QList<QStringList> withoutWedges;
    for (const QStringList &row : found) {
        if (!row.first().startsWith(QLatin1String("Wedge")))
            withoutWedges << row;
    }
    QList<QStringList> expectedTitles = titles;
    expectedTitles.removeAt(5);
    EXPECT_EQ(withoutWedges, expectedTitles);
    EXPECT_EQ(rows->last(), QStringList()) << "the export ends in an empty line";
}

TEST_F(ScanCsvExporterTest, writesTheScanOfItsIndexAndNoneForAnIndexOutsideTheList)
{
    const QStringList first = {QStringLiteral("firstScanMark"), QStringLiteral("one"), QString()};
    const QStringList second = {QStringLiteral("secondScanMark"), QStringLiteral("two"), QString()};
    // Indexes count from 0 and the messages from 1, so index 2 logs "scan 3" and -2 logs "scan
    // -1"; of the negative values here, -1 stands for every scan. With an index outside the list
    // the export still succeeds and ends in its empty line, but has no scan rows.
    const struct
    {
        qint32 scan;
        QList<QStringList> rows;
        const char *logged;
    } cases[] = {
        {-1, {{QStringLiteral("Scan 1")}, first, {QStringLiteral("Scan 2")}, second}, nullptr},
        {0, {{QStringLiteral("Scan 1")}, first}, nullptr},
        {1, {{QStringLiteral("Scan 2")}, second}, nullptr},
        {2, {}, "scan 3 was asked for"},
        {-2, {}, "scan -1 was asked for"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.scan);
        const auto rows = exported(c.scan);
        ASSERT_TRUE(rows);
        EXPECT_EQ(rowsAmong(*rows, {{QStringLiteral("Scan 1")}, first, {QStringLiteral("Scan 2")}, second}), c.rows);
        if (c.logged) {
            EXPECT_TRUE(tookLoggedError(QString::fromLatin1(c.logged)));
        }
        EXPECT_EQ(rows->last(), QStringList());
    }
}

TEST_F(ScanCsvExporterTest, aWalkThatFailsLeavesNoFileAndTellsTheUserWhy)
{
    {
        hmi::param::ParamLocker locker;
        // The leaf was added to its section after "Outer", so rows may already be in the file when
        // it throws; the export has to remove that partial file.
        failing->fails = true;
    }
    // Messages left from earlier are taken away first, so that the single message counted below
    // belongs to this export.
    takePendingUserMessages();
    ScanCsvExporter exporter(nullptr, -1);
    const QString path = pathOf(QStringLiteral("failed.csv"));
    exporter.exportToFile(path);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(tookLoggedError(QStringLiteral("the value cannot be read")));
    const QList<UserMessage> messages = takePendingUserMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().text.contains(path));
    EXPECT_TRUE(messages.first().text.contains(QStringLiteral("the value cannot be read")));
}
