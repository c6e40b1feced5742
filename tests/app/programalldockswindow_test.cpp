// The real program's window over a recorded data file with every dock open:
// the file's tool box at the left, the properties (F4) and help (F1) docks
// at the right and the annotations dock (F5) under the sheets. The screen
// is kept as test output and compared with the stored reference.
#include "recordeddatafile.h"

#include "param/enums/viewtype.h"

#include "common/programfilefixture.h"
#include "common/programprocess.h"
#include "common/programwindows.h"
#include "common/screenshots.h"
#include "common/xtoplevels.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace recordeddatafile;

class ProgramAllDocksWindowTest : public ProgramFileFixture
{
protected:
    const QString fileName = QStringLiteral("recorded.utdata");
    // The id of the A-scan's gate cursor, from which the C-scan is extracted.
    static constexpr int gateId = 700;
};

TEST_F(ProgramAllDocksWindowTest, aDataFileWithEveryDockOpenShowsTheReferenceWindow)
{
    write(pathOf(fileName),
          sheetOf(QStringLiteral("Views"), {{AScanViewType, gateId, -1}, {CScanViewType, -1, gateId}}));
    ProgramProcess program(user, QStringLiteral("xcb"));
    program.start({QStringLiteral("-geometry"), QStringLiteral("1400x900+0+0"), pathOf(fileName)});
    ASSERT_TRUE(ProgramWindows::waitForTitles(program, {ProgramWindows::title(fileName)}));
    const QList<XTopLevels::TopLevel> windows = XTopLevels::mappedWindowsOf(program.pid());
    ASSERT_EQ(windows.size(), 1);
    const unsigned long window = windows.first().id;
    for (int key : {4, 5, 1}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(XTopLevels::pressFunctionKey(window, key));
        QTest::qWait(600);
    }
    // The views render on threads of their own after the docks take their
    // room.
    QTest::qWait(3000);
    // The main window alone: no dialog of the docks stands beside it.
    EXPECT_EQ(ProgramWindows::titles(XTopLevels::mappedWindowsOf(program.pid())),
              QStringList{ProgramWindows::title(fileName)});
    const QImage image = Screenshots::grabAt(window, QPoint(0, 0));
    Screenshots::keep(image, Screenshots::currentTestName());
    EXPECT_TRUE(Screenshots::matchesReference(image, QStringLiteral(QUILLON_SCREENS_FOLDER "/allDocksOpen.png")));
    EXPECT_TRUE(ProgramWindows::closeAllAndWait(program));
}

} // namespace
