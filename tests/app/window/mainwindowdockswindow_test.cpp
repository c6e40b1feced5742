// The window's docks and dialogs on the X server: F4 shows and hides the
// properties dock, the properties commands bring their tab to the front
// with the keyboard focus, and the About dialog shows the program's name,
// version and picture.
#include "windowfixture.h"

#include "app/panels/propertiesdock.h"
#include "app/window/preferencecommandreaction.h"

#include "gui/dialogs/aboutdialog.h"
#include "gui/editors/paramtreeview.h"

#include "common/realwindows.h"
#include "common/screenshots.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

// These tests need a window that is really shown and active, since key presses, focus and
// visibility depend on it.
class MainWindowDocksWindowTest : public RealWindows::Fixture<FileWindowFixture>
{
protected:
    void SetUp() override
    {
        RealWindows::Fixture<FileWindowFixture>::SetUp();
        // A skip in the base class leaves only the base's SetUp, so this one has to return by
        // itself.
        if (IsSkipped())
            return;
        window->resize(1200, 800);
        window->show();
        window->activateWindow();
        // A failed assertion in SetUp keeps the test body from running, so no test sends keys to
        // an inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // GoogleTest calls this after a skipped or failed SetUp too, so nothing here may rely on the
    // window having been shown.
    void TearDown() override
    {
        takeUnexpectedQtWarnings();
        RealWindows::Fixture<FileWindowFixture>::TearDown();
    }
};

TEST_F(MainWindowDocksWindowTest, f4ShowsAndHidesThePropertiesDock)
{
    PropertiesDock *dock = window->propertiesDock();
    ASSERT_FALSE(dock->isVisible());
    // The third round proves that a dock hidden by the key can be opened by it again.
    for (bool shown : {true, false, true}) {
        QTest::keyClick(window.get(), Qt::Key_F4);
        QApplication::processEvents();
        EXPECT_EQ(dock->isVisible(), shown);
    }
}

TEST_F(MainWindowDocksWindowTest, eachPropertiesPageComesToTheFrontWithTheFocus)
{
    PropertiesDock *dock = window->propertiesDock();
    // The cursor tree comes twice: the last round returns to it while the dock is already open
    // with another tab in front.
    QWidget *pages[] = {dock->cursorTree(), dock->viewTree(), dock->cursorTree()};
    for (QWidget *page : pages) {
        SCOPED_TRACE(qPrintable(page->objectName()));
        dock->showPage(page);
        // Focus may arrive only with later events, so it is polled for up to two seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return page->hasFocus(); }, 2000));
        EXPECT_TRUE(dock->isVisible());
        EXPECT_EQ(dock->tabs()->currentWidget(), page);
    }
}

TEST_F(MainWindowDocksWindowTest, theAboutDialogShowsTheNameTheVersionAndThePicture)
{
    QImage picture;
    QString name;
    QString version;
    QRect pictureRect;
    // The timer is set before the dialog opens, because the call below returns only once the
    // dialog has closed. The lambda runs inside the dialog's own event loop, copies out what the
    // test needs and then closes it.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<AboutDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        QTest::qWait(200);
        picture = dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
        name = dialog->form().nameLabel->text();
        version = dialog->form().versionLabel->text();
        const QLabel *label = dialog->form().pictureLabel;
        // The label's place is taken relative to the dialog, as the grabbed image starts at the
        // dialog's corner.
        pictureRect = QRect(label->mapTo(dialog, QPoint(0, 0)), label->size());
        dialog->close();
    });
    window->actions()
        .action(QStringLiteral("help_about"))
        ->findChild<PreferenceCommandReaction *>()
        ->slotShowAboutDialog();
    // A failed assertion in the lambda leaves only the lambda. The picture is then still null, and
    // the test stops here before it reads a pixel.
    ASSERT_FALSE(picture.isNull());
    Screenshots::keep(picture, Screenshots::currentTestName());
    EXPECT_EQ(name, QStringLiteral("Quillon+"));
    EXPECT_EQ(version, QStringLiteral("Version 4.5.7"));
    // The picture's rounded square is blue above its letter, whatever the
    // style draws around it.
    const QColor middle =
        picture.pixelColor(pictureRect.left() + pictureRect.width() / 2, pictureRect.top() + pictureRect.height() / 10);
    // The point lies halfway across the label and a tenth of the way down, at (50, 10) in a label
    // of 100 by 100. A grey pixel, with red equal to blue, fails; blue 200 passes with red up to
    // 159.
    EXPECT_GT(middle.blue(), middle.red() + 40) << qPrintable(middle.name());
}

} // namespace
