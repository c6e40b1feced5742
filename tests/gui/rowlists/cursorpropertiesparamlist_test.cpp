// The rows of the cursor tab: the cursor's own rows, then the rows that its
// layer kind selects on the axes of its view and the kind of its scan.
#include "gui/rowlists/cursorpropertiesparamlist.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/tripleparam.h"
#include "config/scan/scanconfig.h"
#include "param/enums/scankind.h"
#include "param/enums/viewtype.h"

#include "common/loggedtext.h"
#include "rowlistfiles.h"

#include <functional>

using namespace hmi::gui;
using hmi::param::Param;

namespace {

// Searched for in the captured log. It must stay in step with the logged text, or the checks for
// zero occurrences would pass whatever happened.
const char *const kCursorWarning = "The cursor properties are incomplete";

// A cursor finds its scan through the view it names, so the fixture offers two views of the same
// type that differ only in their scan: "beams" and "fmc". Changing the view name is enough to
// change the scan kind.
class CursorPropertiesParamListTest : public RowListFilesTest
{
protected:
    void SetUp() override
    {
        RowListFilesTest::SetUp();
        beams = scan(firstId, 0);
        fmc = appendScan(firstId, FmcScanKind);
        addDataView(firstId, QStringLiteral("beams"), BeamSectionViewType, beams);
        addDataView(firstId, QStringLiteral("fmc"), BeamSectionViewType, fmc);
    }

    // The counter gives every cursor a name of its own, so one test can add many to the same file.
    // Four points are the default because the box kinds read point 3.
    LayerProperties *cursor(int kind, TenWayChoice first = XAxisKind, TenWayChoice second = ZAxisKind,
                            const QString &view = QStringLiteral("beams"), int points = 4)
    {
        return addCursor(firstId, QStringLiteral("cursor%1").arg(++m_count), kind, first, second, view, points);
    }

    // A file row begins with "files/" and has no leading slash, while nested puts ">" before the
    // node's full path. The lists are compared as text, so both forms must match exactly.
    QString fileRow(const char *tail) const { return QStringLiteral("files/") + firstId + QLatin1String(tail); }
    static QString nested(const Param *node) { return QStringLiteral(">") + node->path(); }

    // The rows that every cursor of a resolved source starts with.
    QStringList head(LayerProperties *layer, bool colour = true) const
    {
        // The order is part of the expectation: title, kind, colour if the kind has one, then the
        // row of the measures group.
        QStringList rows{layer->title()->path(), layer->kindLeaf()->path()};
        if (colour)
            rows << layer->color()->path();
        return rows << fileRow(cursorMeasuresRowTail);
    }

    // Runs the function with its log captured. A test that passes no log gets the check that no
    // warning was written, so every plain call also proves that the list was completed.
    QStringList rowsOf(LayerProperties *layer, std::string *log = nullptr)
    {
        QStringList rows;
        const std::string text = loggedText(3, [&] { rows = cursorPropertiesParamList(firstId, layer->objectName()); });
        if (log)
            *log = text;
        else
            EXPECT_EQ(occurrences(text, kCursorWarning), 0) << text;
        return rows;
    }

    KindTaggedNode *beams = nullptr;
    KindTaggedNode *fmc = nullptr;

private:
    int m_count = 0;
};

// Dereferences without a check, so the index must be below the number of points the cursor was
// made with.
CursorMeasurements &pointOf(LayerProperties *layer, int index)
{
    return *layer->point(index);
}
// Axis 0 is X, 1 is Y and 2 is Z, as the cases below pair them with the axis kinds.
const Param *reference(LayerProperties *layer, int index, int axis)
{
    return pointOf(layer, index).referenceCoordinates()->reading(axis);
}

// Every layer kind is tried with the default axes X and Z on the "beams" scan. A case lists only
// the rows between the common head and the action row that closes each list.
TEST_F(CursorPropertiesParamListTest, eachLayerKindSelectsItsRowsOnAResolvedSource)
{
    using Rows = std::function<QStringList(LayerProperties *)>;
    const auto none = [](LayerProperties *) { return QStringList(); };
    // One row for the first axis and one for the second, here readings 0 and 2, followed by the
    // ultrasound position.
    const Rows onePointOnAxes = [](LayerProperties *l) {
        return QStringList{nested(reference(l, 0, 0)), nested(reference(l, 0, 2)),
                           nested(pointOf(l, 0).ultrasoundPosition())};
    };
    const struct
    {
        int kind;
        Rows rows;
    } cases[] = {
        {DataSourceLayerKind, none},
        {CartesianLayerKind, onePointOnAxes},
        {SegmentLayerKind,
         [](LayerProperties *l) {
             // The rows draw on three points: the sample indexes come from points 0 and 1, the
             // angles from points 0 and 2.
             return QStringList{nested(pointOf(l, 0).amplitude()), nested(pointOf(l, 0).sampleIndex()),
                                nested(pointOf(l, 1).sampleIndex()), nested(pointOf(l, 0).beamAngle()),
                                nested(pointOf(l, 2).beamAngle())};
         }},
        {AngularLayerKind,
         [](LayerProperties *l) {
             return QStringList{nested(pointOf(l, 0).beamAngle()), nested(pointOf(l, 0).ultrasoundPosition())};
         }},
        {FreehandLayerKind,
         [](LayerProperties *l) {
             // The second axis comes before the first for each point, the reverse of the Cartesian
             // order: Z of point 0, X of point 0, then the same for point 1, and the length last.
             return QStringList{nested(reference(l, 0, 2)), nested(reference(l, 0, 0)), nested(reference(l, 1, 2)),
                                nested(reference(l, 1, 0)), nested(l->length())};
         }},
        {GateLayerKind,
         [this](LayerProperties *l) {
             // An unchecked cast that holds only because a cursor of this kind is a
             // TwoPointCursorProperties; the trigger rows below are reached through that type.
             auto *gate = static_cast<TwoPointCursorProperties *>(l);
             return QStringList{nested(pointOf(l, 0).ultrasoundPosition()),
                                nested(pointOf(l, 1).ultrasoundPosition()),
                                nested(l->width()),
                                nested(pointOf(l, 0).amplitude()),
                                fileRow(cursorSettingsRowTail),
                                nested(l->syncMode()),
                                nested(l->syncOffset()),
                                nested(gate->triggeredBy()),
                                nested(l->absoluteDetection()),
                                fileRow(cursorTriggerRowTail),
                                nested(gate->secondChoice())};
         }},
        {RectangleBoxLayerKind,
         [this](LayerProperties *l) {
             // Points 0 and 3 bound the box. The rows go axis by axis, so both X readings come
             // before both Z readings.
             return QStringList{nested(reference(l, 0, 0)),     nested(reference(l, 3, 0)),
                                nested(reference(l, 0, 2)),     nested(reference(l, 3, 2)),
                                fileRow(cursorSettingsRowTail), nested(l->absoluteDetection())};
         }},
        {AngularBoxLayerKind,
         [this](LayerProperties *l) {
             return QStringList{nested(pointOf(l, 0).probeScanOffset()), nested(pointOf(l, 3).probeScanOffset()),
                                fileRow(cursorSettingsRowTail), nested(l->absoluteDetection())};
         }},
        {SpareLayerKind, none},
        {HyperbolicLayerKind,
         [](LayerProperties *l) {
             return QStringList{nested(reference(l, 0, 2)), nested(pointOf(l, 0).probeScanOffset())};
         }},
        {FrameExtractorLayerKind,
         [](LayerProperties *l) {
             return QStringList{nested(pointOf(l, 0).probeScanOffset()), nested(pointOf(l, 0).scanStep())};
         }},
        {DataPositionLayerKind, onePointOnAxes},
        {TcgCurveLayerKind, none},
        {DacCurveLayerKind, none},
        {DgsCurveLayerKind, none},
        {InterfaceGateLayerKind,
         [this](LayerProperties *) {
             // These rows belong to the scan's configuration and not to the cursor, which is why
             // the layer argument is unused.
             const ScanConfig *config = beams->scanParameters();
             return QStringList{nested(config->iftGateStart()), nested(config->iftGateRange()),
                                nested(config->iftGateThreshold())};
         }},
        {HoverLayerKind, none},
    };
    // A new layer kind fails here until it gets a case of its own, so none can be left untested by
    // oversight.
    ASSERT_EQ(int(sizeof cases / sizeof cases[0]), layerkinds::rowCount());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        LayerProperties *layer = cursor(c.kind);
        // The kinds from DataPositionLayerKind to DgsCurveLayerKind have no colour row. The test
        // compares enum values, so it depends on the order in which the kinds are declared.
        const bool colour = c.kind < DataPositionLayerKind || c.kind > DgsCurveLayerKind;
        QStringList expected = head(layer, colour);
        {
            // The nodes are read under the lock, which is released before the function under test
            // is called.
            hmi::param::ParamLocker locker;
            expected += c.rows(layer);
        }
        expected << fileRow(cursorActionRowTail);
        EXPECT_EQ(rowsOf(layer), expected);
    }
}

// Shows which value node each axis kind selects, and that the focal-law axis and the beam rows
// depend on the scan behind the cursor's view.
TEST_F(CursorPropertiesParamListTest, theAxesAndTheScanKindChooseThePointRows)
{
    const struct
    {
        const char *what;
        int kind;
        TenWayChoice first;
        TenWayChoice second;
        const char *view;
        std::function<QStringList(LayerProperties *)> rows;
    } cases[] = {
        {"a metal-path first axis shows the metal path once", CartesianLayerKind, MetalPathAxisKind, ZAxisKind, "beams",
         [](LayerProperties *l) {
             // The metal path is usually added after the two axis rows. Here the first axis
             // already is the metal path, so it takes that place and no third row follows.
             return QStringList{nested(pointOf(l, 0).ultrasoundPosition()), nested(reference(l, 0, 2))};
         }},
        {"a metal-path second axis shows it once too", CartesianLayerKind, YAxisKind, MetalPathAxisKind, "beams",
         [](LayerProperties *l) {
             return QStringList{nested(reference(l, 0, 1)), nested(pointOf(l, 0).ultrasoundPosition())};
         }},
        {"the focal-law axis reads the beam angle on a scan of kind 0", CartesianLayerKind, FocalLawAxisKind,
         AmplitudeAxisKind, "beams",
         [](LayerProperties *l) {
             // The focal-law axis gives the beam angle here; the next case keeps that axis on the
             // "fmc" scan and gets the beam index instead.
             return QStringList{nested(pointOf(l, 0).beamAngle()), nested(pointOf(l, 0).amplitude()),
                                nested(pointOf(l, 0).ultrasoundPosition())};
         }},
        {"and the beam index on a scan of another kind", CartesianLayerKind, FocalLawAxisKind, SecondYAxisKind, "fmc",
         [](LayerProperties *l) {
             return QStringList{nested(pointOf(l, 0).beamIndex()), nested(pointOf(l, 0).probeScanOffset()),
                                nested(pointOf(l, 0).ultrasoundPosition())};
         }},
        {"the scan and index axes and the plain axis", CartesianLayerKind, SecondXAxisKind, PlainAxisKind, "beams",
         [](LayerProperties *l) {
             // SecondXAxisKind selects the probe index offset and PlainAxisKind the scan step.
             return QStringList{nested(pointOf(l, 0).probeIndexOffset()), nested(pointOf(l, 0).scanStep()),
                                nested(pointOf(l, 0).ultrasoundPosition())};
         }},
        {"three points switch to the beam index together", SegmentLayerKind, XAxisKind, ZAxisKind, "fmc",
         [](LayerProperties *l) {
             // The same five rows as for this kind on "beams", with the beam index in place of the
             // angle for both points 0 and 2.
             return QStringList{nested(pointOf(l, 0).amplitude()), nested(pointOf(l, 0).sampleIndex()),
                                nested(pointOf(l, 1).sampleIndex()), nested(pointOf(l, 0).beamIndex()),
                                nested(pointOf(l, 2).beamIndex())};
         }},
        {"one point switches to the beam index", AngularLayerKind, XAxisKind, ZAxisKind, "fmc",
         [](LayerProperties *l) {
             return QStringList{nested(pointOf(l, 0).beamIndex()), nested(pointOf(l, 0).ultrasoundPosition())};
         }},
        {"two points read their axes' own value nodes", FreehandLayerKind, FocalLawAxisKind, AmplitudeAxisKind, "fmc",
         [](LayerProperties *l) {
             // The second axis leads again, so the amplitude precedes the beam index. Two-point
             // cursors end with the length and get no ultrasound position row.
             return QStringList{nested(pointOf(l, 0).amplitude()), nested(pointOf(l, 0).beamIndex()),
                                nested(pointOf(l, 1).amplitude()), nested(pointOf(l, 1).beamIndex()),
                                nested(l->length())};
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        LayerProperties *layer = cursor(c.kind, c.first, c.second, QLatin1String(c.view));
        QStringList expected = head(layer);
        {
            hmi::param::ParamLocker locker;
            expected += c.rows(layer);
        }
        expected << fileRow(cursorActionRowTail);
        EXPECT_EQ(rowsOf(layer), expected);
    }
}

TEST_F(CursorPropertiesParamListTest, anUnresolvedSourceGivesTheCursorsOwnRowsOnly)
{
    // Three kinds that add rows of their own on a resolved source, and DacCurveLayerKind as the
    // one without a colour row.
    for (int kind : {CartesianLayerKind, GateLayerKind, DacCurveLayerKind, InterfaceGateLayerKind}) {
        SCOPED_TRACE(kind);
        // Each kind gets a view of its own, so taking the scan away leaves the shared "beams" view
        // intact.
        const QString key = QStringLiteral("lost%1").arg(kind);
        addDataView(firstId, key, BeamSectionViewType, beams);
        LayerProperties *layer = cursor(kind, XAxisKind, ZAxisKind, key);
        {
            hmi::param::ParamLocker locker;
            // The cursor is made while its view still has a scan and loses the source afterwards;
            // the view itself stays in place.
            static_cast<DataViewParams *>(file(firstId)->liveDataSource()->views()->child(key))->setScan(nullptr);
        }
        // The action row still closes the list. No log is passed, so this also checks that a
        // missing scan is not reported as a failure.
        EXPECT_EQ(rowsOf(layer), head(layer, kind != DacCurveLayerKind) << fileRow(cursorActionRowTail));
    }
}

TEST_F(CursorPropertiesParamListTest, aFailurePartWayGivesTheRowsSoFarAndOneWarning)
{
    // A box of one point: its first axis row is made, its fourth point is missing.
    LayerProperties *box = cursor(RectangleBoxLayerKind, XAxisKind, ZAxisKind, QStringLiteral("beams"), 1);
    std::string log;
    // The head and the first axis row are all that is expected: the list stops at the missing
    // point, so even the closing action row is absent.
    QStringList expected = head(box);
    {
        hmi::param::ParamLocker locker;
        expected << nested(reference(box, 0, 0));
    }
    EXPECT_EQ(rowsOf(box, &log), expected);
    EXPECT_EQ(occurrences(log, kCursorWarning), 1) << log;
    // The warning has to name the cursor by its path, so that the incomplete one can be found from
    // the log.
    EXPECT_NE(log.find(box->path().toStdString()), std::string::npos) << log;

    QStringList rows;
    // Called directly, since rowsOf needs an existing layer to take the name from. With no such
    // cursor not even the head rows are given.
    log = loggedText(3, [&] { rows = cursorPropertiesParamList(firstId, QStringLiteral("nosuchcursor")); });
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_EQ(occurrences(log, kCursorWarning), 1) << log;
    // The group entries made before the failure stay.
    EXPECT_TRUE(entry(firstId, QStringLiteral("cursor_measures")));
}

TEST_F(CursorPropertiesParamListTest, twoCallsRegisterTheGroupsOnceAndGiveEqualLists)
{
    // The gate is the one kind whose rows use all three groups: measures, settings and trigger.
    LayerProperties *gate = cursor(GateLayerKind);
    const QStringList once = rowsOf(gate);
    int entries = 0;
    {
        hmi::param::ParamLocker locker;
        entries = file(firstId)->misc()->childCount();
    }
    // The three groups are the only children of the node, so it holds nothing before the first
    // call.
    EXPECT_EQ(entries, 3);
    for (const char *name : {"cursor_measures", "cursor_settings", "cursor_trigger"}) {
        MenuGroupEntry *made = entry(firstId, QLatin1String(name));
        ASSERT_TRUE(made) << name;
        hmi::param::ParamLocker locker;
        EXPECT_TRUE(made->value());
        // Ties the row text to the entry it refers to: the entry's path without its first
        // character, with "/@" added, must equal the file row for that group.
        EXPECT_EQ(fileRow(name == QLatin1String("cursor_measures")       ? cursorMeasuresRowTail
                              : name == QLatin1String("cursor_settings") ? cursorSettingsRowTail
                                                                         : cursorTriggerRowTail),
                  made->path().mid(1) + QStringLiteral("/@"));
    }
    // The second call must find the entries already made. The child count below would grow if it
    // added them again, even with equal row texts.
    EXPECT_EQ(rowsOf(gate), once);
    hmi::param::ParamLocker locker;
    EXPECT_EQ(file(firstId)->misc()->childCount(), entries);
}

} // namespace
