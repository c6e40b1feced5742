// The defect zone of a file: the amplitude rows of the detection mode, the
// mode stored as the combo box changes unless another transaction holds
// it, the thickness rows, and the window's "Defect zone" dock that its
// command shows for the window's file.

#include "app/panels/annotationpropertydialog.h"

#include "gui/editors/parampathselection.h"
#include "gui/editors/paramtreeview.h"

#include "config/configroot.h"
#include "config/inspection/inspectionconfig.h"
#include "document/filenode.h"
#include "document/filenodelookup.h"
#include "param/model/paramtreerole.h"

#include "../window/windowfixture.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>

namespace {

using hmi::param::ParamLocker;

class AnnotationPropertyDialogTest : public FileWindowFixture
{
protected:
    void SetUp() override
    {
        FileWindowFixture::SetUp();
        writeValidFile(QStringLiteral("scan.utdata"));
        ASSERT_TRUE(window->loadFile(pathOf(QStringLiteral("scan.utdata"))));
        fileId = window->currentFileId();
    }

    hmi::param::Leaf *mode() const
    {
        ParamLocker locker;
        return openFileNodeOf(fileId)->configRoot()->inspection()->annotationAmplDetectionMode();
    }
    int modeValue() const
    {
        ParamLocker locker;
        return mode()->integerValue();
    }
    // The keys of the rows that the view shows, in order.
    static QStringList rowKeys(hmi::gui::ParamTreeView *view)
    {
        QStringList keys;
        const QAbstractItemModel *rows = view->pathModel();
        for (int row = 0; row < rows->rowCount(); ++row) {
            auto *node = rows->index(row, 0).data(hmi::param::NodeRole).value<hmi::param::Param *>();
            keys << (node ? node->objectName() : QStringLiteral("(none)"));
        }
        return keys;
    }

    QString fileId;
};

const QStringList kFullScreenRows{QStringLiteral("annotationAmplAbsolute"), QStringLiteral("annotationMinAmpl"),
                                  QStringLiteral("annotationMaxAmpl")};
const QStringList kDecibelRows{QStringLiteral("annotationDbInverted"), QStringLiteral("annotationdbAtt")};
const QStringList kThicknessRows{QStringLiteral("annotationMinDepth"), QStringLiteral("annotationMaxDepth")};

TEST_F(AnnotationPropertyDialogTest, theModeChoosesTheAmplitudeRowsAndIsStoredAtEachChange)
{
    {
        ParamLocker locker;
        mode()->setVariant(QVariant(1u));
    }
    AnnotationPropertyDialog dialog(nullptr, fileId);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("AnnotationPropertyDialog"));
    EXPECT_EQ(dialog.modeBox()->currentIndex(), int(AnnotationPropertyDialog::FullScreenHeightMode));
    EXPECT_EQ(dialog.modeBox()->currentText(), QStringLiteral("%FSH"));
    EXPECT_EQ(rowKeys(dialog.amplitudeView()), kFullScreenRows);
    EXPECT_EQ(rowKeys(dialog.thicknessView()), kThicknessRows);

    const struct
    {
        int index;
        int stored;
        QStringList rows;
    } steps[] = {{0, 0, kDecibelRows}, {1, 1, kFullScreenRows}, {0, 0, kDecibelRows}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.index);
        dialog.modeBox()->setCurrentIndex(step.index);
        EXPECT_EQ(modeValue(), step.stored);
        EXPECT_EQ(rowKeys(dialog.amplitudeView()), step.rows);
        EXPECT_EQ(rowKeys(dialog.thicknessView()), kThicknessRows);
    }
}

TEST_F(AnnotationPropertyDialogTest, aModeHeldByAnotherTransactionStaysButTheRowsSwitch)
{
    AnnotationPropertyDialog dialog(nullptr, fileId);
    const int before = modeValue();
    {
        ParamLocker locker;
        mode()->setEditState(hmi::param::Param::LockedEdit);
        mode()->claimForCurrentTransaction();
    }
    const int other = before == 0 ? 1 : 0;
    dialog.modeBox()->setCurrentIndex(other);
    EXPECT_EQ(modeValue(), before);
    EXPECT_EQ(rowKeys(dialog.amplitudeView()), other == 1 ? kFullScreenRows : kDecibelRows);
}

TEST_F(AnnotationPropertyDialogTest, theWindowsDefectZoneCommandShowsTheDockOfItsFileUntilTheFileCloses)
{
    QCoreApplication::processEvents();
    auto *dock = window->findChild<QDockWidget *>(QStringLiteral("DefectZoneDock"));
    ASSERT_NE(dock, nullptr) << "the window of a file has its dock";
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Defect zone"));
    EXPECT_NE(qobject_cast<AnnotationPropertyDialog *>(dock->widget()), nullptr);
    EXPECT_FALSE(dock->widget()->isWindow()) << "the dialog shows inside the dock, not beside the window";
    EXPECT_TRUE(dock->isHidden());

    QAction *command = window->actions().action(QStringLiteral("edit_annotproperties"));
    window->updateActionsAfterOpen();
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(dock->isHidden());

    window->closeFileAndSheets();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->findChild<QDockWidget *>(QStringLiteral("DefectZoneDock")), nullptr);
    EXPECT_FALSE(command->isEnabled());
}

} // namespace
