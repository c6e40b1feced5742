// The annotation table's model: the two fixed columns and the columns of
// the set switches in the table's order, the cells of annotations and of
// other layers, the lock column's edits, and a rebuild with new columns at
// every change of the preferences.

#include "gui/annotations/annotationcolumns.h"
#include "gui/annotations/annotationtablemodel.h"
#include "gui/annotations/annotationtableview.h"

#include "config/preferences.h"

#include "annotationfixture.h"

#include <QCoreApplication>
#include <QSet>
#include <QSignalSpy>

#include <iterator>

namespace {

using hmi::param::ParamLocker;

// Checks the annotation table's model without a view: which columns the preference switches
// produce, what the cells show, how edits reach the annotation, and when the columns are rebuilt.
// The fixture makes one annotation, builds the model on the file's annotation list and fetches its
// rows; the tests then change switches or readings under a lock and look at the model again. A
// rebuild comes either from a direct call to rebuildColumns() or, after a preference change,
// through the event loop. Column positions follow from the switches that are set, after the two
// fixed columns.
class AnnotationTableModelTest : public AnnotationFixture
{
protected:
    void SetUp() override
    {
        AnnotationFixture::SetUp();
        first = addAnnotation(QStringLiteral("a1"));
        model.reset(new AnnotationTableModel(annotations()));
        model->rebuildColumns();
        // The model hands out its rows on request, which a view would do by itself; with no view
        // attached the test has to fetch them.
        if (model->canFetchMore(QModelIndex()))
            model->fetchMore(QModelIndex());
    }
    void TearDown() override
    {
        // The model goes first, because it was built on the annotation list of the file that the
        // base class then takes down.
        model.reset();
        AnnotationFixture::TearDown();
    }

    QStringList headers() const
    {
        QStringList texts;
        for (int c = 0; c < model->columnCount(); ++c)
            texts << model->headerData(c, Qt::Horizontal).toString();
        return texts;
    }
    // The headings that the switches of the codes give, in code order.
    static QStringList labelsOf(const QList<int> &codes)
    {
        ParamLocker locker;
        QStringList labels;
        // A code serves directly as the index into the flag list, and the labels keep the order of
        // the codes passed in.
        for (int code : codes)
            labels << columnFlags().at(code)->displayName();
        return labels;
    }
    QModelIndex cell(int row, int column) const { return model->index(row, column); }
    // Changes of the preferences reach the model through the event loop, so a test that relies on
    // them calls this before it looks at the columns.
    static void settle() { QCoreApplication::processEvents(); }

    AnnotationCursorProperties *first = nullptr;
    std::unique_ptr<AnnotationTableModel> model;
};

TEST_F(AnnotationTableModelTest, everySwitchSetGivesEveryColumnInTheTablesOrder)
{
    // No switch is set in this test: it relies on the preferences starting with every switch on.
    QList<int> codes;
    for (int code = 0; code < AnnotationColumnCodeCount; ++code)
        codes << code;
    const QStringList optional = labelsOf(codes);
    const QString textsGroup = [] {
        ParamLocker locker;
        return itemFlags()->displayName();
    }();
    // The four item columns have no headings of their own and all repeat the caption of their
    // group.
    EXPECT_EQ(headers(),
              QStringList({QStringLiteral("Name"), QStringLiteral("Lock")}) + optional
                  + QStringList({textsGroup, textsGroup, textsGroup, textsGroup}));
    // The area's column lies between C's and D's, J's before I's.
    EXPECT_EQ(headers().indexOf(labelsOf({AreaAnnotationColumn}).first()),
              headers().indexOf(labelsOf({AnnotationColumnC}).first()) + 1);
    EXPECT_EQ(headers().indexOf(labelsOf({AnnotationColumnJ}).first()) + 1,
              headers().indexOf(labelsOf({AnnotationColumnI}).first()));
    // The 36 columns are 2 fixed ones, 30 for the codes and 4 for the items, so the item columns
    // start at 2 + 30 = 32.
    ASSERT_EQ(model->annotationColumns().size(), 36);
    for (int i = 0; i < 4; ++i) {
        auto *item = dynamic_cast<AnnotationItemColumn *>(model->annotationColumns().at(32 + i));
        ASSERT_NE(item, nullptr) << i;
        EXPECT_EQ(item->index(), i);
    }
}

TEST_F(AnnotationTableModelTest, switchesChooseTheirColumnsAndTheItemsTheirIndexes)
{
    // The codes are listed in the order of the table, because the headings are compared in
    // sequence. The last case gives 2 + 5 + 2 = 9 columns, with the item columns at 7 and 8
    // holding the indexes 0 and 3.
    const struct
    {
        const char *name;
        QList<int> setCodes;
        QList<int> setItems;
    } cases[] = {
        {"nothing set: the name and the lock", {}, {}},
        {"the second item alone", {}, {1}},
        {"view, C, area, I and AA with items 1 and 4",
         {ViewAnnotationColumn, AnnotationColumnC, AreaAnnotationColumn, AnnotationColumnI, AnnotationColumnAA},
         {0, 3}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The helpers called below take the lock again inside this one, so the clearing and
            // the setting happen under a single outer lock.
            ParamLocker locker;
            setEverySwitch(false);
            for (int code : c.setCodes)
                columnFlags().at(code)->setValue(true);
            for (int i : c.setItems)
                itemFlags()->itemAt(i)->setValue(true);
        }
        // Rebuilt by a direct call, so the check does not depend on the notice of the preference
        // change being delivered.
        model->rebuildColumns();
        const QList<AnnotationColumn *> &columns = model->annotationColumns();
        ASSERT_EQ(columns.size(), 2 + c.setCodes.size() + c.setItems.size());
        EXPECT_EQ(model->columnCount(), columns.size());
        EXPECT_NE(dynamic_cast<AnnotationLabelColumn *>(columns.at(0)), nullptr);
        EXPECT_NE(dynamic_cast<AnnotationCheckColumn *>(columns.at(1)), nullptr);
        EXPECT_EQ(headers().mid(2, c.setCodes.size()), labelsOf(c.setCodes));
        for (int i = 0; i < c.setItems.size(); ++i) {
            auto *item = dynamic_cast<AnnotationItemColumn *>(columns.at(2 + c.setCodes.size() + i));
            ASSERT_NE(item, nullptr);
            // The index names the annotation's text, not the column's place: with only the second
            // item switched on, the column at place 2 has the index 1.
            EXPECT_EQ(item->index(), c.setItems.at(i));
        }
    }
}

TEST_F(AnnotationTableModelTest, cellsShowTheAnnotationsTextsAndOtherLayersOnlyTheirNameLockAndKind)
{
    // A layer that is no annotation gives the second row, whose cells for view, area and text have
    // nothing to show.
    addLayer(QStringLiteral("point"), CartesianLayerKind);
    {
        ParamLocker locker;
        // The text is stored at index 1, the same index as the one item switch set below, so it
        // must appear in the only item column.
        first->setItem(1, QStringLiteral("crack"));
        setEverySwitch(false);
        columnFlags().at(ViewAnnotationColumn)->setValue(true);
        columnFlags().at(KindAnnotationColumn)->setValue(true);
        columnFlags().at(AreaAnnotationColumn)->setValue(true);
        itemFlags()->itemAt(1)->setValue(true);
    }
    model->rebuildColumns();
    // Lets the model take in the added layer and the changed switches before the new row is
    // fetched.
    settle();
    if (model->canFetchMore(QModelIndex()))
        model->fetchMore(QModelIndex());
    ASSERT_EQ(model->rowCount(), 2);
    // The columns are name, lock, view, kind, area and one item, which the checks below address as
    // 0 to 5.
    ASSERT_EQ(model->columnCount(), 6);
    // The expected text is formed from the leaf itself, with its unit, so the test does not fix a
    // number or a unit format.
    const QString areaText = [this] {
        ParamLocker locker;
        return hmi::param::Param::valueTextWithUnit(*first->area());
    }();
    const struct
    {
        int row;
        QVariant name, check, view, kind, area, item;
    } rows[] = {
        {0, QStringLiteral("a1"), int(Qt::Unchecked), QLatin1String(kViewKey), EnclosingLayer::kindName(6), areaText,
         QStringLiteral("crack")},
        {1, QStringLiteral("point"), int(Qt::Unchecked), QVariant(), EnclosingLayer::kindName(1), QString(),
         QVariant()},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(cell(r.row, 0).data(), r.name);
        EXPECT_EQ(cell(r.row, 0).data(AnnotationColumn::layerKeyRole), r.name);
        EXPECT_EQ(cell(r.row, 1).data(Qt::CheckStateRole), r.check);
        EXPECT_EQ(cell(r.row, 2).data(), r.view);
        EXPECT_EQ(cell(r.row, 3).data(), r.kind);
        EXPECT_EQ(cell(r.row, 4).data(), r.area);
        EXPECT_EQ(cell(r.row, 5).data(), r.item);
        // The alignment belongs to the column: it is the same for the row whose area is empty.
        EXPECT_EQ(cell(r.row, 4).data(Qt::TextAlignmentRole), int(Qt::AlignRight | Qt::AlignVCenter));
    }
    // The base model lets every row be dragged as a path.
    auto flagsOf = [this](int column) { return model->flags(cell(0, column)) & ~Qt::ItemIsDragEnabled; };
    // With the drag flag masked out, what remains is the column's own choice: the lock can be
    // checked, the area only selected, the text edited.
    EXPECT_EQ(flagsOf(1), Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    EXPECT_EQ(flagsOf(4), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    EXPECT_EQ(flagsOf(5), Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    // The tool tip is the switch's description; the header's user role its
    // group's caption.
    {
        ParamLocker locker;
        EXPECT_EQ(cell(0, 4).data(Qt::ToolTipRole), columnFlags().at(AreaAnnotationColumn)->descriptionText());
        EXPECT_EQ(model->headerData(4, Qt::Horizontal, Qt::UserRole),
                  columnFlags().at(AreaAnnotationColumn)->parentParam()->displayName());
    }
    // The name column belongs to no switch and so has no group caption; section 99 lies beyond the
    // last column and must give an invalid value too.
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::UserRole), QVariant());
    EXPECT_EQ(model->headerData(99, Qt::Horizontal, Qt::UserRole), QVariant());

    // The text column edits the annotation's text.
    EXPECT_TRUE(model->setData(cell(0, 5), QStringLiteral("pore")));
    // Column 5 stands for the item with index 1, so the edit must arrive in that text.
    EXPECT_EQ(first->itemText(1), QStringLiteral("pore"));
    // The second row is no annotation and has no text to edit, so the model refuses.
    EXPECT_FALSE(model->setData(cell(1, 5), QStringLiteral("pore")));
}

// Each reading column shows its own reading: readings of distinct values,
// read back through the getter of the column's letter.
TEST_F(AnnotationTableModelTest, everyReadingColumnShowsTheReadingOfItsLetter)
{
    using R = RegionCursorProperties;
    const struct
    {
        AnnotationColumnCode code;
        QString (R::*getter)() const;
    } columns[] = {
        {AnnotationColumnH, &R::columnTextH},   {AnnotationColumnJ, &R::columnTextJ},
        {AnnotationColumnI, &R::columnTextI},   {AnnotationColumnK, &R::columnTextK},
        {AnnotationColumnP, &R::columnTextP},   {AnnotationColumnQ, &R::columnTextQ},
        {AnnotationColumnU, &R::columnTextU},   {AnnotationColumnV, &R::columnTextV},
        {AnnotationColumnW, &R::columnTextW},   {AnnotationColumnX, &R::columnTextX},
        {AnnotationColumnY, &R::columnTextY},   {AnnotationColumnZ, &R::columnTextZ},
        {AnnotationColumnAA, &R::columnTextAA},
    };
    {
        ParamLocker locker;
        // The two domains are the numbers passed as the last argument of setRange() below, which
        // ties each range to one of them.
        first->firstDomain = 1;
        first->secondDomain = 2;
        first->peakAmplitude()->setValue(11.0);
        first->peakAmplitudeDb()->setValue(-12.0);
        first->secondAmplitude()->setValue(13.0);
        first->peakValueA()->setValue(14.0);
        first->peakValueB()->setValue(15.0);
        first->peakValueC()->setValue(16.0);
        first->boxValue()->setValue(17.0);
        // The ranges differ in start, end and extent: 1 to 3.5 spans 2.5, and 2 to 7.25 spans
        // 5.25, so no reading of one can pass for the same reading of the other.
        first->setRange(1.0, 3.5, 1);
        first->setRange(2.0, 7.25, 2);
    }
    model->rebuildColumns();
    QSet<QString> seen;
    for (const auto &column : columns) {
        // This holds only while every switch is set: then no column is left out and a code lies at
        // its own value after the two fixed columns.
        const int section = 2 + column.code;
        const QString expected = [&] {
            ParamLocker locker;
            return (first->*column.getter)();
        }();
        EXPECT_EQ(cell(0, section).data().toString(), expected) << column.code;
        seen << expected;
    }
    // The set drops repeated texts, so its size equals the 13 table entries only if no two
    // readings are alike.
    EXPECT_EQ(seen.size(), int(std::size(columns))) << "the readings differ, so that a swapped column shows";
}

TEST_F(AnnotationTableModelTest, theLockColumnStoresAChangedStateInATransactionOfItsOwn)
{
    hmi::param::BoolValueLeaf *lock = first->locked();
    QSignalSpy changed(lock, &hmi::param::Param::nodeChanged);
    // A stored change raises the stamp, so comparing stamps tells a real write from a call that
    // merely succeeded.
    const quint64 before = lock->modificationStamp();

    EXPECT_FALSE(isAnnotationRowChecked(model.get(), 0));
    EXPECT_TRUE(model->setData(cell(0, 1), int(Qt::Checked), Qt::CheckStateRole));
    EXPECT_TRUE(lock->value());
    EXPECT_TRUE(isAnnotationRowChecked(model.get(), 0));
    EXPECT_GT(lock->modificationStamp(), before);
    // The edit must have released its lock by the time it returns.
    EXPECT_FALSE(hmi::param::ParamSys::isLocked());
    EXPECT_EQ(changed.count(), 1);

    // The state it already has: nothing stored, still a success.
    const quint64 checkedStamp = lock->modificationStamp();
    // The edit role is accepted like the check state role, whereas the display role is refused at
    // the end of the test.
    EXPECT_TRUE(model->setData(cell(0, 1), int(Qt::Checked), Qt::EditRole));
    EXPECT_EQ(lock->modificationStamp(), checkedStamp);
    EXPECT_EQ(changed.count(), 1);

    // Held by another transaction: kept, and the call still succeeds.
    {
        ParamLocker locker;
        lock->setEditState(hmi::param::Param::LockedEdit);
        // The claim is meant to outlast this block, so that the edit below meets a leaf that is
        // already taken.
        lock->claimForCurrentTransaction();
    }
    // The result true says that the edit was handled, not that it was stored: the leaf stays
    // checked.
    EXPECT_TRUE(model->setData(cell(0, 1), int(Qt::Unchecked), Qt::CheckStateRole));
    EXPECT_TRUE(lock->value());
    EXPECT_FALSE(model->setData(cell(0, 1), int(Qt::Unchecked), Qt::DisplayRole));
}

TEST_F(AnnotationTableModelTest, anyPreferenceChangeRebuildsTheColumnsAndAClearedSwitchLeaves)
{
    // The spy can record the signal's orientation argument only if its type is known to the
    // meta-type system.
    qRegisterMetaType<Qt::Orientation>();
    // This spy hides the fixture's method of the same name, which is why the test calls that
    // through this->.
    QSignalSpy headers(model.get(), &QAbstractItemModel::headerDataChanged);
    QSignalSpy inserted(model.get(), &QAbstractItemModel::columnsInserted);
    {
        ParamLocker locker;
        Preferences *prefs = qobject_cast<Preferences *>(root()->findChild(QStringLiteral("prefs")));
        // The setting has nothing to do with annotations, which is the point: the model does not
        // pick out its own switches.
        prefs->keepMeasBar()->setValue(false);
    }
    settle();
    ASSERT_EQ(inserted.count(), 1) << "a change of any preference rebuilds";
    ASSERT_EQ(headers.count(), 1);
    // One change gives one rebuild, announced for all sections at once: 0 to 35 for 36 columns.
    EXPECT_EQ(headers.first(), (QList<QVariant>{int(Qt::Horizontal), 0, 35}));
    EXPECT_EQ(model->columnCount(), 36);

    const QString area = labelsOf({AreaAnnotationColumn}).first();
    ASSERT_TRUE(this->headers().contains(area));
    {
        ParamLocker locker;
        columnFlags().at(AreaAnnotationColumn)->setValue(false);
    }
    settle();
    // The count runs on from the first change, so 2 means one further rebuild; clearing a single
    // switch takes the table from 36 columns to 35.
    EXPECT_EQ(inserted.count(), 2);
    EXPECT_EQ(model->columnCount(), 35);
    EXPECT_FALSE(this->headers().contains(area));
}

} // namespace
