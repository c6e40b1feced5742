// The buttons under the Probe, Wedge and Scan pages: which are shown and
// enabled for a configuration, at the product's limit, with one element and
// with recorded data; Add through the real choice dialog makes the new
// element current; Delete asks and removes; a probe saved to a file and
// loaded back is the same, through the real file dialogs; an ESBT law file
// chosen in its dialog lands in the current scan.
#include "app/panels/probeparamlistview.h"
#include "app/panels/scanparamlistview.h"
#include "app/panels/wedgeparamlistview.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/inspection/focallawsourceparam.h"
#include "config/inspection/inspectionconfig.h"
#include "config/probe/probelist.h"
#include "config/productidleaf.h"
#include "config/scan/scanlist.h"
#include "document/filenode.h"
#include "gui/settings/appsettings.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "support/productprofile.h"
#include "support/usermessagepresenter.h"
#include "support/widgets/widgetmessagepresenter.h"

#include "../../gui/editors/choicedialoganswer.h"
#include "common/boxdriver.h"
#include "common/filedialoganswer.h"
#include "common/temporaryprofilefolder.h"
#include "common/waituntil.h"
#include "config/scan/esbtthreelaws.h"
#include "paramlistviewfixture.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

using hmi::param::ParamLocker;

class ParamListButtonsTest : public ParamListViewTest
{
protected:
    void SetUp() override
    {
        ParamListViewTest::SetUp();
        ASSERT_TRUE(profiles.write(currentProductId()));
        ASSERT_TRUE(installWidgetMessagePresenter());
        useProfile(QByteArray());
    }

    void TearDown() override
    {
        driver.reset();
        setUserMessagePresenter(nullptr);
        takeUnexpectedQtWarnings();
        ParamListViewTest::TearDown();
    }

    // The file's product gets a profile of its own with these properties.
    void useProfile(const QByteArray &properties)
    {
        const QString product = QStringLiteral("B%1").arg(++m_products);
        ASSERT_TRUE(profiles.write(product, properties));
        ParamLocker locker;
        file->configRoot()->productId()->setValue(product);
        ASSERT_TRUE(hmi::param::ParamSys::commitOrRejectPending());
    }

    void setRecorded(bool recorded)
    {
        ParamLocker locker;
        file->configRoot()->acquisitionDataFlag()->setValue(recorded);
        hmi::param::ParamSys::commitOrRejectPending();
    }

    QString serialOf(int index) const
    {
        ParamLocker locker;
        return static_cast<hmi::param::Leaf *>(probe(index)->child(QStringLiteral("serial")))->valueText();
    }

    void setSerial(int index, const QString &serial)
    {
        ParamLocker locker;
        ASSERT_TRUE(static_cast<hmi::param::Leaf *>(probe(index)->child(QStringLiteral("serial")))
                        ->setValueFromVariant(serial));
        ASSERT_TRUE(hmi::param::ParamSys::commitOrRejectPending());
    }

    TemporaryProfileFolder profiles;
    std::unique_ptr<BoxDriver> driver{new BoxDriver};

private:
    int m_products = 0;
};

TEST_F(ParamListButtonsTest, theButtonsFollowTheLimitsAndTheRecordedData)
{
    struct Shown
    {
        bool loadSave;
        bool load;
        bool addDelete;
        bool add;
        bool del;
    };
    const struct
    {
        const char *what;
        const char *profile;
        int probes;
        bool recorded;
        Shown probe;
        Shown wedge;
        Shown scan;
    } cases[] = {
        {"a configuration below the limits",
         "",
         2,
         false,
         {true, true, true, true, true},
         {true, true, false, true, false},
         {false, true, true, true, false}},
        {"the probe limit reached",
         "maxProbes=2\n",
         2,
         false,
         {true, true, true, false, true},
         {true, true, false, true, false},
         {false, true, true, true, false}},
        {"a single probe, a single scan",
         "maxScanCount=2\n",
         1,
         false,
         {true, true, true, true, false},
         {true, true, false, true, false},
         {false, true, true, true, false}},
        {"a product of one scan",
         "maxScanCount=1\n",
         1,
         false,
         {true, true, true, true, false},
         {true, true, false, true, false},
         {false, true, false, false, false}},
        {"recorded data",
         "",
         2,
         true,
         {true, false, false, false, true},
         {true, false, false, true, false},
         {false, true, false, false, false}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        useProfile(c.profile);
        setProbeCount(c.probes);
        setRecorded(c.recorded);
        ProbeParamListView probes(file->objectName(), nullptr, QStringLiteral("probes"));
        WedgeParamListView wedges(file->objectName(), nullptr, QStringLiteral("wedges"));
        ScanParamListView scans(file->objectName(), nullptr, QStringLiteral("scans"));
        const std::pair<ParamListView *, Shown> pages[] = {{&probes, c.probe}, {&wedges, c.wedge}, {&scans, c.scan}};
        for (const auto &page : pages) {
            SCOPED_TRACE(qPrintable(page.first->objectName()));
            const Shown &s = page.second;
            EXPECT_EQ(!page.first->loadButton()->isHidden(), s.loadSave);
            EXPECT_EQ(!page.first->saveButton()->isHidden(), s.loadSave);
            EXPECT_EQ(!page.first->addButton()->isHidden(), s.addDelete);
            EXPECT_EQ(!page.first->deleteButton()->isHidden(), s.addDelete);
            if (s.loadSave) {
                EXPECT_EQ(page.first->loadButton()->isEnabled(), s.load);
            }
            if (s.addDelete) {
                EXPECT_EQ(page.first->addButton()->isEnabled(), s.add);
                EXPECT_EQ(page.first->deleteButton()->isEnabled(), s.del);
            }
        }
        setRecorded(false);
    }
}

TEST_F(ParamListButtonsTest, aRecordingThatStartsHidesAddAndDelete)
{
    setProbeCount(2);
    ProbeParamListView probes(file->objectName(), nullptr, QStringLiteral("probes"));
    ScanParamListView scans(file->objectName(), nullptr, QStringLiteral("scans"));
    ASSERT_FALSE(probes.addButton()->isHidden());
    ASSERT_FALSE(scans.addButton()->isHidden());
    setRecorded(true);
    EXPECT_TRUE(waitUntil([&] { return probes.addButton()->isHidden() && scans.addButton()->isHidden(); }));
    EXPECT_TRUE(probes.deleteButton()->isHidden());
    EXPECT_TRUE(scans.deleteButton()->isHidden());
}

TEST_F(ParamListButtonsTest, addMakesTheNewElementCurrentAndEnablesDelete)
{
    setProbeCount(1);
    ProbeParamListView probes(file->objectName(), nullptr, QStringLiteral("probes"));
    ScanParamListView scans(file->objectName(), nullptr, QStringLiteral("scans"));
    for (ParamListView *page : {static_cast<ParamListView *>(&probes), static_cast<ParamListView *>(&scans)}) {
        SCOPED_TRACE(qPrintable(page->objectName()));
        ASSERT_EQ(page->elementNames().size(), 1);
        EXPECT_FALSE(page->deleteButton()->isEnabled());
        const QString before = page->labelText();
        {
            // The first entry: a new element of the first type.
            ChoiceDialogAnswer answer([](hmi::gui::ProductSelectorWidget *dialog) {
                QTest::keyClick(dialog->findChild<QListView *>(), Qt::Key_Return);
            });
            page->addButton()->click();
            EXPECT_EQ(answer.shown(), 1);
        }
        ASSERT_EQ(page->elementNames().size(), 2);
        EXPECT_EQ(page->currentIndex().value(), 1);
        EXPECT_NE(page->labelText(), before);
        EXPECT_TRUE(page->deleteButton()->isEnabled());
    }
    ParamLocker locker;
    EXPECT_EQ(probes.labelText(), ProbeParamListView::probeLabel(probe(1)));
    EXPECT_TRUE(driver->seen().isEmpty());
}

TEST_F(ParamListButtonsTest, aCancelledAddChangesNothing)
{
    setProbeCount(2);
    ProbeParamListView probes(file->objectName(), nullptr, QStringLiteral("probes"));
    {
        ChoiceDialogAnswer answer(ChoiceDialogAnswer::cancelling());
        probes.addButton()->click();
        EXPECT_EQ(answer.shown(), 1);
    }
    EXPECT_EQ(probes.elementNames().size(), 2);
    EXPECT_EQ(probes.currentIndex().value(), 0);
}

TEST_F(ParamListButtonsTest, deleteRemovesTheCurrentElementAfterYes)
{
    const struct
    {
        const char *what;
        int answer;
        int current;
        int count;
        int index;
    } cases[] = {
        {"No keeps the probe", QMessageBox::No, 1, 3, 1},
        {"Yes in the middle: the next one is current", QMessageBox::Yes, 1, 2, 1},
        {"Yes at the last: back to the first", QMessageBox::Yes, 2, 2, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        setProbeCount(3);
        ProbeParamListView probes(file->objectName(), nullptr, QStringLiteral("probes"));
        const QString name = probes.elementNames().at(c.current);
        probes.selectElement(name);
        driver->setHandler(BoxDriver::clicking(c.answer));
        const int boxes = driver->seen().size();
        probes.deleteButton()->click();
        ASSERT_EQ(driver->seen().size(), boxes + 1);
        EXPECT_EQ(driver->seen().last().defaultButton, int(QMessageBox::No));
        EXPECT_EQ(probes.elementNames().size(), c.count);
        EXPECT_EQ(probes.elementNames().contains(name), c.answer == QMessageBox::No);
        EXPECT_EQ(probes.currentIndex().value(), c.index);
    }
}

TEST_F(ParamListButtonsTest, aProbeSavedAndLoadedBackIsTheSame)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    setProbeCount(2);
    setSerial(0, QStringLiteral("SN-A"));
    setSerial(1, QStringLiteral("SN-B"));
    ProbeParamListView probes(file->objectName(), nullptr, QStringLiteral("probes"));
    const struct
    {
        const char *typed;
        const char *saved;
    } names[] = {{"first", "first.utprobe"}, {"second.UTPROBE", "second.UTPROBE"}};
    SeenFileDialog seen;
    for (const auto &n : names) {
        SCOPED_TRACE(n.typed);
        answerNextFileDialog(folder.filePath(QLatin1String(n.typed)), &seen);
        probes.saveButton()->click();
        EXPECT_EQ(seen.caption, QStringLiteral("Save file"));
        EXPECT_TRUE(QFile::exists(folder.filePath(QLatin1String(n.saved))));
    }
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("second.UTPROBE.utprobe"))));
    // The second probe takes the first one's file.
    probes.slotRightButtonClicked();
    answerNextFileDialog(folder.filePath(QStringLiteral("first.utprobe")), &seen);
    probes.loadButton()->click();
    EXPECT_EQ(seen.caption, QStringLiteral("Load file"));
    EXPECT_EQ(serialOf(1), QStringLiteral("SN-A"));
    EXPECT_EQ(serialOf(0), QStringLiteral("SN-A"));
    EXPECT_TRUE(driver->seen().isEmpty());
}

TEST_F(ParamListButtonsTest, theEsbtButtonLoadsTheChosenLawFileIntoTheCurrentScan)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto writeLaws = [&folder](const char *name) {
        QFile out(folder.filePath(QLatin1String(name)));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(esbtThreeLaws());
        return out.fileName();
    };
    const auto lawFileName = [this] {
        ParamLocker locker;
        return static_cast<hmi::param::Leaf *>(
                   file->configRoot()->scans()->childAt(0)->child(QStringLiteral("esbtFilename")))
            ->valueText();
    };
    ScanParamListView scans(file->objectName(), nullptr, QStringLiteral("scans"));
    QPushButton *load = scans.loadEsbtButton();
    EXPECT_TRUE(load->isHidden());
    {
        ParamLocker locker;
        file->configRoot()->inspection()->focalLawsSource()->setValueFromVariant(2);
        ASSERT_TRUE(hmi::param::ParamSys::commitOrRejectPending());
    }
    ASSERT_TRUE(waitUntil([load] { return !load->isHidden(); }));
    EXPECT_TRUE(load->isEnabled());
    EXPECT_TRUE(scans.importSequenceButton()->isHidden());

    SeenFileDialog seen;
    answerNextFileDialog(writeLaws("weld.law"), &seen);
    load->click();
    EXPECT_EQ(seen.caption, QStringLiteral("Import custom focal law file."));
    EXPECT_EQ(seen.filters, QStringList{QStringLiteral("law files (*.law)")});
    EXPECT_EQ(lawFileName(), QStringLiteral("weld.law"));
    EXPECT_EQ(AppSettings::instance().value(QStringLiteral("lastdirectorylawfiles")).toString(),
              QFileInfo(folder.path()).absoluteFilePath());
    // The scan's own laws can now be taken as its sequence.
    EXPECT_FALSE(scans.importSequenceButton()->isHidden());
    EXPECT_TRUE(scans.importSequenceButton()->isEnabled());
    EXPECT_TRUE(driver->seen().isEmpty());

    // A file gone between the choice and the import changes nothing.
    const QString gone = writeLaws("gone.law");
    answerNextFileDialog(gone, &seen, [gone] { QFile::remove(gone); });
    load->click();
    EXPECT_EQ(seen.directory, QFileInfo(folder.path()).absoluteFilePath()) << "the folder of the last law file";
    ASSERT_TRUE(processEventsUntil([this] { return !driver->seen().isEmpty(); }));
    EXPECT_EQ(driver->seen().first().text, QStringLiteral("The selected file no longer exists."));
    EXPECT_EQ(driver->seen().first().icon, int(QMessageBox::Critical));
    EXPECT_TRUE(driver->seen().first().details.endsWith(QStringLiteral("gone.law")));
    EXPECT_EQ(lawFileName(), QStringLiteral("weld.law"));

    // Laws loaded into recorded data would not describe it.
    setRecorded(true);
    scans.slotSequenceButtonsActivation();
    EXPECT_FALSE(load->isHidden());
    EXPECT_FALSE(load->isEnabled());
    AppSettings::instance().remove(QStringLiteral("lastdirectorylawfiles"));
}

} // namespace
