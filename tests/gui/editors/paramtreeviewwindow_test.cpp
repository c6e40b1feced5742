// The parameter tree view in a real window, bound to an open file and
// showing the rows of the shipped menu definition's sections, driven with
// keys and clicks: each leaf gets the editor that suits it, with the limits
// of its traits; what the editor takes is in the leaf, read back under the
// lock; an edit the leaf, the transaction or the file's state refuses leaves
// the configuration as it was; a live edit whose writes are slow waits for a
// pause in the keys; invalid rows and their groups carry a warning; group
// rows fold and keep their state.
#include "gui/editors/paramitemdelegate.h"
#include "gui/editors/parampathselection.h"
#include "gui/editors/paramtreeview.h"
#include "gui/menudefinition/applicationmenudefinition.h"
#include "gui/menudefinition/ensureparamlistentry.h"

#include "config/analysisstateleaf.h"
#include "config/configflags.h"
#include "config/configroot.h"
#include "config/inspection/encoderboundleaves.h"
#include "config/inspection/inspectionconfig.h"
#include "config/part/partconfig.h"
#include "config/part/partlengthleaves.h"
#include "config/preferences.h"
#include "config/probe/probelist.h"
#include "document/configtreemodel.h"
#include "document/filelist.h"
#include "document/filenode.h"

#include "gui/menudefinition/menugroupentry.h"
#include "gui/settings/appsettings.h"
#include "param/catalogue/fmcscanentries.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/paramsysnotifier.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/fileincrement.h"
#include "param/model/paramtreerole.h"
#include "param/model/paramtreevaluecolumn.h"
#include "param/units/namedvaluelist.h"

#include "common/paramtreefixture.h"
#include "common/realwindows.h"
#include "common/screenshots.h"
#include "common/temporaryprofilefolder.h"
#include "common/waituntil.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

namespace {

using hmi::gui::ParamTreeView;
using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

// Longer than the tree view's folding animation.
constexpr int kAnimationMs = 400;

class ParamTreeViewWindowTest : public RealWindows::Fixture<ParamTreeTest>
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        if (IsSkipped())
            return;
        // Rows activate on a double click or the edit key, not on a single click.
        ASSERT_TRUE(profiles.write(currentProductId(), "advanced=0\n"));
        hmi::gui::loadMenuDefinition(QStringLiteral(":/menudefinition.txt"));
        createPreferences(root(), QStringLiteral("prefs"));
        createFileList(root(), QStringLiteral("files"));
        ParamLocker locker;
        file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
    }

    void TearDown() override
    {
        if (RealWindows::available()) {
            view.reset();
            destroyFileList();
            destroyPreferences();
        }
        Fixture::TearDown();
    }

    QString fileId() const
    {
        ParamLocker locker;
        return file->objectName();
    }

    QStringList sectionRows(const QString &section, const QString &placeholder = QString(),
                            const QString &replacement = QString()) const
    {
        QString path;
        {
            ParamLocker locker;
            path = file->path();
        }
        const QStringList rows = hmi::gui::menuSectionParamPaths(section, path, placeholder, replacement);
        // The group entries, as the editors' row builders make them.
        const QString groupPrefix = path + QStringLiteral("/misc/");
        for (const QString &row : rows) {
            if (row.startsWith(groupPrefix)) {
                const QString name = row.mid(groupPrefix.size()).section(QLatin1Char('/'), 0, 0);
                hmi::gui::ensureParamListEntry(fileId(), name, name, true);
            }
        }
        return rows;
    }

    // A shown view of the section's rows, with the keyboard focus.
    void show(const QString &section = QStringLiteral("inspection"), const QString &placeholder = QString(),
              const QString &replacement = QString())
    {
        view.reset(new ParamTreeView(nullptr, QStringLiteral("parameters")));
        view->setFileId(fileId());
        view->setParamPaths(sectionRows(section, placeholder, replacement));
        view->expandAll();
        view->move(700, 100);
        view->resize(500, 900);
        view->show();
        view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    }

    TemporaryProfileFolder profiles;
    // The value cell of the row whose node's path ends with the text.
    QModelIndex valueCell(const QString &pathEnd) const
    {
        QAbstractItemModel *model = view->model();
        const QModelIndexList rows = model->match(model->index(0, 0), hmi::param::DesignationRole, pathEnd, -1,
                                                  Qt::MatchEndsWith | Qt::MatchRecursive);
        for (const QModelIndex &row : rows) {
            ParamLocker locker;
            Param *node = row.data(hmi::param::NodeRole).value<Param *>();
            if (node && node->path().endsWith(pathEnd))
                return row.siblingAtColumn(1);
        }
        ADD_FAILURE() << "no row shows " << qPrintable(pathEnd);
        return QModelIndex();
    }

    Leaf *leafOf(const QModelIndex &index) const
    {
        ParamLocker locker;
        return qobject_cast<Leaf *>(index.data(hmi::param::NodeRole).value<Param *>());
    }

    QVariant valueOf(const QModelIndex &index) const
    {
        ParamLocker locker;
        return leafOf(index)->variantValue();
    }

    QString configXml() const
    {
        ParamLocker locker;
        return hmi::param::XmlSnapshot(file->configRoot()).toString(-1);
    }

    void setFileState(bool lockSetup, bool dataFile, int mode) const
    {
        {
            ParamLocker locker;
            ConfigRoot *config = file->configRoot();
            config->inspection()->lockSetup()->setVariant(lockSetup);
            config->acquisitionDataFlag()->setVariant(dataFile);
            config->analysisState()->setValue(FourWayChoiceM(mode));
        }
        QCoreApplication::processEvents();
    }

    // Opens the editor of the cell with the edit key; null when none opens.
    QWidget *openEditor(const QModelIndex &cell) const
    {
        view->setCurrentIndex(cell);
        QTest::keyClick(view.get(), Qt::Key_F2);
        QCoreApplication::processEvents();
        return view->indexWidget(cell);
    }

    // Clicks the middle of the cell.
    void click(const QModelIndex &cell, bool twice = false) const
    {
        const QPoint centre = view->visualRect(cell).center();
        // As a person double-clicks: a click, then a press that is a double
        // click, then its release.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
        if (twice) {
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, centre);
        }
        QCoreApplication::processEvents();
    }

    QString shownText(const QModelIndex &cell) const
    {
        QStyleOptionViewItem option;
        option.initFrom(view.get());
        view->valueDelegate()->initStyleOption(&option, cell);
        return option.text;
    }

    FileNode *file = nullptr;
    std::unique_ptr<ParamTreeView> view;
};

TEST_F(ParamTreeViewWindowTest, numberBoxesTakeTheLeafsLimitsAndStoreWhatIsTyped)
{
    QString part;
    {
        ParamLocker locker;
        part = file->configRoot()->part()->path();
    }
    struct Case
    {
        const char *section;
        const char *path;
        const char *typed;
        double minimum, maximum, step;
        int decimals;
        const char *suffix;
        double stored;
        const char *shown;
    };
    // A typed number above the maximum stops at it, one below the minimum
    // at the minimum.
    const Case cases[] = {
        {"inspection", "inspection/voltagePA", "250", 0.0, 1.7976931348623157e308, 1.0, 0, " V", 250.0, "250 V"},
        {"inspection", "inspection/incrementType", "45", 0.0, 3.0, 1.0, 0, "", 3.0, "3"},
        {"part", "part/thickness", "0.1", 0.5, 1000.0, 1.0, 2, " mm", 0.5, "0.50 mm"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        const QString section = QString::fromLatin1(c.section);
        if (section == QLatin1String("part"))
            show(section, QStringLiteral("%PART%"), part);
        else
            show(section);
        const QModelIndex cell = valueCell(QString::fromLatin1(c.path));
        auto *spin = qobject_cast<QDoubleSpinBox *>(openEditor(cell));
        ASSERT_TRUE(spin);
        EXPECT_EQ(spin->objectName(), QStringLiteral("numberEditor"));
        EXPECT_EQ(spin->minimum(), c.minimum);
        EXPECT_EQ(spin->maximum(), c.maximum);
        EXPECT_EQ(spin->singleStep(), c.step);
        EXPECT_EQ(spin->decimals(), c.decimals);
        EXPECT_EQ(spin->suffix(), QString::fromUtf8(c.suffix));
        spin->selectAll();
        QTest::keyClicks(spin, QString::fromLatin1(c.typed));
        QTest::keyClick(spin, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_FALSE(view->indexWidget(cell));
        EXPECT_EQ(valueOf(cell).toDouble(), c.stored);
        EXPECT_EQ(shownText(cell), QString::fromUtf8(c.shown));
    }
    // The start index counts the running index only: the increment goes
    // back to it, so that the row is there.
    {
        ParamLocker locker;
        file->configRoot()->inspection()->incrementType()->setValue(RunningIndexIncrement);
    }
    show();
    // Typing on a row opens its editor with the typed key.
    const QModelIndex voltage = valueCell(QStringLiteral("inspection/startIndex"));
    view->setCurrentIndex(voltage);
    QTest::keyClicks(view.get(), QStringLiteral("7"));
    QCoreApplication::processEvents();
    auto *spin = qobject_cast<QDoubleSpinBox *>(view->indexWidget(voltage));
    ASSERT_TRUE(spin);
    QTest::keyClick(spin, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(valueOf(voltage).toDouble(), 7.0);
}

TEST_F(ParamTreeViewWindowTest, aNumberTypedPastALimitStoresThatLimitExactly)
{
    const QString incrementType =
        QStringLiteral("files/") + fileId() + QStringLiteral("/config/inspection/incrementType");
    const QString segments = QStringLiteral("prefs/pathSegmentCount");
    view.reset(new ParamTreeView(nullptr, QStringLiteral("parameters")));
    view->setFileId(fileId());
    view->setParamPaths({segments, incrementType});
    view->resize(500, 300);
    view->show();
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    struct Case
    {
        const QString &path;
        const char *typed;
        Qt::Key end;
        double stored;
    };
    // The segments take 1 to 100 and start at 30, the increment type 0 to 3.
    const Case cases[] = {
        {segments, "999", Qt::Key_Return, 100.0},   // past the maximum, its first digit below it
        {segments, "57", Qt::Key_Return, 57.0},     // within the limits
        {segments, "0", Qt::Key_Return, 1.0},       // below the minimum
        {segments, "250", Qt::Key_Escape, 1.0},     // cancelled
        {incrementType, "45", Qt::Key_Return, 3.0}, // its first digit past the maximum
        {incrementType, "2", Qt::Key_Return, 2.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + c.path.toStdString());
        const QModelIndex cell = valueCell(c.path.section(QLatin1Char('/'), -2));
        auto *spin = qobject_cast<QDoubleSpinBox *>(openEditor(cell));
        ASSERT_TRUE(spin);
        spin->selectAll();
        QTest::keyClicks(spin, QString::fromLatin1(c.typed));
        // The text stands as typed until the editing ends.
        EXPECT_EQ(spin->cleanText(), QString::fromLatin1(c.typed));
        QTest::keyClick(spin, c.end);
        QCoreApplication::processEvents();
        EXPECT_FALSE(view->indexWidget(cell));
        EXPECT_EQ(valueOf(cell).toDouble(), c.stored);
    }
}

TEST_F(ParamTreeViewWindowTest, choiceListsStoreTheChosenEntry)
{
    show();
    const QModelIndex cell = valueCell(QStringLiteral("prefs/reportType"));
    auto *combo = qobject_cast<QComboBox *>(openEditor(cell));
    ASSERT_TRUE(combo);
    {
        ParamLocker locker;
        const hmi::param::NamedValueList choices = leafOf(cell)->allowedValues(true);
        ASSERT_EQ(combo->count(), choices.size());
        EXPECT_TRUE(combo->lineEdit()->isReadOnly());
        EXPECT_EQ(combo->currentIndex(), hmi::param::indexOfValueIn(choices, leafOf(cell)->variantValue()));
    }
    // The list opens on its own; the keys pick the next entry.
    ASSERT_TRUE(waitUntil([&] { return combo->view()->isVisible(); }, 5000));
    const int picked = (combo->currentIndex() + 1) % combo->count();
    const QVariant expected = combo->itemData(picked);
    const QString pickedText = combo->itemText(picked);
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->indexWidget(cell));
    EXPECT_EQ(hmi::param::indexOfValueIn(hmi::param::NamedValueList::fromPair({QString(), expected}), valueOf(cell)),
              0);
    EXPECT_EQ(shownText(cell), pickedText);

    // A value that none of the choices has shows the placeholder, and the
    // list opens with the placeholder current.
    const QModelIndex source = valueCell(QStringLiteral("inspection/focalLawsSource"));
    {
        ParamLocker locker;
        ASSERT_TRUE(leafOf(source)->setVariant(7u));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(shownText(source), hmi::gui::ParamItemDelegate::unknownChoiceText());
    auto *unknown = qobject_cast<QComboBox *>(openEditor(source));
    ASSERT_TRUE(unknown);
    ASSERT_TRUE(waitUntil([&] { return unknown->view()->isVisible(); }, 5000));
    EXPECT_EQ(unknown->currentText(), hmi::gui::ParamItemDelegate::unknownChoiceText());
    EXPECT_EQ(unknown->view()->currentIndex().row(), unknown->currentIndex());
    EXPECT_EQ(unknown->view()->currentIndex().data().toString(), hmi::gui::ParamItemDelegate::unknownChoiceText());
    QTest::keyClick(unknown->view(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(valueOf(source).toUInt(), 7u);
}

TEST_F(ParamTreeViewWindowTest, aTextWithOfferedChoicesTakesALabelsValueOrAnyOtherText)
{
    QString part;
    {
        ParamLocker locker;
        part = file->configRoot()->part()->path();
    }
    show(QStringLiteral("part"), QStringLiteral("%PART%"), part);
    const QModelIndex cell = valueCell(QStringLiteral("part/surfaceCondition"));
    for (const QString &typed : {QStringLiteral("Ground"), QStringLiteral("Sandblasted")}) {
        SCOPED_TRACE(qPrintable(typed));
        auto *combo = qobject_cast<QComboBox *>(openEditor(cell));
        ASSERT_TRUE(combo);
        EXPECT_FALSE(combo->lineEdit()->isReadOnly());
        // The offered texts in the order of their labels.
        EXPECT_EQ(combo->itemText(0), QStringLiteral("As welded"));
        EXPECT_EQ(combo->itemText(2), QStringLiteral("Machined"));
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo, typed);
        QTest::keyClick(combo, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_FALSE(view->indexWidget(cell));
        EXPECT_EQ(valueOf(cell).toString(), typed);
        EXPECT_EQ(shownText(cell), typed);
    }
}

// The data file name offers its keywords; the file's own name is chosen by
// its label, and any other pattern is taken as typed.
TEST_F(ParamTreeViewWindowTest, theDataFileNameOffersItsKeywordsAndTakesAnyPattern)
{
    show();
    const QModelIndex cell = valueCell(QStringLiteral("inspection/dataFilename"));
    const struct
    {
        const char *typed;
        const char *stored;
        const char *shown;
    } cases[] = {{"File name", "FILE", "File name"}, {"job site", "job site", "job site"}, {"site", "site", "site"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        auto *combo = qobject_cast<QComboBox *>(openEditor(cell));
        ASSERT_TRUE(combo);
        EXPECT_FALSE(combo->lineEdit()->isReadOnly());
        EXPECT_EQ(combo->count(), 7);
        EXPECT_GE(combo->findText(QStringLiteral("File name")), 0);
        EXPECT_GE(combo->findText(QStringLiteral("location")), 0);
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo, QString::fromLatin1(c.typed));
        QTest::keyClick(combo, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_FALSE(view->indexWidget(cell));
        EXPECT_EQ(valueOf(cell).toString(), QString::fromLatin1(c.stored));
        EXPECT_EQ(shownText(cell), QString::fromLatin1(c.shown));
    }
}

TEST_F(ParamTreeViewWindowTest, checkBoxesToggleInPlaceOnlyWhereEditable)
{
    show();
    const QModelIndex cell = valueCell(QStringLiteral("inspection/shortMenu"));
    EXPECT_FALSE(valueOf(cell).toBool());
    click(cell);
    EXPECT_TRUE(valueOf(cell).toBool());
    EXPECT_FALSE(view->indexWidget(cell));
    click(cell);
    EXPECT_FALSE(valueOf(cell).toBool());
    // In a file with recorded data the row may not change.
    setFileState(false, true, 0);
    click(cell);
    EXPECT_FALSE(valueOf(cell).toBool());
}

TEST_F(ParamTreeViewWindowTest, lineEditsTakeTheTraitsMaximumLengthAndStoreTheText)
{
    show();
    const QModelIndex cell = valueCell(QStringLiteral("inspection/site"));
    auto *line = qobject_cast<QLineEdit *>(openEditor(cell));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->maxLength(), 9999);
    QTest::keyClicks(line, QStringLiteral("Weld bay 7"));
    QTest::keyClick(line, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(valueOf(cell).toString(), QStringLiteral("Weld bay 7"));
    EXPECT_EQ(shownText(cell), QStringLiteral("Weld bay 7"));
}

TEST_F(ParamTreeViewWindowTest, rowsTheFilesStateForbidsOpenNoEditorAndLeaveTheTreeAsItWas)
{
    struct Case
    {
        const char *name;
        const char *section;
        const char *path;
        bool lockSetup;
        bool dataFile;
        int mode;
    };
    // The voltage row is LOCKABLE, lacks the bit of data files, and may
    // change in mode 1 only; the remote access switch has none of the mode
    // bits, so mode 0 alone lets it change. No row of the catalogue carries
    // the bit that forbids mode 0.
    const Case cases[] = {
        {"locked set-up", "inspection", "inspection/voltagePA", true, false, 0},
        {"data file", "inspection", "inspection/voltagePA", false, true, 0},
        {"mode 2", "inspection", "inspection/voltagePA", false, false, 2},
        {"mode 3", "inspection", "inspection/voltagePA", false, false, 3},
        {"mode 1 without its bit", "preferences", "prefs/remoteAccessEnabled", false, false, 1},
    };
    const auto treeXml = [this]() -> QString {
        ParamLocker locker;
        return configXml() + hmi::param::XmlSnapshot(root()->child(QStringLiteral("prefs"))).toString(-1);
    };
    QString shownSection;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (shownSection != QLatin1String(c.section)) {
            shownSection = QLatin1String(c.section);
            show(shownSection);
        }
        const QModelIndex cell = valueCell(QLatin1String(c.path));
        Leaf *leaf = leafOf(cell);
        ASSERT_TRUE(leaf);
        setFileState(c.lockSetup, c.dataFile, c.mode);
        const QString before = treeXml();
        const QString shownBefore = shownText(cell);
        quint64 stamp = 0;
        {
            ParamLocker locker;
            stamp = leaf->modificationStamp();
        }
        QSignalSpy leafSignals(leaf, &Param::nodeChanged);
        QSignalSpy configSignals(file->configRoot(), &Param::affected);
        QSignalSpy modelSignals(view->model(), &QAbstractItemModel::dataChanged);
        QStyleOptionViewItem option;
        option.initFrom(view.get());
        view->valueDelegate()->initStyleOption(&option, cell);
        EXPECT_FALSE(option.state.testFlag(QStyle::State_Enabled));
        EXPECT_FALSE(openEditor(cell));
        QTest::keyClicks(view.get(), QStringLiteral("5"));
        QCoreApplication::processEvents();
        EXPECT_FALSE(view->indexWidget(cell));
        click(cell, true);
        EXPECT_FALSE(view->indexWidget(cell));
        QCoreApplication::processEvents();
        EXPECT_EQ(treeXml(), before);
        EXPECT_EQ(leafSignals.count(), 0) << "no observer of the leaf is told";
        EXPECT_EQ(configSignals.count(), 0);
        EXPECT_EQ(modelSignals.count(), 0);
        EXPECT_EQ(shownText(cell), shownBefore) << "the row shows the old text";
        ParamLocker locker;
        EXPECT_EQ(leaf->modificationStamp(), stamp);
    }
    // Each row changes in the state its bits allow.
    setFileState(false, false, 0);
    {
        const QModelIndex remote = valueCell(QStringLiteral("prefs/remoteAccessEnabled"));
        const bool before = valueOf(remote).toBool();
        click(remote);
        EXPECT_NE(valueOf(remote).toBool(), before);
    }
    show();
    setFileState(false, false, 1);
    EXPECT_TRUE(openEditor(valueCell(QStringLiteral("inspection/voltagePA"))));
}

TEST_F(ParamTreeViewWindowTest, anEditThatTheLeafOrTheValidationRefusesLeavesTheTreeAsItWas)
{
    QString probe;
    {
        ParamLocker locker;
        // The state of a file being analysed: its changes are validated.
        file->setSecondEditState(Param::InheritValidation);
        probe = file->configRoot()->probes()->childAt(0)->path();
    }
    struct Case
    {
        const char *name;
        const char *section;
        const char *path;
        const char *typed;
        // Whether another member of the configuration holds, in the edit's
        // transaction, a value that does not validate.
        bool refusedElsewhere;
    };
    // A phased-array probe takes no connector; a wall thicker than the
    // stored maximum makes the whole transaction fail.
    const Case cases[] = {
        {"the leaf refuses", "probe", "/connector", "2", false},
        {"the configuration refuses", "inspection", "inspection/site", "Weld bay 7", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString section = QString::fromLatin1(c.section);
        if (section == QLatin1String("probe"))
            show(section, QStringLiteral("%PROBE%"), probe);
        else
            show(section);
        const QModelIndex cell = valueCell(QString::fromLatin1(c.path));
        ConfigRoot *config = nullptr;
        Leaf *leaf = leafOf(cell);
        ASSERT_TRUE(leaf);
        const QString before = configXml();
        const QString shownBefore = shownText(cell);
        QVariant value;
        {
            ParamLocker locker;
            config = file->configRoot();
            value = leaf->variantValue();
        }
        QSignalSpy leafSignals(leaf, &Param::nodeChanged);
        QSignalSpy configSignals(config, &Param::affected);
        QSignalSpy modelSignals(view->model(), &QAbstractItemModel::dataChanged);
        QSignalSpy refusals(hmi::param::ParamSysNotifier::instance(), &hmi::param::ParamSysNotifier::validationFailed);
        {
            std::unique_ptr<ParamLocker> transaction;
            if (c.refusedElsewhere) {
                transaction.reset(new ParamLocker);
                ASSERT_TRUE(config->part()->thickness()->setValue(PartThicknessLeaf::storedMaximum * 2));
            }
            QWidget *editor = openEditor(cell);
            ASSERT_TRUE(editor);
            if (auto *spin = qobject_cast<QDoubleSpinBox *>(editor))
                spin->selectAll();
            QTest::keyClicks(editor, QString::fromLatin1(c.typed));
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();
            EXPECT_FALSE(view->indexWidget(cell));
        }
        QCoreApplication::processEvents();
        EXPECT_GE(refusals.count(), 1);
        EXPECT_EQ(configXml(), before);
        {
            // The restore takes a stamp of its own, as every rejected
            // transaction gives the leaves it restores.
            ParamLocker locker;
            EXPECT_EQ(leaf->variantValue(), value);
        }
        EXPECT_EQ(leafSignals.count(), 0);
        EXPECT_EQ(configSignals.count(), 0);
        EXPECT_EQ(modelSignals.count(), 0);
        EXPECT_EQ(shownText(cell), shownBefore);
    }
}

TEST_F(ParamTreeViewWindowTest, groupRowsFoldOnActivationAndKeepTheirStateForLaterViews)
{
    show();
    const QModelIndex group = valueCell(QStringLiteral("misc/inspection_menus")).siblingAtColumn(0);
    ASSERT_TRUE(view->isExpanded(group));
    view->setCurrentIndex(group);
    QTest::keyClick(view.get(), Qt::Key_Return);
    // Folding is animated; clicks wait for it to end.
    QTest::qWait(kAnimationMs);
    EXPECT_FALSE(view->isExpanded(group));
    EXPECT_FALSE(view->indexWidget(group.siblingAtColumn(1)));
    EXPECT_FALSE(valueOf(group).toBool());
    const QString key = hmi::gui::MenuGroupEntry::settingsKey(QStringLiteral("inspection_menus"));
    EXPECT_EQ(AppSettings::instance().value(key, true).toBool(), false);
    // A double click folds it open again, once.
    click(group, true);
    QTest::qWait(kAnimationMs);
    EXPECT_TRUE(view->isExpanded(group));
    EXPECT_TRUE(valueOf(group).toBool());
    click(group, true);
    QTest::qWait(kAnimationMs);
    EXPECT_FALSE(view->isExpanded(group));

    // A second file's view opens the group as it was left.
    FileNode *second = nullptr;
    {
        ParamLocker locker;
        second = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
    }
    FileNode *first = file;
    file = second;
    ParamTreeView other(nullptr, QStringLiteral("otherParameters"));
    other.setFileId(fileId());
    other.setParamPaths(sectionRows(QStringLiteral("inspection")));
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    const QModelIndexList rows = other.model()->match(other.model()->index(0, 0), hmi::param::DesignationRole,
                                                      QStringLiteral("misc/inspection_menus"), 1, Qt::MatchEndsWith);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_FALSE(other.isExpanded(rows.first()));
    const QModelIndexList digitizer =
        other.model()->match(other.model()->index(0, 0), hmi::param::DesignationRole,
                             QStringLiteral("misc/inspection_digitizer"), 1, Qt::MatchEndsWith);
    ASSERT_EQ(digitizer.size(), 1);
    EXPECT_TRUE(other.isExpanded(digitizer.first()));
    file = first;
}

TEST_F(ParamTreeViewWindowTest, viewFindsRowsByValueTextSplitsItsWidthAndNamesAnEmptyList)
{
    show();
    const QModelIndex first = view->model()->index(0, 0);
    EXPECT_EQ(view->currentIndex(), first);
    EXPECT_TRUE(view->selectByValueText(QStringLiteral("Inspection")));
    EXPECT_EQ(view->currentIndex(), valueCell(QStringLiteral("inspection/dataFilename")).siblingAtColumn(0));
    const QModelIndex found = view->currentIndex();
    EXPECT_FALSE(view->selectByValueText(QStringLiteral("no row shows this")));
    EXPECT_EQ(view->currentIndex(), found);

    // A pending text is selected when the view gets the focus.
    view->clearFocus();
    view->setPendingSelectionText(QStringLiteral("100 V"));
    view->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(view->currentIndex(), valueCell(QStringLiteral("inspection/voltagePA")).siblingAtColumn(0));

    const int width = view->width() - view->verticalScrollBar()->sizeHint().width();
    EXPECT_EQ(view->columnWidth(0), width / 2);
    EXPECT_EQ(view->columnWidth(1), width - width / 2);
    EXPECT_EQ(view->visualRect(first).height(), 28);
    // One column takes the whole width.
    view->parameterModel()->setColumns({new hmi::param::ParamTreeValueColumn});
    ASSERT_EQ(view->model()->columnCount(), 1);
    view->resize(view->width() + 40, view->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(view->columnWidth(0), view->viewport()->width());
    EXPECT_EQ(view->header()->length(), view->viewport()->width());

    ParamTreeView empty(nullptr, QStringLiteral("emptyParameters"));
    empty.setFileId(fileId());
    empty.setParamPaths({});
    empty.resize(300, 200);
    empty.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&empty));
    EXPECT_FALSE(empty.hasRows());
    const QImage picture = empty.viewport()->grab().toImage();
    const QColor background = picture.pixelColor(2, 2);
    const auto inked = [&](const QRect &area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (picture.pixelColor(x, y) != background)
                    return true;
        return false;
    };
    const QRect all = picture.rect();
    EXPECT_TRUE(inked(QRect(0, all.height() / 2 - 4, all.width(), 8)));
    EXPECT_FALSE(inked(QRect(0, 0, all.width(), all.height() / 4)));
}

TEST_F(ParamTreeViewWindowTest, anInvalidRowAndTheGroupOfItCarryTheWarningIcon)
{
    show();
    {
        // A file that does not validate keeps a value above the maximum.
        ParamLocker locker;
        ASSERT_TRUE(leafOf(valueCell(QStringLiteral("inspection/incrementType")))->setVariant(9u));
    }
    QCoreApplication::processEvents();
    struct Case
    {
        const char *path;
        bool warned;
    };
    const Case cases[] = {
        {"inspection/incrementType", true},
        {"misc/inspection_autofilenaming", true},
        {"inspection/startIndex", false},
        {"misc/inspection_reportinfo", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        QStyleOptionViewItem option;
        option.initFrom(view.get());
        view->valueDelegate()->initStyleOption(&option, valueCell(QString::fromLatin1(c.path)));
        EXPECT_EQ(option.features.testFlag(QStyleOptionViewItem::HasDecoration), c.warned);
        EXPECT_EQ(!option.icon.isNull(), c.warned);
    }
}

TEST_F(ParamTreeViewWindowTest, liveEditsApplyEachStepAndACancelWritesTheValueBeforeBack)
{
    // A leaf that asks to be applied while it is edited, in a subtree of
    // its own.
    Leaf *depth = nullptr;
    {
        ParamLocker locker;
        auto *box = new Param(root(), QStringLiteral("liveEdits"));
        depth = new Parameter::FmcFocusDepth(box, QStringLiteral("focusDepth"));
        depth->setVariant(10.0);
    }
    view.reset(new ParamTreeView(nullptr, QStringLiteral("liveParameters")));
    view->setRootNode(root()->findChild(QStringLiteral("liveEdits")), false);
    view->setParamPaths({QStringLiteral("focusDepth")});
    view->move(700, 100);
    view->resize(400, 200);
    view->show();
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    const QModelIndex cell = view->model()->index(0, 1);
    const auto value = [&] {
        ParamLocker locker;
        return depth->variantValue().toDouble();
    };

    struct Case
    {
        const char *name;
        Qt::Key closing;
        double kept;
    };
    const Case cases[] = {{"escape", Qt::Key_Escape, 10.0}, {"return", Qt::Key_Return, 13.0}};
    std::vector<int> closingAnnouncements;
    int writeAnnouncements = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        {
            ParamLocker locker;
            depth->setVariant(10.0);
        }
        auto *spin = qobject_cast<QDoubleSpinBox *>(openEditor(cell));
        ASSERT_TRUE(spin);
        // What one write of the leaf makes the model announce.
        int announcedByOneWrite = 0;
        for (int step = 1; step <= 3; ++step) {
            QSignalSpy announced(view->model(), &QAbstractItemModel::dataChanged);
            QTest::keyClick(spin, Qt::Key_Up);
            QCoreApplication::processEvents();
            EXPECT_EQ(value(), 10.0 + step * spin->singleStep());
            announcedByOneWrite = announced.count();
        }
        ASSERT_GT(announcedByOneWrite, 0);
        QSignalSpy announced(view->model(), &QAbstractItemModel::dataChanged);
        QTest::keyClick(spin, c.closing);
        QCoreApplication::processEvents();
        EXPECT_FALSE(view->indexWidget(cell));
        EXPECT_EQ(value(), c.kept);
        closingAnnouncements.push_back(announced.count());
        writeAnnouncements = announcedByOneWrite;
    }

    // Escape writes the value before back once more than Return writes.
    ASSERT_EQ(closingAnnouncements.size(), 2u);
    EXPECT_EQ(closingAnnouncements[0] - closingAnnouncements[1], writeAnnouncements);

    // Digits being typed are not applied until the number is complete.
    auto *spin = qobject_cast<QDoubleSpinBox *>(openEditor(cell));
    ASSERT_TRUE(spin);
    QTest::keyClicks(spin, QStringLiteral("42"));
    QCoreApplication::processEvents();
    EXPECT_EQ(value(), 13.0);
    QTest::keyClick(spin, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(value(), 42.0);
}

TEST_F(ParamTreeViewWindowTest, aSlowLiveWriteWaitsForAPauseInTheKeys)
{
    // Longer than a write may take before the writes are coalesced.
    constexpr int kWriteMs = 40;
    constexpr int kKeyMs = 10;
    constexpr int kKeys = 30;
    // The coalescing timer's quiet time, less the coarse timer's slack.
    constexpr qint64 kQuietMs = 95;
    Leaf *depth = nullptr;
    {
        ParamLocker locker;
        auto *box = new Param(root(), QStringLiteral("liveEdits"));
        depth = new Parameter::FmcFocusDepth(box, QStringLiteral("focusDepth"));
        depth->setVariant(10.0);
    }
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> writes;
    // An observer that makes every write of the leaf slow.
    QObject::connect(
        depth, &Param::nodeChanged, depth,
        [&] {
            writes.push_back(clock.elapsed());
            QThread::msleep(kWriteMs);
        },
        Qt::DirectConnection);
    view.reset(new ParamTreeView(nullptr, QStringLiteral("liveParameters")));
    view->setRootNode(root()->findChild(QStringLiteral("liveEdits")), false);
    view->setParamPaths({QStringLiteral("focusDepth")});
    view->move(700, 100);
    view->resize(400, 200);
    view->show();
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    const QModelIndex cell = view->model()->index(0, 1);
    auto *spin = qobject_cast<QDoubleSpinBox *>(openEditor(cell));
    ASSERT_TRUE(spin);
    const double step = spin->singleStep();
    std::vector<qint64> keys;
    for (int key = 0; key < kKeys; ++key) {
        keys.push_back(clock.elapsed());
        QTest::keyClick(spin, Qt::Key_Up);
        QTest::qWait(kKeyMs);
    }
    const qint64 lastKey = keys.back();
    QTest::qWait(4 * kQuietMs);
    const auto value = [&] {
        ParamLocker locker;
        return depth->variantValue().toDouble();
    };
    // The first step is written at once; the last once the keys pause.
    ASSERT_GE(writes.size(), 2u);
    EXPECT_LT(writes.front(), keys.at(1));
    EXPECT_GE(writes.back() - lastKey, kQuietMs);
    EXPECT_EQ(value(), 10.0 + kKeys * step);
    // Every write after the first follows 100 ms without a key.
    for (std::size_t w = 1; w < writes.size(); ++w) {
        SCOPED_TRACE(w);
        qint64 keyBefore = 0;
        for (qint64 key : keys) {
            if (key < writes[w])
                keyBefore = key;
        }
        EXPECT_GE(writes[w] - keyBefore, kQuietMs);
    }
    QTest::keyClick(spin, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(value(), 10.0 + kKeys * step);
}

TEST_F(ParamTreeViewWindowTest, theInspectionRowsAndAnEmptyViewLookAsTheirReferences)
{
    show();
    // A folded group, a greyed row of a locked set-up beside check boxes,
    // choices, numbers with units and texts, and an invalid row (an
    // increment above its maximum, which a file that does not validate
    // keeps) with its group.
    view->collapse(valueCell(QStringLiteral("misc/inspection_gpio")).siblingAtColumn(0));
    view->collapse(valueCell(QStringLiteral("misc/inspection_reportsettings")).siblingAtColumn(0));
    {
        ParamLocker locker;
        ASSERT_TRUE(leafOf(valueCell(QStringLiteral("inspection/incrementType")))->setVariant(9u));
    }
    setFileState(true, false, 0);
    view->setCurrentIndex(QModelIndex());
    view->resize(500, 700);
    QTest::qWait(kAnimationMs);
    const QImage rows = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Screenshots::keep(rows, Screenshots::currentTestName() + QStringLiteral("-inspection"));
    EXPECT_TRUE(Screenshots::matchesReference(rows, QStringLiteral(QUILLON_EDITOR_SCREENS_FOLDER "/inspection.png")));

    ParamTreeView empty(nullptr, QStringLiteral("emptyParameters"));
    empty.setFileId(fileId());
    empty.setParamPaths({});
    empty.resize(300, 120);
    empty.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&empty));
    const QImage nothing = empty.grab().toImage().convertToFormat(QImage::Format_RGB32);
    Screenshots::keep(nothing, Screenshots::currentTestName() + QStringLiteral("-empty"));
    EXPECT_TRUE(Screenshots::matchesReference(nothing, QStringLiteral(QUILLON_EDITOR_SCREENS_FOLDER "/empty.png")));
}

} // namespace
