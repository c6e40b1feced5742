// The top view of a computed sector scan, made in a real window from a pane
// record without a source cursor, over a data file that the program's own
// start-up opened: each marked beam's peak is drawn in the colour of its level
// at the row of the x that the computed beam gives it, in each frame's column.
#include "../sectorpeakplaces.h"
#include "../sectorscandatafile.h"
#include "startedservicesfixture.h"

#include "layout/viewframe/analysedframewindow.h"

#include "views/framework/colourindex.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/linebuffer.h"
#include "views/types/hviewgolf.h"

#include "common/realwindows.h"
#include "common/screenshots.h"
#include "common/waituntil.h"

#include <QImage>
#include <QSet>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using namespace sectorscandatafile;

using SectorTopViewWindowTest = RealWindows::Fixture<StartedServicesFixture>;

TEST_F(SectorTopViewWindowTest, eachMarkedBeamsPeakIsDrawnInItsLevelsColourAtTheRowOfItsComputedX)
{
    const QString name = QStringLiteral("marked.utdata");
    write(pathOf(name), QByteArray(), kFirstActive, kActiveElements, Peaks::markedBeams);
    FileNode *file = openFile(name);
    ASSERT_NE(file, nullptr);
    PeakPlaces places;
    QString fileKey;
    {
        hmi::param::ParamLocker locker;
        places = peakPlacesOf(*static_cast<KindTaggedNode *>(file->configRoot()->scans()->childAt(0)));
        fileKey = file->objectName();
        // Not null, so that a refusal is told in words.
        QString refusal(QLatin1String(""));
        ASSERT_TRUE(file->configRoot()->isValid(&refusal)) << "the file can be analysed: " << refusal.toStdString();
    }
    if (HasFatalFailure())
        return;
    AnalysedFrameWindow pane(fileKey, HViewGolf::typeId);
    auto *top = dynamic_cast<HViewGolf *>(pane.frame->view());
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(pane.show(*file->configRoot(), QSize(640, 520)));
    QVector<QRgb> colours;
    {
        HViewLock lock(top);
        for (const qint16 level : kMarkedLevels)
            colours.append(tableColour(top->geometry().palette, levelIndex(level)));
        colours.append(tableColour(top->geometry().palette, levelIndex(kLowLevel)));
    }
    ASSERT_EQ(QSet<QRgb>(colours.cbegin(), colours.cend()).size(), kMarked + 1)
        << "the palette gives each level written its own colour";
    colours.removeLast();
    // Drawn once every marked level's colour shows.
    QImage image;
    waitUntil([&] {
        image = pane.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (const QRgb colour : colours) {
            bool shown = false;
            for (int y = 0; y < image.height() && !shown; ++y) {
                const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
                shown = std::find(line, line + image.width(), colour) != line + image.width();
            }
            if (!shown)
                return false;
        }
        return true;
    });
    Screenshots::keep(image, Screenshots::currentTestName());
    expectMarkedPeaks(image, image.rect(), places, colours);
}

} // namespace
