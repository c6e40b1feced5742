// The three save dialogs as an X server shows them, in the Fusion style
// with the DejaVu Sans font: each is screenshotted into the build folder's
// "test-screenshots" and its drawn pixels are checked (text where the texts
// stand, the default button drawn apart from the background).
#include "app/dialogs/savefilesdialog.h"
#include "app/dialogs/savelayoutdialog.h"
#include "app/dialogs/savesessiondialog.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/paramsysinit.h"

#include "param/core/paramlocker.h"

#include "support/productprofile.h"

#include "common/realwindows.h"
#include "common/temporaryprofilefolder.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The font is looked for at this fixed path. SetUp fails a test when the file is absent, while a
// missing display only skips it, because every picture depends on this font being the one drawn.
const char kFontFile[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class SaveDialogsWindowTest : public testing::Test
{
protected:
    // Runs once before the suite's first test, also when SetUp will later skip the tests for want
    // of a display. The application font is copied before the style or font is touched, so
    // TearDownTestSuite can put back what was there.
    static void SetUpTestSuite()
    {
        s_savedFont = new QFont(QApplication::font());
        RealWindows::FusionStyle::apply();
        // addApplicationFont gives -1 for a file it cannot load. The application font then stays
        // as it was, and the family check in SetUp reports it for each test.
        const int font = QFontDatabase::addApplicationFont(QLatin1String(kFontFile));
        if (font >= 0)
            QApplication::setFont(QFont(QFontDatabase::applicationFontFamilies(font).value(0), 9));
    }

    static void TearDownTestSuite()
    {
        QApplication::setFont(*s_savedFont);
        RealWindows::FusionStyle::restore();
        delete s_savedFont;
    }

    // A skip or a failed assertion in SetUp keeps the test body from running, so no dialog is
    // built without a real window to draw in.
    void SetUp() override
    {
        if (!RealWindows::available())
            GTEST_SKIP() << RealWindows::kSkipReason;
        ASSERT_TRUE(QFile::exists(QLatin1String(kFontFile)));
        ASSERT_EQ(QApplication::font().family(), QStringLiteral("DejaVu Sans"));
    }

    // Shows the dialog, grabs it from the screen and keeps the picture as
    // "<build>/test-screenshots/<test name>.png".
    static QImage screenshot(QDialog &dialog)
    {
        dialog.show();
        // EXPECT is used because the ASSERT macros return without a value, which a function that
        // returns an image cannot do. A window that is never exposed therefore fails the test but
        // still gives a picture.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // An exposed window need not have finished drawing. The wait keeps the event loop running
        // for 100 ms so that pending paint events are handled before the grab.
        QTest::qWait(100);
        // RGB32 pixels are opaque, so a pixel read back can equal the palette's opaque background
        // colour exactly; QColor's comparison includes alpha.
        const QImage image =
            dialog.screen()->grabWindow(dialog.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QString folder =
            QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../../test-screenshots"));
        QDir().mkpath(folder);
        const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
        const QString name =
            QString::fromLatin1(test->test_suite_name()) + QLatin1Char('.') + QLatin1String(test->name());
        EXPECT_TRUE(image.save(QDir(folder).filePath(name + QStringLiteral(".png")))) << qPrintable(folder);
        return image;
    }

    // The pixels of the widget's area in the dialog's picture that differ
    // from the colour by more than a little.
    static int pixelsApartFrom(const QImage &image, const QWidget *widget, const QDialog &dialog, QColor colour)
    {
        // The widget's corner is mapped to the dialog, whose top left is the picture's pixel (0,
        // 0). Cutting the area to the picture keeps pixelColor within its range, and an empty area
        // gives 0 because the loops do not run.
        const QRect area = QRect(widget->mapTo(&dialog, QPoint(0, 0)), widget->size()).intersected(image.rect());
        int apart = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // The three channel differences are added. Against a grey of 239, a grey of 223
                // differs by 3 x 16 = 48 and is not counted, while 222 gives 51 and is.
                if (qAbs(pixel.red() - colour.red()) + qAbs(pixel.green() - colour.green())
                        + qAbs(pixel.blue() - colour.blue())
                    > 48)
                    ++apart;
            }
        }
        return apart;
    }

    // The ASSERT on a null picture leaves only this helper, not the calling test. Both the picture
    // and the dialog must be in the same state as when the grab was made, since widget positions
    // are read from the dialog now.
    static void expectDrawn(const QImage &image, const QDialog &dialog, const QList<const QWidget *> &texts,
                            const QPushButton *defaultButton)
    {
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), dialog.size());
        QSet<QRgb> colours;
        // Every second pixel of every second row is sampled, a quarter of the picture, which is
        // enough to tell a drawn dialog from one of a few flat colours.
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2)
                colours.insert(image.pixel(x, y));
        }
        EXPECT_GT(colours.size(), 16) << "not a blank picture";
        const QColor background = dialog.palette().color(QPalette::Window);
        // The point lies two pixels in from the left edge at half height, inside the layout's
        // margin where no child widget covers the dialog. The colour must match exactly here,
        // without the tolerance of pixelsApartFrom.
        EXPECT_EQ(image.pixelColor(2, image.height() / 2), background) << "the dialog's own background at its edge";
        for (const QWidget *text : texts)
            EXPECT_GT(pixelsApartFrom(image, text, dialog, background), 20) << qPrintable(text->objectName());
        // A tenth of the button's area must differ: a button of 80 x 24 has 1920 pixels, so more
        // than 192 are needed, which a few stray pixels would not reach.
        const int buttonPixels = defaultButton->width() * defaultButton->height();
        EXPECT_GT(pixelsApartFrom(image, defaultButton, dialog, background), buttonPixels / 10)
            << "the default button stands out from the background";
    }

    static QFont *s_savedFont;
};

QFont *SaveDialogsWindowTest::s_savedFont = nullptr;

TEST_F(SaveDialogsWindowTest, saveLayoutDialogShowsItsFormAndOk)
{
    SaveLayoutDialog dialog(nullptr, QStringLiteral("Save Layout"), QStringLiteral("Weld inspection"),
                            QStringLiteral("B-scan beside the C-scan"));
    const QImage image = screenshot(dialog);
    const auto *ok = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
    expectDrawn(image, dialog,
                {dialog.findChild<QLabel *>(QStringLiteral("nameLabel")),
                 dialog.findChild<QLabel *>(QStringLiteral("descriptionLabel"))},
                ok);
}

TEST_F(SaveDialogsWindowTest, saveFilesDialogShowsTheModifiedFilesAndSaveAll)
{
    TemporaryProfileFolder profiles;
    ASSERT_TRUE(profiles.write(currentProductId()));
    QTemporaryDir folder;
    paramSysInit();
    QStringList ids;
    {
        hmi::param::ParamLocker locker;
        // The empty name leaves a node without a path, a new file. The other two paths lie in a
        // fresh folder where nothing was written, so all three nodes count as modified and get a
        // row.
        for (const char *name : {"weld.utdata", "", "plate.utcfg"}) {
            auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
            if (*name)
                file->setFilePath(folder.filePath(QLatin1String(name)));
            ids << file->objectName();
        }
    }
    {
        // The inner scope destroys the dialog before paramSysDeInit takes down the tree whose
        // files it lists.
        SaveFilesDialog dialog(nullptr, ids);
        const QImage image = screenshot(dialog);
        const auto *save =
            dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Save);
        EXPECT_EQ(save->text(), QStringLiteral("Save All"));
        auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
        EXPECT_EQ(list->topLevelItemCount(), 3);
        expectDrawn(image, dialog, {dialog.findChild<QLabel *>(QStringLiteral("msgLabel")), list->viewport()}, save);
    }
    paramSysDeInit();
}

TEST_F(SaveDialogsWindowTest, saveSessionDialogShowsTheMessageAndSave)
{
    SaveSessionDialog dialog(nullptr);
    dialog.setMessage(QStringLiteral("File \"<New Session>\" has unsaved changes."));
    // The message is set after construction, so the dialog is fitted to the longer text before it
    // is shown and grabbed.
    dialog.adjustSize();
    const QImage image = screenshot(dialog);
    const auto *save = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save);
    expectDrawn(image, dialog, {dialog.findChild<QLabel *>()}, save);
}

} // namespace
