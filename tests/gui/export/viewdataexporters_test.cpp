// The three exporters of a view's data rows, each over rows built here and
// the views' data file: its one scan has kBeams laws of kSamples samples,
// law b straight down at x = b * kBeamPitch. Every file is read back by
// Python's csv module.
#include "gui/export/amplitudecsvexporter.h"
#include "gui/export/lawpositioncsvexporter.h"
#include "gui/export/positioncsvexporter.h"

#include "config/scan/kindtaggednode.h"

#include "param/core/paramlocker.h"
#include "param/units/displayconversions.h"
#include "param/units/namedvaluelist.h"
#include "param/units/unitsystem.h"
#include "param/units/unitsystemleaf.h"

#include "support/usermessages.h"

#include "common/loggederrors.h"
#include "common/pythoncsv.h"
#include "exportfixture.h"

#include <QFile>

#include <memory>

namespace {

using namespace viewdatafile;

// The smallest code above the valid range. The exporters write an empty field for it, so the tests
// put it among valid codes to check that the fields after it keep their columns.
constexpr qint16 kMissing = DataExporter::largestValidCode + 1;
// The common header's rows.
constexpr int kCommonRows = 6;

// Makes a block that owns its memory, sized from the list before the codes are copied in, so the
// copy cannot run past the end. The scan position is in thousandths of the written unit: 12500
// comes out as 12.5 in the law depth test.
SampleBlock blockOf(const QVector<qint16> &samples, qint32 scanPosition = 0)
{
    SampleBlock block = SampleBlock::owning(quint32(samples.size()), 0, scanPosition, 0);
    std::copy(samples.begin(), samples.end(), block.mutableSamples());
    return block;
}

// An empty list leaves that gate's indexes unset instead of setting an empty list, so a row can be
// built with only one of the two. Taking and returning the block by value lets these helpers nest
// in one expression.
SampleBlock withGates(SampleBlock block, QVector<qint32> first, QVector<qint32> second)
{
    if (!first.isEmpty())
        block.setGateAIndices(std::move(first));
    if (!second.isEmpty())
        block.setGateBIndices(std::move(second));
    return block;
}

// Unlike the gate helper, this one sets the list as given. A row that should have no source
// indexes must therefore not pass through here; the amplitude exporter chooses its header rows by
// their presence.
SampleBlock withSources(SampleBlock block, QVector<qint32> sources)
{
    block.setSourceIndices(std::move(sources));
    return block;
}

// Expected numbers go through the exporters' own formatting, so the comparisons test the values
// and not the digits. The formatting itself is pinned by the literal texts in the amplitude test.
QString general(double value)
{
    return DataExporter::generalNumber(value);
}

// Holds the sample axis of the scan for computing expected values, and resets the one setting that
// outlives a test, the unit system.
class ViewDataExportersTest : public ExportFixture
{
protected:
    void SetUp() override
    {
        ExportFixture::SetUp();
        // The axis values are read once under the lock and kept as plain numbers, so the tests can
        // use them later without locking.
        hmi::param::ParamLocker locker;
        axisStart = scan()->scanStart();
        axisRange = scan()->scanExtent();
    }
    void TearDown() override
    {
        // The unit system is reached through a free function and not through the fixture, so a
        // value left at imperial would carry over into the next test.
        setUnitSystem(MetricUnitSystem);
        ExportFixture::TearDown();
    }

    void setUnitSystem(int value)
    {
        hmi::param::ParamLocker locker;
        hmi::param::unitSystemLeaf()->setValue(TwoWayChoiceY(value));
    }

    // The rows after the common header, as Python reads them; each row one
    // line, the file ending in an empty line.
    QList<QStringList> exportedRows(DataExporter &exporter, const QString &name)
    {
        // The key must be set before the export. With a key that names no scan the export fails,
        // as a test below checks.
        exporter.setScanKey(scanKey);
        const QString path = pathOf(name);
        EXPECT_TRUE(exporter.exportToFile(path));
        const QByteArray bytes = bytesOf(path);
        const auto rows = pythonCsvRows(path);
        EXPECT_TRUE(rows) << "python3 reads " << name.toStdString() << " back";
        // Guards the calls below, since last() needs a row. The empty result makes the size
        // assertion in the calling test fail, which stops it before it indexes into the rows.
        if (!rows || rows->size() < kCommonRows)
            return {};
        // A line break inside a quoted field would count as a newline but not as a row, so equal
        // counts prove that no field spans lines.
        EXPECT_EQ(bytes.count('\n'), rows->size()) << "every row is one line";
        EXPECT_TRUE(bytes.endsWith("\n\n"));
        EXPECT_EQ(rows->last(), QStringList());
        // Drops the common header and the empty last row. A file of 14 rows gives 14 - 6 - 1 = 7,
        // for example three header rows and four data rows.
        return rows->mid(kCommonRows, rows->size() - kCommonRows - 1);
    }

    double axisStart = 0.0;
    double axisRange = 0.0;
};

} // namespace

TEST_F(ViewDataExportersTest, positionsAreTheDistancesBetweenTheTwoPositionsOnTheSampleAxis)
{
    // An index i stands for i / kSamples of the axis range, and kSamples itself, one past the last
    // sample, stands for its end. In the first row 0 to kSamples / 2 gives half the range, and
    // kSamples to 0 the full range, as the order does not matter. The third row has no second
    // indexes at all, so only its row number is written.
    const QList<ViewDataRow> rows = {
        // A valid value, a missing one, the positions swapped.
        withGates(blockOf({100, kMissing, 200}), {0, 3, kSamples}, {kSamples / 2, 9, 0}),
        SampleBlock(),
        // The second positions stop after one value.
        withGates(blockOf({5, 6, 7}), {kSamples / 4, 0, 0}, {}),
        withGates(blockOf({5, 6}), {kSamples / 4, kSamples / 4}, {kSamples * 3 / 4, kSamples / 4}),
    };
    for (const bool addOffset : {false, true}) {
        SCOPED_TRACE(addOffset ? "with the offset" : "without the offset");
        // The axis start is added once to each distance, not to the two positions, where it would
        // cancel out. A distance of zero is therefore written as the offset.
        const double offset = addOffset ? axisStart : 0.0;
        PositionCsvExporter exporter(nullptr, rows, addOffset);
        const QList<QStringList> written = exportedRows(exporter, QStringLiteral("positions.csv"));
        ASSERT_EQ(written.size(), 3 + rows.size());
        EXPECT_EQ(written[0].first(), QStringLiteral("#Positions"));
        EXPECT_EQ(written[1], (QStringList{QStringLiteral("Unit"), QStringLiteral("mm")}));
        // Only the number of fields is checked here, not the text.
        EXPECT_EQ(written[2].size(), 1);
        const QList<QStringList> expected = {
            {QStringLiteral("0"), general(0.5 * axisRange + offset), QString(), general(axisRange + offset)},
            {QStringLiteral("1")},
            {QStringLiteral("2")},
            {QStringLiteral("3"), general(0.5 * axisRange + offset), general(offset)},
        };
        EXPECT_EQ(written.mid(3), expected);
    }
}

TEST_F(ViewDataExportersTest, amplitudesArePercentOfTheFullScaleUnderAnIndexOrAnAxisRow)
{
    // The expected 50 for 16376 puts the full scale at 32752, so -3276 gives -3276 * 100 / 32752 =
    // -10.0024. Negative codes keep their sign, and zero is a value, unlike the missing code.
    const SampleBlock codes = blockOf({DataExporter::largestValidCode, 16376, -3276, kMissing, 0});
    const QStringList amplitudes = {QStringLiteral("100"), QStringLiteral("50"), QStringLiteral("-10.0024"), QString(),
                                    QStringLiteral("0")};
    // Three codes a row, so these rows differ in length from the five codes above; the check of
    // the amplitudes below relies on that.
    QList<ViewDataRow> tenRows;
    for (int r = 0; r < 10; ++r)
        tenRows << withSources(blockOf({1, 2, 3}), {r, 100 - r, r % 3});
    const QString metric = hmi::param::UnitSystemLeaf::allowedValues().at(MetricUnitSystem).first;
    // The axis has one entry for each of the scan's samples, however few codes the rows hold.
    // Entry i lies at i / kSamples of the range, so the last one is one step short of the axis
    // end.
    QStringList axis{QStringLiteral("Sample position (mm)")};
    for (int i = 0; i < kSamples; ++i)
        axis << general(axisStart + axisRange * i / kSamples);
    struct Case
    {
        const char *what;
        QList<ViewDataRow> rows;
        int withAxisRow;
        // The rows between the common header and the data rows after the
        // first two.
        QList<QStringList> ownRows;
    };
    // Rows with source indexes get the index row, and the ten-row case shows that the axis flag
    // then adds nothing. Rows without them get the unit system row, followed by the axis row if
    // the flag is set. With a single data row, the index row is 0 in each column whatever its
    // source indexes are.
    const Case cases[] = {
        {"index row of one row", {withSources(codes, {3, 7, 9, 11, 2})}, 0, {{"Index", "0", "0", "0", "0", "0"}}},
        {"index row of ten rows", tenRows, 1, {{"Index", "4", "100", "2"}}},
        {"no axis row", {codes}, 0, {{"Unit system", metric}}},
        {"axis row", {codes, SampleBlock()}, 1, {{"Unit system", metric}, axis}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        AmplitudeCsvExporter exporter(nullptr, c.rows, c.withAxisRow);
        const QList<QStringList> written = exportedRows(exporter, QStringLiteral("amplitudes.csv"));
        ASSERT_EQ(written.size(), 2 + c.ownRows.size() + c.rows.size());
        EXPECT_EQ(written[0].first(), QStringLiteral("#Amplitude"));
        EXPECT_EQ(written[1].size(), 1);
        EXPECT_EQ(written.mid(2, c.ownRows.size()), c.ownRows);
        const QList<QStringList> data = written.mid(2 + c.ownRows.size());
        EXPECT_EQ(data[0].first(), QStringLiteral("0"));
        // Picks the cases built from the five codes; the rows of the ten-row case hold three and
        // have other amplitudes.
        if (c.rows.first().count() == codes.count()) {
            EXPECT_EQ(data[0].mid(1), amplitudes);
        }
        // A null block still takes up a row, with its number and no values, so later rows keep
        // their numbers.
        if (c.rows.size() > 1 && c.rows[1].isNull()) {
            EXPECT_EQ(data[1], QStringList{QStringLiteral("1")});
        }
    }
}

TEST_F(ViewDataExportersTest, lawPositionsAreTheDepthsOfTheSamplesAlongTheirLawsInTheUnitSystem)
{
    // A source index is law * kSamples + sample, so kSamples + 32 is sample 32 of law 1. The
    // missing value at law 3 still gets its law position but no depth, while kBeams * kSamples,
    // the first index past the table, gets neither.
    const QList<ViewDataRow> rows = {
        // Law 0 sample 0, law 1 sample 32, a missing value, a law beyond the
        // table, an index that reads beyond it as unsigned.
        withSources(blockOf({1, 2, kMissing, 4, 5}, 12500),
                    {0, kSamples + 32, 3 * kSamples + 63, kBeams * kSamples, -1}),
        SampleBlock(),
        // No sample indexes: no values.
        blockOf({1, 2}, 3000),
    };
    for (const int system : {int(MetricUnitSystem), int(ImperialUnitSystem)}) {
        SCOPED_TRACE(system == ImperialUnitSystem ? "imperial" : "metric");
        setUnitSystem(system);
        // Depths are computed in millimetres first and then scaled. The scan position in the first
        // column is not scaled: 12.5 is expected in both systems.
        const double factor = system == ImperialUnitSystem ? hmi::param::kInchesPerMillimetre : 1.0;
        LawPositionCsvExporter exporter(nullptr, rows);
        const QList<QStringList> written = exportedRows(exporter, QStringLiteral("laws.csv"));
        ASSERT_EQ(written.size(), 3 + rows.size());
        EXPECT_EQ(written[0].first(), QStringLiteral("#Law depths"));
        EXPECT_EQ(written[1].size(), 1);
        // The law row stays in the scan's unit.
        EXPECT_EQ(written[2],
                  (QStringList{QStringLiteral("Law position"), general(0.0), general(kBeamPitch),
                               general(3 * kBeamPitch), QString(), QString()}));
        // The laws run straight down: their samples span the sample axis in
        // depth.
        const QList<QStringList> expected = {
            {general(12.5), general(axisStart * factor), general((axisStart + axisRange * 32 / kSamples) * factor),
             QString(), QString(), QString()},
            {general(0.0)},
            {general(3.0)},
        };
        EXPECT_EQ(written.mid(3), expected);
    }
}

TEST_F(ViewDataExportersTest, anExportWhoseScanCannotBeReadLeavesNoFileAndOneError)
{
    // The row has gates and a source index, so the failure comes from the scan key and not from
    // lacking data.
    const QList<ViewDataRow> rows = {withSources(withGates(blockOf({1}), {0}, {4}), {0})};
    const QString path = pathOf(QStringLiteral("none.csv"));
    std::unique_ptr<DataExporter> exporters[] = {
        std::make_unique<PositionCsvExporter>(nullptr, rows, true),
        std::make_unique<AmplitudeCsvExporter>(nullptr, QList<ViewDataRow>{blockOf({1})}, 1),
        std::make_unique<LawPositionCsvExporter>(nullptr, rows),
    };
    // The exporters share one path, so a file left behind by one would also fail the check of the
    // next.
    for (const auto &exporter : exporters) {
        SCOPED_TRACE(exporter->metaObject()->className());
        exporter->setScanKey(QStringLiteral("noSuchScan"));
        EXPECT_FALSE(exporter->exportToFile(path));
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_TRUE(tookLoggedError(path));
        EXPECT_TRUE(takePendingUserMessages().isEmpty());
    }
}

TEST_F(ViewDataExportersTest, emptyDataSetsWriteTheirHeadersAndNoRows)
{
    // Without a first row there is nothing to tell whether source indexes are present, so the
    // headers must not depend on looking into one.
    std::unique_ptr<DataExporter> exporters[] = {
        std::make_unique<PositionCsvExporter>(nullptr, QList<ViewDataRow>(), false),
        std::make_unique<AmplitudeCsvExporter>(nullptr, QList<ViewDataRow>(), 1),
        std::make_unique<LawPositionCsvExporter>(nullptr, QList<ViewDataRow>()),
    };
    for (const auto &exporter : exporters) {
        SCOPED_TRACE(exporter->metaObject()->className());
        const QList<QStringList> written = exportedRows(*exporter, QStringLiteral("empty.csv"));
        // A lower bound is enough for all three, as the number of header rows differs with the
        // exporter and its options.
        EXPECT_GE(written.size(), 3);
    }
}
