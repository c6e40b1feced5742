// The rows of the menu definition that name a file's actions show them for
// an open file: the action the program receives is shown under its label,
// enabled, and a click on its value cell runs it; the others are left out.
#include "gui/editors/fileactionreceivers.h"
#include "gui/editors/paramtreeview.h"
#include "gui/menudefinition/applicationmenudefinition.h"
#include "gui/rowlists/editorrowlists.h"

#include "document/fileaction.h"
#include "document/filenodeactionlist.h"

#include "config/configflags.h"
#include "config/inspection/inspectionconfig.h"
#include "param/core/leaf.h"
#include "param/model/paramtreerole.h"

#include "choicedialoganswer.h"
#include "probewedgefilesfixture.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QTest>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

class FileActionRowsTest : public TwoOpenFilesTest
{
protected:
    void SetUp() override
    {
        // The base goes first, as it provides the two open files. The menu definition and the
        // receivers must both be in place before a test asks for rows.
        TwoOpenFilesTest::SetUp();
        hmi::gui::loadMenuDefinition(QStringLiteral(":/menudefinition.txt"));
        hmi::gui::installFileActionReceivers();
    }

    // Looks through the top-level rows only and compares node pointers, not labels. Without a
    // match the index is invalid, which the tests read as "not shown". The node must not be null,
    // as null would match a row that carries no node.
    static QModelIndex rowOf(QAbstractItemModel *model, Param *node)
    {
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (index.data(hmi::param::NodeRole).value<Param *>() == node)
                return index;
        }
        return QModelIndex();
    }

    // The lock covers the lookup only; the returned pointer is used after it is released.
    static Param *actionOf(FileNode *file, const char *key)
    {
        ParamLocker locker;
        return file->actions()->findChild(QLatin1String(key));
    }

    // Takes the lock itself, so tests call it from outside their own locked blocks.
    static int probeCount(FileNode *file)
    {
        ParamLocker locker;
        return file->configRoot()->probes()->count();
    }
};

TEST_F(FileActionRowsTest, theProbeRowsShowOnlyTheActionTheProgramReceives)
{
    // Filled in a block of its own, so the lock is released before the view is built from the
    // list.
    QStringList rows;
    {
        ParamLocker locker;
        rows = hmi::gui::probeParamList(probeOf(first, 0));
    }
    const QString actions = QStringLiteral("files/") + idOf(first) + QStringLiteral("/action/");
    // The row list names all three actions, including the two that get no row. Leaving those out
    // is thus the work of the view, not of the list.
    for (const char *key : {"addprobe", "deleteprobe", "loadprobe"})
        EXPECT_TRUE(rows.contains(actions + QLatin1String(key) + QStringLiteral("/@"))) << key;

    hmi::gui::ParamTreeView view(nullptr, QStringLiteral("probeRows"));
    view.setFileId(idOf(first));
    view.setParamPaths(rows);
    const struct
    {
        const char *key;
        bool shown;
    } cases[] = {{"addprobe", true}, {"deleteprobe", false}, {"loadprobe", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        Param *action = actionOf(first, c.key);
        // Shows that the action exists in the file even when no row is expected, so a missing row
        // cannot come from a missing action.
        ASSERT_NE(dynamic_cast<FileAction *>(action), nullptr);
        const QModelIndex row = rowOf(view.model(), action);
        ASSERT_EQ(row.isValid(), c.shown);
        if (c.shown) {
            EXPECT_EQ(row.data(Qt::DisplayRole).toString(), QStringLiteral("Add probe"));
            // Column 1 is the value cell; being editable is how it shows that the action can be
            // run.
            EXPECT_TRUE(row.siblingAtColumn(1).flags().testFlag(Qt::ItemIsEditable));
        }
    }
    {
        ParamLocker locker;
        EXPECT_EQ(second->actions()->count(), 0) << "only the file of the rows";
    }
    // A locked set-up, and a file with recorded data, take no probe.
    const QModelIndex addProbe = rowOf(view.model(), actionOf(first, "addprobe")).siblingAtColumn(1);
    for (const bool dataFile : {false, true}) {
        SCOPED_TRACE(dataFile ? "data file" : "locked set-up");
        {
            ParamLocker locker;
            // One condition at a time: the first round locks the set-up with the data flag off,
            // the second unlocks it and turns the flag on. Each must disable the cell by itself.
            first->configRoot()->inspection()->lockSetup()->setVariant(!dataFile);
            first->configRoot()->acquisitionDataFlag()->setVariant(dataFile);
        }
        // Gives queued updates a turn before the flags are read.
        QCoreApplication::processEvents();
        EXPECT_FALSE(addProbe.flags().testFlag(Qt::ItemIsEditable));
    }
}

TEST_F(FileActionRowsTest, aClickOnTheAddProbeRowAddsTheChosenProbe)
{
    QStringList rows;
    {
        ParamLocker locker;
        rows = hmi::gui::probeParamList(probeOf(first, 0));
    }
    Param *addProbe = actionOf(first, "addprobe");
    hmi::gui::ParamTreeView view(nullptr, QStringLiteral("probeRows"));
    view.setFileId(idOf(first));
    view.setParamPaths(rows);
    view.resize(600, 800);
    view.show();
    // The click below needs a laid-out cell, so the view is given a size and shown first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QModelIndex cell = rowOf(view.model(), addProbe).siblingAtColumn(1);
    ASSERT_TRUE(cell.isValid());
    const int before = probeCount(first);
    QString label;
    {
        ParamLocker locker;
        // Has to match the dialog's entry exactly. The picker looks the label up in the list, and
        // on a miss it records a failure and presses Escape.
        label = QStringLiteral("Copy of ") + probeOf(first, 1)->computedLabel();
    }
    // Must exist before the click: the click does not return while the modal dialog is open, so
    // the answer has to come from this object's timer.
    ChoiceDialogAnswer answer(ChoiceDialogAnswer::picking(label));
    // Sent to the viewport because visualRect gives viewport coordinates.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.visualRect(cell).center());
    EXPECT_EQ(answer.shown(), 1);
    EXPECT_EQ(probeCount(first), before + 1);
    // The other file still has its single probe, so the action worked on the file of the row.
    EXPECT_EQ(probeCount(second), 1);
    // No message box may appear along the way; the choice dialog is counted separately by the
    // answer object.
    EXPECT_TRUE(driver->seen().isEmpty());
}

} // namespace
