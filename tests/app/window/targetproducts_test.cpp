// Target products and new files: the products a new file may target, the
// dialog's preselection and answer, a new file in this window or in a new
// one, saved and opened again, and the product of a data file, which only
// informs.
#include "windowfixture.h"

#include "shownfiledock.h"

#include "app/window/quillonmainwindowcontainer.h"
#include "app/window/targetproductreaction.h"
#include "app/window/targetproducts.h"

#include "gui/settings/appsettings.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/productidleaf.h"

#include "support/usermessagepresenter.h"
#include "support/widgets/widgetmessagepresenter.h"

#include "common/boxdriver.h"
#include "common/filedialoganswer.h"
#include "gui/editors/choicedialoganswer.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>

namespace {

using hmi::gui::ProductSelectorWidget;

const char kLastProductKey[] = "lastproductid";

class TargetProductsTest : public FileWindowFixture
{
protected:
    void SetUp() override
    {
        FileWindowFixture::SetUp();
        AppSettings::instance().remove(QLatin1String(kLastProductKey));
    }

    void TearDown() override
    {
        QuillonMainWindowContainer &container = mainWindowContainer();
        for (QuillonMainWindow *shown : container.mainWindows())
            container.closeMainWindow(shown, true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppSettings::instance().remove(QLatin1String(kLastProductKey));
        FileWindowFixture::TearDown();
    }

    // Only the profiles of the rows are offered from now on.
    struct Profile
    {
        const char *id;
        const char *lines;
    };
    void useProfiles(std::initializer_list<Profile> profiles)
    {
        // The folder before goes back first.
        folder.reset();
        folder.reset(new TemporaryProfileFolder);
        // The configurations of new files read the current product's.
        ASSERT_TRUE(folder->write(currentProductId()));
        for (const Profile &profile : profiles)
            ASSERT_TRUE(folder->write(QLatin1String(profile.id), profile.lines));
    }

    static QStringList labelsOf(const hmi::param::NamedValueList &list)
    {
        QStringList labels;
        for (const auto &entry : list)
            labels << entry.first + QLatin1Char('=') + entry.second.toString();
        return labels;
    }

    TargetProductReaction *reaction(const char *action) const
    {
        return window->actions().action(QLatin1String(action))->findChild<TargetProductReaction *>();
    }

    static QString lastProduct() { return AppSettings::instance().value(QLatin1String(kLastProductKey)).toString(); }

    int openFileCount() const
    {
        hmi::param::ParamLocker locker;
        return fileList()->childCount();
    }

    QString productOf(const QString &fileId) const
    {
        hmi::param::ParamLocker locker;
        return fileList()->typedChild(fileId)->configRoot()->productId()->value();
    }

    std::unique_ptr<TemporaryProfileFolder> folder;
};

const char kOffered[] = "vendorName=Halvorne\nuiName=Tellio\n";

TEST_F(TargetProductsTest, theListHoldsTheMakersProductsThatAllowNewFilesFirstInTheirOrderAndArko3Last)
{
    const struct
    {
        const char *what;
        std::initializer_list<Profile> profiles;
        QStringList entries;
    } cases[] = {
        {"no profile passes",
         {{"other", "vendorName=Someone\nuiName=Other\n"},
          {"closed", "vendorName=Halvorne\nuiName=Closed\n[limits]\ndisableNewFileInQuillon=true\n"},
          {"family", "vendorName=Halvorne\nuiName=Family\nhwprofiles=arkoplus\n"}},
         {"Arko+/Arko3=arko3"}},
        {"the two first products are moved to the front",
         {{"tellio", kOffered},
          {"arkoplus", "vendorName=Halvorne\nuiName=Arko+\n"},
          {"open", "vendorName=Halvorne\nuiName=Open\n[limits]\ndisableNewFileInQuillon=false\n"}},
         {"Arko+=arkoplus", "Tellio=tellio", "Open=open", "Arko+/Arko3=arko3"}},
        {"a profile without a label", {{"nameless", "vendorName=Halvorne\n"}}, {"=nameless", "Arko+/Arko3=arko3"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        useProfiles(c.profiles);
        EXPECT_EQ(labelsOf(targetProductList()), c.entries);
    }
}

TEST_F(TargetProductsTest, theDialogPreselectsTheProductAndAnswersTheFirstIdOfTheChosenLabel)
{
    useProfiles({{"alpha", "vendorName=Halvorne\nuiName=Twin\n"},
                 {"beta", "vendorName=Halvorne\nuiName=Twin\n"},
                 {"gamma", "vendorName=Halvorne\nuiName=Gamma\n"}});
    const struct
    {
        const char *what;
        const char *last;
        const char *given;
        const char *preselected; // "" for none
        const char *pick;        // null to cancel
        const char *answer;      // null for the first twin
    } cases[] = {
        {"the given product", "gamma", "beta", "Twin", "Gamma", "gamma"},
        {"the last product for none given", "gamma", "", "Gamma", "Twin", nullptr},
        {"a last product no longer offered", "retired", "", "", "Twin", nullptr},
        {"cancelled", "gamma", "", "Gamma", nullptr, ""},
    };
    // The products keep the order of the folder listing: the first twin is
    // either.
    QString firstTwin;
    for (const auto &entry : targetProductList()) {
        if (entry.first == QLatin1String("Twin") && firstTwin.isEmpty())
            firstTwin = entry.second.toString();
    }
    ASSERT_FALSE(firstTwin.isEmpty());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        AppSettings::instance().setValue(QLatin1String(kLastProductKey), QLatin1String(c.last));
        QString preselected;
        int currentIndex = 0;
        const ChoiceDialogAnswer answer([&](ProductSelectorWidget *dialog) {
            auto *box = dialog->findChild<QComboBox *>();
            currentIndex = box->currentIndex();
            preselected = box->currentText();
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Select target product:"));
            EXPECT_EQ(dialog->labelText(), QStringLiteral("Select target product"));
            if (!c.pick) {
                dialog->reject();
                return;
            }
            box->setCurrentIndex(box->findText(QLatin1String(c.pick)));
            dialog->accept();
        });
        const QString expected = c.answer ? QLatin1String(c.answer) : firstTwin;
        EXPECT_EQ(askTargetProduct(window.get(), QLatin1String(c.given)), expected);
        EXPECT_EQ(answer.shown(), 1);
        EXPECT_EQ(answer.entries().size(), 4);
        EXPECT_EQ(answer.entries().count(QStringLiteral("Twin")), 2);
        EXPECT_EQ(answer.entries().last(), QStringLiteral("Arko+/Arko3"));
        EXPECT_GE(answer.width(), 600);
        EXPECT_EQ(preselected, QLatin1String(c.preselected));
        if (!*c.preselected) {
            EXPECT_EQ(currentIndex, -1);
        }
        EXPECT_EQ(lastProduct(), c.pick ? expected : QLatin1String(c.last));
    }
}

TEST_F(TargetProductsTest, aNoneSelectedAnswerIsNoProduct)
{
    useProfiles({{"tellio", kOffered}});
    AppSettings::instance().setValue(QLatin1String(kLastProductKey), QStringLiteral("retired"));
    const ChoiceDialogAnswer answer([](ProductSelectorWidget *dialog) { dialog->accept(); });
    EXPECT_EQ(askTargetProduct(window.get(), QString()), QString());
    EXPECT_EQ(lastProduct(), QStringLiteral("retired"));
}

TEST_F(TargetProductsTest, aNewFileIsMadeWithoutADialogForTheOnlyProductAndInANewWindowBesideAShownFile)
{
    useProfiles({});
    const ChoiceDialogAnswer answer(ChoiceDialogAnswer::cancelling());
    EXPECT_TRUE(window->actions().action(QStringLiteral("file_newFile"))->isEnabled());
    reaction("file_newFile")->slotNewFile();
    EXPECT_EQ(answer.shown(), 0);
    const QString first = window->currentFileId();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_TRUE(first.startsWith(QStringLiteral("config_File"))) << qPrintable(first);
    EXPECT_EQ(productOf(first), QStringLiteral("arko3"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("New File[*] - Quillon+ 4.5.7"));
    EXPECT_NE(shownFileDock(*window), nullptr);

    reaction("file_newFile")->slotNewFile();
    EXPECT_EQ(window->currentFileId(), first) << "the first window keeps its file";
    ASSERT_EQ(mainWindowContainer().mainWindows().size(), 1);
    QuillonMainWindow *second = mainWindowContainer().mainWindows().first();
    EXPECT_NE(second->currentFileId(), first);
    EXPECT_FALSE(second->currentFileId().isEmpty());
    EXPECT_EQ(second->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(openFileCount(), 2);
}

TEST_F(TargetProductsTest, aCancelledProductChoiceMakesNoFile)
{
    useProfiles({{"tellio", kOffered}});
    const ChoiceDialogAnswer answer(ChoiceDialogAnswer::cancelling());
    reaction("file_newFile")->slotNewFile();
    EXPECT_EQ(answer.shown(), 1);
    EXPECT_EQ(openFileCount(), 0);
    EXPECT_TRUE(window->currentFileId().isEmpty());
    EXPECT_EQ(lastProduct(), QString());
}

TEST_F(TargetProductsTest, aNewFileSavedAsAConfigurationOpensAgain)
{
    useProfiles({{"tellio", kOffered}});
    TargetProductReaction::createNewFile(*window, QStringLiteral("tellio"));
    const QString path = pathOf(QStringLiteral("made"));
    answerNextFileDialog(path);
    ASSERT_TRUE(window->saveFile(window->currentFileId()));
    const QString saved = path + QStringLiteral(".utcfg");
    ASSERT_TRUE(QFileInfo::exists(saved));
    window->closeFileAndSheets();
    window->setUpdatesEnabled(true);
    ASSERT_TRUE(window->loadFile(saved));
    EXPECT_EQ(productOf(window->currentFileId()), QStringLiteral("tellio"));
}

TEST_F(TargetProductsTest, theProductOfAConfigurationChangesAndThatOfADataFileIsOnlyTold)
{
    useProfiles({{"tellio", kOffered}, {"alpha", "vendorName=Halvorne\nuiName=Alpha\n"}});
    QString id;
    {
        hmi::param::ParamLocker locker;
        id = fileList()->append(FileNode::typeName())->objectName();
        fileList()->typedChild(id)->configRoot()->productId()->setValue(QStringLiteral("tellio"));
    }
    EXPECT_FALSE(window->actions().action(QStringLiteral("file_selectProduct"))->isEnabled());
    window->showFile(id);
    EXPECT_TRUE(window->actions().action(QStringLiteral("file_selectProduct"))->isEnabled());
    {
        QString preselected;
        const ChoiceDialogAnswer answer([&](ProductSelectorWidget *dialog) {
            auto *box = dialog->findChild<QComboBox *>();
            preselected = box->currentText();
            box->setCurrentIndex(box->findText(QStringLiteral("Alpha")));
            dialog->accept();
        });
        reaction("file_selectProduct")->slotSelectTargetProduct();
        EXPECT_EQ(preselected, QStringLiteral("Tellio"));
    }
    EXPECT_EQ(productOf(id), QStringLiteral("alpha"));

    {
        hmi::param::ParamLocker locker;
        fileList()->typedChild(id)->configRoot()->acquisitionDataFlag()->setValue(true);
    }
    const ChoiceDialogAnswer answer(ChoiceDialogAnswer::cancelling());
    // The box as the program shows it, closed with its button.
    ASSERT_TRUE(installWidgetMessagePresenter());
    const BoxDriver driver;
    reaction("file_selectProduct")->slotSelectTargetProduct();
    setUserMessagePresenter(nullptr);
    EXPECT_EQ(answer.shown(), 0);
    EXPECT_EQ(productOf(id), QStringLiteral("alpha"));
    ASSERT_EQ(driver.seen().size(), 1);
    EXPECT_EQ(driver.seen().first().text, QStringLiteral("Target product: Alpha"));
    EXPECT_EQ(driver.seen().first().title, QStringLiteral("Select target product"));
    EXPECT_EQ(driver.seen().first().icon, int(UserMessage::Information));
    EXPECT_EQ(takeUnexpectedQtWarnings(), QStringList());
}

} // namespace
