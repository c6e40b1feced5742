// The command that opens the annotation column preferences: enabled
// without a file, it runs the dialog modally over the window under its
// fixed name and deletes it once closed.

#include "gui/annotations/annotationpreferencesdialog.h"
#include "gui/annotations/annotationpreferencesreaction.h"

#include "gui/actions/activeobjects.h"

#include "config/preferences.h"

#include "common/offscreenwarnings.h"
#include "common/paramtreefixture.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QTreeView>
#include <QWidget>

namespace {

class AnnotationPreferencesReactionTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        createPreferences(root(), QStringLiteral("prefs"));
    }
    void TearDown() override
    {
        destroyPreferences();
        ParamTreeTest::TearDown();
    }
};

TEST_F(AnnotationPreferencesReactionTest, aTriggerRunsTheNamedDialogModallyOverTheWindowAndDeletesIt)
{
    QWidget window;
    hmi::gui::ActiveObjects active;
    QAction action(QStringLiteral("Annotations Columns..."), &window);
    action.setEnabled(false);
    new AnnotationPreferencesReaction(&action, active, &window);
    EXPECT_TRUE(action.isEnabled()) << "the command needs no file";

    QString seenName;
    QWidget *seenParent = nullptr;
    bool modal = false;
    int rows = 0;
    // The command runs from the event loop: the dialog shows once the
    // trigger is delivered.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<AnnotationPreferencesDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        seenName = dialog->objectName();
        seenParent = dialog->parentWidget();
        modal = dialog->isModal();
        rows = dialog->tree()->model()->rowCount();
        dialog->close();
    });
    poll.start();
    action.trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(poll.isActive()) << "the dialog was shown";
    EXPECT_EQ(seenName, QLatin1String(AnnotationPreferencesReaction::dialogName));
    EXPECT_EQ(seenParent, &window);
    EXPECT_TRUE(modal);
    EXPECT_EQ(rows, 4) << "the four sets of switches";
    EXPECT_TRUE(window.findChildren<AnnotationPreferencesDialog *>().isEmpty());
    EXPECT_EQ(takeUnexpectedQtWarnings(), QStringList());
}

} // namespace
