#pragma once

// A data file of an FMC scan opened for the TFM tab: the boxes noted and
// closed with Ok, the save dialog answered by the test, the tab's window
// showing that file and the opened results noted and opened again.

#include "gui/actions/activeobjects.h"
#include "gui/editors/buildtfmtab.h"
#include "gui/editors/choosetfmoutputfile.h"
#include "gui/menudefinition/applicationmenudefinition.h"
#include "gui/settings/appsettings.h"

#include "config/fmc/fmcscanparams.h"
#include "config/tfm/tfmconfig.h"
#include "document/filelist.h"
#include "document/filenode.h"
#include "param/core/paramlocker.h"
#include "support/usermessagepresenter.h"
#include "support/usermessages.h"

#include "compute/tfm/fmcdatafile.h"

#include <QApplication>
#include <QStringList>
#include <QVariant>

#include <memory>

#include <gtest/gtest.h>

namespace tfmtabfixture {

// Closes every box at once with Ok, noting its title and text.
class NotingPresenter : public UserMessagePresenter
{
public:
    bool deferWhileModalDialogOpen(QObject *, const char *) override { return false; }
    int execMessage(const UserMessage &message) override { return note(message); }
    int execQuestion(const UserMessage &message) override { return note(message); }
    void deliverAnswer(QObject *, const QString &, int) override {}

    QStringList texts;
    QStringList titles;

private:
    int note(const UserMessage &message)
    {
        texts << message.text;
        titles << message.title;
        return UserMessage::Ok;
    }
};

const QString kBoxTooLarge =
    QStringLiteral("Can't compute TFM: box is too large. Please decrease box width or raise X resolution.");
const QString kNoneMode = QStringLiteral("Can't compute TFM: \"None\" is an invalid value as propagation mode. "
                                         "Please select a valid propagation mode");
const QString kOpenFileRefused = QStringLiteral("You can't select the current open file");

class TfmTabFixture : public FmcDataFileTest
{
protected:
    void SetUp() override
    {
        FmcDataFileTest::SetUp();
        if (HasFatalFailure())
            return;
        hmi::gui::loadMenuDefinition(QStringLiteral(":/menudefinition.txt"));
        m_savedPresenter = userMessagePresenter();
        setUserMessagePresenter(&presenter);
        AppSettings::instance().remove(QStringLiteral("lastdirectory"));
        qApp->setProperty("MyFilesPath", pathOf(QStringLiteral("my files")));
        setTfmSaveDialog([this](QWidget *, const QString &caption, const QString &startPath, const QString &filter) {
            asked << startPath;
            EXPECT_EQ(caption, QStringLiteral("Export TFM to..."));
            EXPECT_EQ(filter, QStringLiteral("utdata (*.utdata)"));
            return answer;
        });
        active.setActiveFileId(file->objectName());
    }

    void TearDown() override
    {
        setTfmSaveDialog({});
        setUserMessagePresenter(m_savedPresenter);
        qApp->setProperty("MyFilesPath", QVariant());
        FmcDataFileTest::TearDown();
    }

    TfmConfig *tfm() const { return fmc()->tfm(); }

    QString lastDirectory() const { return AppSettings::instance().value(QStringLiteral("lastdirectory")).toString(); }

    QString modeLabel() const
    {
        hmi::param::ParamLocker locker;
        return tfm()->propagationMode(0)->valueText();
    }

    // A tab of the file, whose results are opened as its window would.
    std::unique_ptr<BuildTFMTab> makeTab()
    {
        auto tab = std::make_unique<BuildTFMTab>(active);
        QObject::connect(tab.get(), &BuildTFMTab::signalOpenFile, [this](const QString &path) {
            opened << path;
            reopened = fileList()->openFile(path);
        });
        return tab;
    }

    hmi::gui::ActiveObjects active;
    NotingPresenter presenter;
    // The save dialog's answer, and the start paths it was asked with.
    QString answer;
    QStringList asked;
    QStringList opened;
    FileNode *reopened = nullptr;

private:
    UserMessagePresenter *m_savedPresenter = nullptr;
};

} // namespace tfmtabfixture
