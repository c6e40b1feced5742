// The defect-zone dialog of a data file in a real window: both group boxes
// and the rows of the amplitude and thickness views are drawn. The picture
// is kept as test output.

#include "app/panels/annotationpropertydialog.h"

#include "gui/editors/paramtreeview.h"

#include "common/realwindows.h"
#include "common/screenshots.h"

#include "../window/windowfixture.h"

#include <QTest>

#include <cstdlib>

namespace {

class AnnotationPropertyDialogWindowTest : public RealWindows::Fixture<FileWindowFixture>
{
};

// Whether the rectangle holds a pixel far from its first one's grey: text,
// dark on a plain row or light on the selected one.
bool holdsInk(const QImage &image, const QRect &rect)
{
    const int background = qGray(image.pixel(rect.topLeft()));
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (std::abs(qGray(image.pixel(x, y)) - background) > 80)
                return true;
    return false;
}

TEST_F(AnnotationPropertyDialogWindowTest, theDialogDrawsItsModeAndTheRowsOfBothRanges)
{
    writeValidFile(QStringLiteral("scan.utdata"));
    ASSERT_TRUE(window->loadFile(pathOf(QStringLiteral("scan.utdata"))));
    AnnotationPropertyDialog dialog(nullptr, window->currentFileId());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(200);
    const QImage picture = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
    Screenshots::keep(picture, Screenshots::currentTestName());
    for (hmi::gui::ParamTreeView *view : {dialog.amplitudeView(), dialog.thicknessView()}) {
        SCOPED_TRACE(qPrintable(view->objectName()));
        ASSERT_TRUE(view->hasRows());
        const QRect firstRow = view->visualRect(view->model()->index(0, 0));
        const QRect inDialog(view->viewport()->mapTo(&dialog, firstRow.topLeft()), firstRow.size());
        EXPECT_TRUE(holdsInk(picture, inDialog)) << "the first row's label is drawn";
    }
}

} // namespace
