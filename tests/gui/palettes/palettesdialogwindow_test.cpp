// The palettes dialog in a real window, showing a palette of three colours:
// the list names it, the bar paints its colours where its stops put them,
// and the picture is kept for a person to look at.
#include "palettesdialogfixture.h"

#include "common/realwindows.h"
#include "common/screenshots.h"

#include <QTest>

#include <cstdlib>

namespace {

class PalettesDialogWindowTest : public RealWindows::Fixture<PalettesDialogFixture>
{
};

TEST_F(PalettesDialogWindowTest, aShownPalettePaintsItsColoursOnTheBar)
{
    // Blue, green and red at the start, centre and end: between them the
    // bar mixes the two neighbours half and half.
    addPalette(QStringLiteral("Weld inspection"),
               {{0.0, QColor(0, 0, 255)}, {0.5, QColor(0, 255, 0)}, {1.0, QColor(255, 0, 0)}},
               QStringLiteral("weld.xml"));
    openDialog();
    dialog->resize(900, 300);
    dialog->selectPalette(QStringLiteral("Weld inspection"));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QTest::qWait(100);
    EXPECT_EQ(list()->currentText(), QStringLiteral("Weld inspection"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Palettes"));
    Screenshots::keep(dialog->grab().toImage(), Screenshots::currentTestName());

    const QImage bar = scale()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The gradient runs from column 0 to the width less 10; the bar's band
    // lies between 35 pixels from the top and 35 from the bottom.
    const int span = bar.width() - 10;
    const int row = bar.height() / 2;
    const struct
    {
        double position;
        QColor expected;
    } samples[] = {
        {0.25, QColor(0, 128, 128)},
        {0.75, QColor(128, 128, 0)},
    };
    for (const auto &sample : samples) {
        const QColor seen = bar.pixelColor(int(sample.position * span), row);
        EXPECT_LE(std::abs(seen.red() - sample.expected.red()), 6) << sample.position;
        EXPECT_LE(std::abs(seen.green() - sample.expected.green()), 6) << sample.position;
        EXPECT_LE(std::abs(seen.blue() - sample.expected.blue()), 6) << sample.position;
    }
    // An edit marks the title until the palette is saved.
    editShownPalette();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Palettes *"));
    dialog->savePalette();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Palettes"));
}

} // namespace
