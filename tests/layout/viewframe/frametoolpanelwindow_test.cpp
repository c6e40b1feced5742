// A scene frame in a real top-level window with its tool panel shown: the
// picture shows the panel as a banner above the rulers and the view, with
// the labels of the view's gain and of its cursor drawn inside it; turning
// the view's tag off takes the banner away and gives its room to the view.
#include "viewframefixture.h"

#include "views/toolpanel/paramvaluelabel.h"
#include "views/toolpanel/viewtoolpanel.h"

#include "views/rulers/ruler.h"

#include "config/configflags.h"
#include "config/scantypes/scantypes.h"

#include "common/realwindows.h"
#include "common/screenshots.h"

#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using hmi::param::ParamLocker;
namespace keys = dataviewoptionkeys;

namespace {

class FrameToolPanelWindowTest : public RealWindows::Fixture<ViewFrameTest>
{
protected:
    void SetUp() override
    {
        RealWindows::Fixture<ViewFrameTest>::SetUp();
        if (IsSkipped())
            return;
        ViewTypeRegistry::registerCreator(0, &makeRecordingView);
        registerCursorKind(1, true, false);
        int plain = -1;
        {
            ParamLocker locker;
            ScanList *scans = file->configRoot()->scans();
            ASSERT_NE(scans->append(SettingsGroupBeta::typeName()), nullptr);
            plain = scans->childCount() - 1;
        }
        LayoutDocItem item = record(0);
        item.scanId = plain;
        auto *layout = new QVBoxLayout(&m_window);
        layout->setContentsMargins(0, 0, 0, 0);
        m_frame = loadedFrame(item).release();
        layout->addWidget(m_frame);
        m_frame->setDisplayOptions(0xF);
        ASSERT_FALSE(m_frame->view()->cursorManager().addCursor(1, -1).isEmpty());
        m_window.resize(640, 480);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        QCoreApplication::processEvents();
        QTest::qWait(100);
    }
    void TearDown() override
    {
        if (!IsSkipped())
            delete m_frame;
        RealWindows::Fixture<ViewFrameTest>::TearDown();
    }

    QRect placeOf(QWidget *widget) const { return QRect(widget->mapTo(&m_window, QPoint(0, 0)), widget->size()); }
    QImage picture() { return m_window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QList<ParamValueLabel *> shownLabels() const
    {
        QList<ParamValueLabel *> labels;
        for (ParamValueLabel *label : m_frame->toolPanel()->findChildren<ParamValueLabel *>()) {
            if (label->isVisible())
                labels.append(label);
        }
        return labels;
    }

    QWidget m_window;
    HViewFrame *m_frame = nullptr;
};

TEST_F(FrameToolPanelWindowTest, theBannerStandsAboveTheRulersWithItsLabelsDrawnAndTheTagTakesItAway)
{
    ViewToolPanel &panel = *m_frame->toolPanel();
    ASSERT_TRUE(panel.isVisible());
    ASSERT_EQ(panel.presentationMode(), int(ViewToolPanel::bannerStrip));
    const QImage shown = picture();
    Screenshots::keep(shown, Screenshots::currentTestName());
    const QRect banner = placeOf(&panel);
    const QRect top = placeOf(m_frame->topRuler());
    const QRect view = placeOf(m_frame->viewWidget());
    EXPECT_LE(banner.bottom(), top.top()) << "the banner stands above the top ruler";
    EXPECT_GT(banner.height(), 0);

    // The gain of the scene, the velocity of its scan, and the cursor's two
    // coordinates, each inside the banner and drawn: its text is darker
    // than the frame's background.
    const QList<ParamValueLabel *> labels = shownLabels();
    EXPECT_GE(labels.size(), 4);
    const QRgb background = m_frame->palette().color(QPalette::Window).rgb();
    for (ParamValueLabel *label : labels) {
        SCOPED_TRACE(label->caption().toStdString());
        const QRect place = placeOf(label);
        EXPECT_TRUE(banner.contains(place)) << "inside the banner";
        int inked = 0;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x) {
                if (std::abs(qGray(shown.pixel(x, y)) - qGray(background)) > 60)
                    ++inked;
            }
        }
        EXPECT_GT(inked, 10) << "its text is drawn";
    }

    {
        ParamLocker locker;
        ASSERT_TRUE(option(*m_frame, keys::viewTag)->setValueFromVariant(false));
    }
    QCoreApplication::processEvents();
    QTest::qWait(100);
    EXPECT_FALSE(panel.isVisible());
    Screenshots::keep(picture(), Screenshots::currentTestName() + QStringLiteral("-untagged"));
    EXPECT_GT(placeOf(m_frame->viewWidget()).height(), view.height()) << "the view takes the banner's room";
}

} // namespace
