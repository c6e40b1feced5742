// The encoders section: the set-ups with the axes and members they enable,
// the kind-6 set-up refused without such a scan, the timed recording and
// circumferential reset cleared, the grid index and position count, the
// rotation limits by the part's geometry, the encoding-area frame, the XML
// round trip and the upgrade of the first version's set-up.
#include "config/part/partconfig.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"

#include "param/core/paramsys.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/encodersetup.h"
#include "param/enums/enumvaluename.h"
#include "param/enums/partgeometry.h"

#include "common/loggederrors.h"
#include "encodersfixture.h"

#include <QDomDocument>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

// Drives the encoders section through its set-up value and checks what follows from it: which
// members are enabled, which flags are cleared, how many grid positions exist and where a point
// falls among them. Most steps store a value with commit, which validates it and takes it back
// when refused, and then read the derived values. Where several edits must be judged together, or
// a pending state is itself the subject, the test holds one ParamLocker around them and rejects
// what it leaves invalid. The last tests take the section through XML, into a second configuration
// and from stored elements of both versions.
class EncodersConfigTest : public EncodersFixture
{
protected:
    // Takes the locker itself, so the tests can ask between transactions.
    bool enabled(const Param *member) const
    {
        ParamLocker locker;
        return member->isEnabled();
    }
};

TEST_F(EncodersConfigTest, setupDecidesTheEncodedAxesAndTheMembersOffered)
{
    struct Case
    {
        int setup;
        bool encoded;
        bool twoAxes;
        int axes;
        bool scanAxis;
        bool indexAxis;
    };
    // Set-up 0 encodes nothing, 1 the scan axis and 2 both axes. Timed recording is the opposite
    // of encoded: it is offered in the first row and in neither of the others.
    const Case cases[] = {
        {0, false, false, 0, false, false}, {1, true, false, 1, true, false}, {2, true, true, 2, true, true}};
    for (const Case &c : cases) {
        setSetup(c.setup);
        EXPECT_EQ(encoders->isEncoded(), c.encoded) << c.setup;
        EXPECT_EQ(encoders->isTwoAxisSetup(), c.twoAxes) << c.setup;
        EXPECT_EQ(encoders->encodedAxisCount(), c.axes) << c.setup;
        EXPECT_EQ(enabled(encoders->scanAxis()), c.scanAxis) << c.setup;
        EXPECT_EQ(enabled(encoders->scanAxis()->step()), c.scanAxis) << c.setup;
        EXPECT_EQ(enabled(encoders->indexAxis()), c.indexAxis) << c.setup;
        EXPECT_EQ(enabled(encoders->name()), c.encoded) << c.setup;
        EXPECT_EQ(enabled(encoders->rotation()), c.encoded) << c.setup;
        EXPECT_EQ(enabled(encoders->timedRecording()), !c.encoded) << c.setup;
        EXPECT_TRUE(enabled(encoders->setup())) << c.setup;
    }
    // The duration is offered for a timed recording without encoder only.
    setSetup(0);
    // Set-up 0 alone is not enough: the duration stays disabled until timed recording is switched
    // on as well.
    EXPECT_FALSE(enabled(encoders->recordingDuration()));
    ASSERT_TRUE(commit(encoders->timedRecording(), true));
    EXPECT_TRUE(enabled(encoders->recordingDuration()));
}

TEST_F(EncodersConfigTest, setupThreeNeedsAScanOfKindSix)
{
    // Without a suitable scan the value is refused and commit rejects it, so the set-up read next
    // is still 0. The same call succeeds once the scan has been appended.
    EXPECT_FALSE(commit(encoders->setup(), OmegaScanEncoderSetup));
    EXPECT_EQ(encoders->setupValue(), 0);
    EXPECT_FALSE(commit(encoders->setup(), FourWayChoiceK(4)));
    {
        ParamLocker locker;
        ASSERT_TRUE(configuration->scans()->append(ScanTypeOmega::typeName()));
    }
    EXPECT_TRUE(commit(encoders->setup(), OmegaScanEncoderSetup));
    // This set-up encodes one axis like set-up 1: the scan axis is enabled and the index axis is
    // not.
    EXPECT_EQ(encoders->encodedAxisCount(), 1);
    EXPECT_TRUE(enabled(encoders->scanAxis()));
    EXPECT_FALSE(enabled(encoders->indexAxis()));
}

TEST_F(EncodersConfigTest, choosingAnEncoderClearsTheTimedRecordingAndNoEncoderTheReset)
{
    ASSERT_TRUE(commit(encoders->timedRecording(), true));
    // The test writes nothing but the set-up; the flag has to be cleared as a consequence of that
    // change.
    setSetup(1);
    EXPECT_FALSE(encoders->timedRecording()->value());

    ASSERT_TRUE(commit(encoders->circumferentialReset(), true));
    setSetup(0);
    EXPECT_FALSE(encoders->circumferentialReset()->value());

    // An index axis that counts no steps clears and disables the reset.
    setSetup(2);
    ASSERT_TRUE(commit(encoders->circumferentialReset(), true));
    EXPECT_TRUE(enabled(encoders->circumferentialReset()));
    {
        ParamLocker locker;
        // The set-up stays at 2 here, so the reset is cleared and disabled by the index axis's
        // type alone.
        encoders->indexAxis()->type()->setValue(ThreeWayChoiceT(encoderaxis::kTypeWithoutResolution));
    }
    EXPECT_FALSE(encoders->circumferentialReset()->value());
    EXPECT_FALSE(enabled(encoders->circumferentialReset()));
}

TEST_F(EncodersConfigTest, aGridBeyondAnIntIsRefusedAndIndexesBeyondTheGridKeepTheirValue)
{
    setSetup(2);
    // 0.01 mm steps over 100 000 mm: ten million positions and one.
    shapeAxis(*encoders->scanAxis(), 0.0, 0.01, 100000.0);
    shapeAxis(*encoders->indexAxis(), 0.0, 1.0, 199.0);
    // The count is read from the axis and just bounded from below, so the products that follow use
    // the axis's own number and not a literal.
    const qint64 scanCount = encoders->scanAxis()->positionCountValue();
    ASSERT_GT(scanCount, 9999999);
    // The index axis has 199 / 1 + 1 = 200 positions. With 10,000,001 scan positions that makes
    // 2,000,000,200 cells, still within the 2,147,483,647 of a 32-bit int.
    EXPECT_EQ(qint64(encoders->positionCountValue()), scanCount * 200);
    // The grid index is the scan index plus the index-axis index times the scan count. The first
    // row is the last cell, one below the position count. Index 300 gives 300 * 10,000,001 =
    // 3,000,000,300, which no 32-bit int holds, so the product has to be formed in 64 bits. A
    // negative index gives a negative grid index and is not clamped.
    const struct
    {
        double scan;
        double index;
        qint64 grid;
    } cases[] = {
        {100000.0, 199.0, scanCount - 1 + 199 * scanCount},
        // Frames of older files may lie beyond the index axis.
        {0.0, 300.0, 300 * scanCount},
        {0.0, 1000.0, 1000 * scanCount},
        {100000.0, -1000.0, scanCount - 1 - 1000 * scanCount},
    };
    for (const auto &c : cases)
        EXPECT_EQ(encoders->gridIndexOf(c.scan, c.index), c.grid) << c.scan << ", " << c.index;

    // Both axes within their limits, but more cells than an int holds.
    {
        ParamLocker locker;
        // Distance and step are changed under one locker so that the count is judged with both:
        // about ten million positions on each axis, or some 1e14 cells.
        encoders->indexAxis()->distance()->setValue(100000.0);
        encoders->indexAxis()->step()->setValue(0.01);
        QString message = QStringLiteral("");
        // The computed count is what refuses the grid and gives the reason, as each axis taken
        // alone is within its limits.
        EXPECT_FALSE(encoders->positionCount()->isValid(&message));
        EXPECT_TRUE(message.contains(QLatin1String("more cells"))) << qPrintable(message);
        // Both edits must be dropped before the locker is released, or the block would end with a
        // grid that is not valid.
        hmi::param::ParamSys::rejectPendingChanges();
    }
    // The refusal restores both inputs before the counts compute again.
    EXPECT_EQ(encoders->indexAxis()->positionCountValue(), 200);
    EXPECT_EQ(qint64(encoders->positionCountValue()), scanCount * 200);
}

TEST_F(EncodersConfigTest, gridIndexIsScanMajorAndTheCountThatOfTheEnabledAxes)
{
    setSetup(2);
    shapeAxis(*encoders->scanAxis(), 0.0, 1.0, 10.0);
    shapeAxis(*encoders->indexAxis(), 0.0, 5.0, 20.0);
    // Both ends count as positions: 10 / 1 + 1 = 11 along the scan and 20 / 5 + 1 = 5 along the
    // index.
    EXPECT_EQ(encoders->positionCountValue(), 11 * 5);
    struct Case
    {
        double scan;
        double index;
        int grid;
    };
    // The scan index runs fastest. For (3, 10) the scan index is 3 and the index-axis index 10 / 5
    // = 2, so the cell is 3 + 2 * 11 = 25; the far corner is 10 + 4 * 11 = 54, one less than the
    // count.
    const Case cases[] = {{0.0, 0.0, 0}, {1.0, 0.0, 1}, {0.0, 5.0, 11}, {3.0, 10.0, 25}, {10.0, 20.0, 54}};
    for (const Case &c : cases)
        EXPECT_EQ(encoders->gridIndexOf(c.scan, c.index), c.grid) << c.scan << ", " << c.index;
    // The far corner belongs to the area; one unit past the index axis's end or before the scan's
    // start does not.
    EXPECT_TRUE(encoders->containsPoint(10.0, 20.0));
    EXPECT_FALSE(encoders->containsPoint(10.0, 21.0));
    EXPECT_FALSE(encoders->containsPoint(-1.0, 0.0));

    setSetup(1);
    // The index axis is disabled now, and its five positions no longer multiply the count.
    EXPECT_EQ(encoders->positionCountValue(), 11);
    setSetup(0);
    // With no axis encoded one position remains, and the area shrinks to the point (0, 0).
    EXPECT_EQ(encoders->positionCountValue(), 1);
    EXPECT_TRUE(encoders->containsPoint(0.0, 0.0));
    EXPECT_FALSE(encoders->containsPoint(1.0, 0.0));
    EXPECT_FALSE(encoders->containsPoint(0.0, 1.0));
}

TEST_F(EncodersConfigTest, rotationOfTheEncodingAreaFollowsThePartsGeometry)
{
    setSetup(1);
    struct Case
    {
        int geometry;
        double rotation;
        bool valid;
    };
    // Geometry 0 takes any angle tried from -180 to 180 and refuses 181. Geometry 1 takes 0, 90
    // and 270 but refuses 45 and -90, so its range is not a subset of the other's.
    const Case cases[] = {{0, 45.0, true},  {0, 180.0, true}, {0, 181.0, false}, {0, -180.0, true}, {1, 0.0, true},
                          {1, 45.0, false}, {1, 90.0, true},  {1, 270.0, true},  {1, -90.0, false}};
    for (const Case &c : cases) {
        // Zero is accepted under both geometries, so no row changes the geometry while a rotation
        // such as 45, unfit for geometry 1, is still stored.
        ASSERT_TRUE(commit(encoders->rotation(), 0.0));
        ASSERT_TRUE(commit(configuration->part()->partGeometry(), ThreeWayChoiceE(c.geometry))) << c.geometry;
        EXPECT_EQ(commit(encoders->rotation(), c.rotation), c.valid) << c.geometry << " " << c.rotation;
    }
    // The rotation watches the geometry: a change of it has the rotation judged again.
    ASSERT_TRUE(commit(configuration->part()->partGeometry(), FlatPartGeometry));
    ASSERT_TRUE(commit(encoders->rotation(), 45.0));
    ParamLocker locker;
    configuration->part()->partGeometry()->setValue(FirstCurvedPartGeometry);
    // The rotation's own value was not written; it is marked as changed because the geometry it
    // depends on moved, and its 45 degrees are no longer valid.
    EXPECT_TRUE(encoders->rotation()->isChanged());
    EXPECT_FALSE(encoders->rotation()->isValid());
    // Both members are taken back before the locker goes, so the invalid pair is not left pending
    // at the end of the transaction.
    configuration->part()->partGeometry()->reject();
    encoders->rotation()->reject();
}

TEST_F(EncodersConfigTest, encodingAreaFrameTranslatesThenRotatesAboutTheDownwardAxis)
{
    setSetup(1);
    ASSERT_TRUE(commit(encoders->centerLineOffset(), 10.0));
    ASSERT_TRUE(commit(encoders->centerLinePosition(), 20.0));
    ASSERT_TRUE(commit(encoders->rotation(), 90.0));
    ParamLocker locker;
    EncodingAreaFrame *frame = encoders->encodingAreaFrame();
    // The rotation by 90 degrees takes (1, 0, 0) to (0, -1, 0), as the axis points down; adding
    // the offset 10 in x and the position 20 in y gives (10, 19, 0). Translation applied inside
    // the rotation would give another point.
    const Point3D mapped = hmi::param::CoordinateFrame::mapPointDouble(frame, Point3D(1.0, 0.0, 0.0));
    EXPECT_NEAR(mapped.x(), 10.0, 1e-5);
    EXPECT_NEAR(mapped.y(), 19.0, 1e-5);
    EXPECT_NEAR(mapped.z(), 0.0, 1e-5);
    // The frame must follow a rotation that is still pending: without it the point is merely
    // shifted, to (1 + 10, 20).
    encoders->rotation()->setValue(0.0);
    const Point3D unrotated = hmi::param::CoordinateFrame::mapPointDouble(frame, Point3D(1.0, 0.0, 0.0));
    EXPECT_NEAR(unrotated.x(), 11.0, 1e-5);
    EXPECT_NEAR(unrotated.y(), 20.0, 1e-5);
}

TEST_F(EncodersConfigTest, writtenSectionReadsBackIntoANewConfiguration)
{
    setSetup(2);
    ASSERT_TRUE(commit(encoders->name(), QStringLiteral("Weld scanner")));
    // Cell mode 1 is passed here while the index axis keeps 0, so a mix-up of the two axes would
    // show in the copy.
    shapeAxis(*encoders->scanAxis(), -5.0, 0.5, 30.0, 1);
    shapeAxis(*encoders->indexAxis(), 2.0, 4.0, 16.0);
    ASSERT_TRUE(commit(encoders->scanAxis()->resolution(), 20.0));
    ASSERT_TRUE(commit(encoders->scanAxis()->resetPosition(), 1.25));
    ASSERT_TRUE(commit(encoders->indexAxis()->invert(), true));
    ASSERT_TRUE(commit(encoders->rotation(), 30.0));
    ASSERT_TRUE(commit(encoders->centerLineOffset(), -3.0));
    const QByteArray written = hmi::param::XmlSnapshot(encoders).bytes();
    EXPECT_TRUE(written.contains("<scanAxis ver=\"3\"")) << written.toStdString();

    ConfigRoot *other = nullptr;
    {
        ParamLocker locker;
        // The second configuration hangs under a node of its own beside the file, so it shares
        // none of the members that were written.
        other =
            new ConfigRoot(new Param(root(), QStringLiteral("other")), QStringLiteral("config"), QStringLiteral("P1"));
    }
    hmi::param::XmlSnapshot loaded;
    loaded.setContent(written);
    loaded.restoreInto(other->encoders());
    EncodersConfig *fresh = other->encoders();
    // Writing the copy again must give the same text, which also covers members that the single
    // checks below leave out.
    EXPECT_EQ(QString::fromUtf8(hmi::param::XmlSnapshot(fresh).bytes()).toStdString(),
              QString::fromUtf8(written).toStdString());
    EXPECT_EQ(fresh->setupValue(), 2);
    EXPECT_DOUBLE_EQ(fresh->scanAxis()->startValue(), -5.0);
    EXPECT_DOUBLE_EQ(fresh->scanAxis()->resolutionValue(), 20.0);
    EXPECT_DOUBLE_EQ(fresh->scanAxis()->resetPosition()->value(), 1.25);
    EXPECT_EQ(fresh->scanAxis()->cellModeValue(), 1);
    EXPECT_EQ(fresh->positionCountValue(), encoders->positionCountValue());
    EXPECT_EQ(fresh->gridIndexOf(3.0, 10.0), encoders->gridIndexOf(3.0, 10.0));
    ParamLocker locker;
    EXPECT_TRUE(fresh->indexAxis()->invert()->value());
    EXPECT_DOUBLE_EQ(fresh->rotation()->value(), 30.0);
    // TearDown deletes just the file's tree, so the node made for the second configuration is
    // deleted here, under the locker.
    delete other->parentParam();
}

TEST_F(EncodersConfigTest, firstVersionSetupTextReadsAsNoEncoder)
{
    const QString one = hmi::param::enumValueName<FourWayChoiceK>(OneAxisEncoderSetup);
    struct Case
    {
        QString stored;
        int setup;
    };
    // An element without a ver attribute is read as the first version. That version's own text for
    // no encoder gives 0, while the present value name is understood with or without the
    // attribute.
    const Case cases[] = {
        {QStringLiteral("<setup value=\"%1\"/>").arg(QLatin1String(encoders::kFirstVersionNoEncoderText)), 0},
        {QStringLiteral("<setup value=\"%1\"/>").arg(one), 1},
        {QStringLiteral("<setup ver=\"2\" value=\"%1\"/>").arg(one), 1},
    };
    for (const Case &c : cases) {
        // None of the rows expects 2, so a read that left the set-up untouched would fail.
        setSetup(2);
        QDomDocument document;
        ASSERT_TRUE(document.setContent(c.stored));
        // Kept to show that the old text is translated while reading and not by editing the
        // caller's element.
        const QString before = document.toString();
        {
            ParamLocker locker;
            encoders->setup()->readXml(document.documentElement());
        }
        EXPECT_EQ(encoders->setupValue(), c.setup) << c.stored.toStdString();
        EXPECT_EQ(document.toString(), before) << "the stored element stays as it was";
    }
    // A version-2 element holds names only: the old text is unknown there.
    QDomDocument document;
    ASSERT_TRUE(document.setContent(
        QStringLiteral("<setup ver=\"2\" value=\"%1\"/>").arg(QLatin1String(encoders::kFirstVersionNoEncoderText))));
    {
        ParamLocker locker;
        encoders->setup()->readXml(document.documentElement());
    }
    // One error in all: the three readable elements above must not have logged any.
    EXPECT_EQ(takeLoggedErrors().size(), 1);
}

} // namespace
