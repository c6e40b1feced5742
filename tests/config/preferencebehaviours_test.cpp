#include "config/preferences.h"

#include "param/catalogue/preferenceleaves.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/enums/unitsystemchoice.h"
#include "param/units/unitsystemleaf.h"

#include "support/usermessages.h"

#include "common/loggederrors.h"
#include "common/memoryfileaccessor.h"
#include "common/paramtreefixture.h"

#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

namespace {

using hmi::param::CommandRunningFlag;
using hmi::param::DisplayHelpFlag;
using hmi::param::LanguageChoice;
using hmi::param::Param;

const QString kBehavioursStoreKey = QStringLiteral("prefs/xml");

// Fresh preferences with counting stand-ins for the interface's services.
class PreferenceBehavioursTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        QSettings().remove(kBehavioursStoreKey);
        QFile::remove(DisplayHelpFlag::markerFilePath());
        LanguageChoice::setTranslationServices(
            [this](const QString &code) {
                loads << code;
                return code.isEmpty() || installed.contains(code);
            },
            [this](const QString &code) { return installed.contains(code); });
        DisplayHelpFlag::setConfirmation([this](DisplayHelpFlag::Switch which) {
            asked << which;
            return confirms;
        });
        takePostedMessages();
    }
    void TearDown() override
    {
        destroyPreferences();
        LanguageChoice::setTranslationServices({}, {});
        DisplayHelpFlag::setConfirmation({});
        CommandRunningFlag::setCommands({}, {});
        QFile::remove(DisplayHelpFlag::markerFilePath());
        QSettings().remove(kBehavioursStoreKey);
        takePostedMessages();
        ParamTreeTest::TearDown();
    }

    Preferences *prefs()
    {
        if (!m_prefs) {
            createPreferences(root(), QStringLiteral("prefs"));
            hmi::param::ParamLocker locker;
            m_prefs = qobject_cast<Preferences *>(root()->findChild(QStringLiteral("prefs")));
        }
        return m_prefs;
    }

    static QList<UserMessage> takePostedMessages()
    {
        const QList<UserMessage> messages = takePendingUserMessages();
        for (const UserMessage &message : messages)
            finishUserMessage(userMessageDigest(message));
        return messages;
    }

    static void createMarkerFile(const QByteArray &contents)
    {
        QDir().mkpath(QFileInfo(DisplayHelpFlag::markerFilePath()).path());
        QFile file(DisplayHelpFlag::markerFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    // What the preferences store holds after a save of the given member.
    void readStored(Param *member, const QString &valueText)
    {
        QDomDocument document;
        QDomElement element = document.createElement(member->objectName());
        element.setAttribute(QStringLiteral("value"), valueText);
        hmi::param::ParamLocker locker;
        member->readXml(element);
    }

    QStringList loads;
    QStringList installed;
    QList<DisplayHelpFlag::Switch> asked;
    bool confirms = true;

private:
    Preferences *m_prefs = nullptr;
};

TEST_F(PreferenceBehavioursTest, everySetOfTheLanguageLoadsItsTranslationsAndAMissingOneIsToldOnce)
{
    installed << QStringLiteral("de");
    LanguageChoice *language = prefs()->language();
    EXPECT_EQ(loads, QStringList{QString()}) << "the source language at construction";
    loads.clear();

    EXPECT_TRUE(language->setValue(FourteenWayChoiceB(1)));
    EXPECT_FALSE(language->setValue(FourteenWayChoiceB(1)));
    EXPECT_EQ(loads, (QStringList{QStringLiteral("de"), QStringLiteral("de")})) << "the same value reloads";
    EXPECT_TRUE(takePostedMessages().isEmpty());

    loads.clear();
    language->setValue(FourteenWayChoiceB(2));
    language->setValue(FourteenWayChoiceB(2));
    readStored(language, QStringLiteral("2"));
    const QList<UserMessage> messages = takePostedMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("\"fr\""))) << qPrintable(messages[0].text);
    EXPECT_EQ(messages[0].icon, int(UserMessage::Critical));
    EXPECT_EQ(int(language->value()), 2) << "the value stays as set";
    EXPECT_EQ(loads.mid(0, 2), (QStringList{QStringLiteral("fr"), QString()}))
        << "a missing language falls back to the source one";
}

TEST_F(PreferenceBehavioursTest, theLanguagesOfferedAreTheSourceOneAndThoseInstalled)
{
    installed << QStringLiteral("ja") << QStringLiteral("pt_BR");
    const hmi::param::NamedValueList offered = prefs()->language()->allowedValues(false);
    QList<int> values;
    for (const auto &entry : offered)
        values << entry.second.toInt();
    EXPECT_EQ(values, (QList<int>{0, 5, 7}));
    EXPECT_EQ(LanguageChoice::languageCode(13), QStringLiteral("cs"));
    EXPECT_TRUE(LanguageChoice::languageCode(14).isEmpty());
    EXPECT_TRUE(LanguageChoice::languageCode(-1).isEmpty());
}

TEST_F(PreferenceBehavioursTest, theHelpAsksWhereTheMarkerFileSaysSoAndOnlyOnTheEditorsPath)
{
    struct Case
    {
        const char *what;
        bool markerPresent;
        bool from;
        bool to;
        bool confirmed;
        int asks;
        bool stored;
    };
    const Case cases[] = {
        {"off without marker, confirmed", false, true, false, true, 1, true},
        {"off without marker, refused", false, true, false, false, 1, false},
        {"off with marker", true, true, false, false, 0, true},
        {"on with marker, confirmed", true, false, true, true, 1, true},
        {"on with marker, refused", true, false, true, false, 1, false},
        {"on without marker", false, false, true, false, 0, true},
    };
    DisplayHelpFlag *help = prefs()->displayHelp();
    for (const Case &c : cases) {
        QFile::remove(DisplayHelpFlag::markerFilePath());
        if (c.markerPresent)
            createMarkerFile("x");
        help->setValue(c.from);
        asked.clear();
        confirms = c.confirmed;
        EXPECT_EQ(help->setValueFromVariant(c.to), c.stored) << c.what;
        EXPECT_EQ(help->value(), c.stored ? c.to : c.from) << c.what;
        EXPECT_EQ(asked.size(), c.asks) << c.what;
        EXPECT_EQ(QFileInfo::exists(DisplayHelpFlag::markerFilePath()), c.markerPresent)
            << c.what << ": the file is never made or removed";
        if (c.markerPresent) {
            EXPECT_EQ(QFileInfo(DisplayHelpFlag::markerFilePath()).size(), c.to && c.stored ? 0 : 1) << c.what;
        }
    }

    // Reading stored preferences and plain sets never ask.
    asked.clear();
    readStored(help, QStringLiteral("false"));
    readStored(help, QStringLiteral("true"));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(help->value());

    DisplayHelpFlag::setConfirmation({});
    QFile::remove(DisplayHelpFlag::markerFilePath());
    EXPECT_FALSE(help->setValueFromVariant(false)) << "without an interface nothing is confirmed";
    EXPECT_TRUE(help->value());
}

TEST_F(PreferenceBehavioursTest, theCommandRunsOnAUsersChangeOnlyAndWithinItsTimeLimit)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString onMark = folder.filePath(QStringLiteral("on"));
    const QString offMark = folder.filePath(QStringLiteral("off"));
    CommandRunningFlag::setCommands({QStringLiteral("touch"), {onMark}}, {QStringLiteral("touch"), {offMark}});
    CommandRunningFlag *flag = prefs()->remoteAccessEnabled();

    readStored(flag, QStringLiteral("true"));
    EXPECT_TRUE(flag->value());
    EXPECT_FALSE(QFileInfo::exists(onMark)) << "reading runs nothing";
    flag->setValue(false);
    EXPECT_FALSE(QFileInfo::exists(offMark)) << "a set by code runs nothing";

    EXPECT_FALSE(flag->setValueFromVariant(false));
    EXPECT_FALSE(QFileInfo::exists(offMark)) << "an unchanged value runs nothing";
    EXPECT_TRUE(flag->setValueFromVariant(true));
    EXPECT_TRUE(QFileInfo::exists(onMark));
    EXPECT_TRUE(flag->setValueFromVariant(false));
    EXPECT_TRUE(QFileInfo::exists(offMark));

    QFile::remove(onMark);
    {
        hmi::param::ParamLocker locker;
        flag->setEditState(Param::LockedEdit);
        flag->claimForCurrentTransaction();
    }
    EXPECT_FALSE(flag->setValueFromVariant(true));
    EXPECT_FALSE(QFileInfo::exists(onMark)) << "a refused write runs nothing";
    {
        hmi::param::ParamLocker locker;
        flag->setEditState(Param::UnlockedEdit);
    }

    CommandRunningFlag::setCommands({QStringLiteral("sleep"), {QStringLiteral("30")}}, {});
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(flag->setValueFromVariant(true));
    EXPECT_LT(timer.elapsed(), 3 * CommandRunningFlag::kTimeLimitMs);
    EXPECT_TRUE(flag->value());
    const QStringList logged = takeLoggedErrors();
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains(QStringLiteral("sleep"))) << qPrintable(logged[0]);

    CommandRunningFlag::setCommands({QStringLiteral("/nonexistent/quillon-command"), {}}, {});
    flag->setValueFromVariant(false);
    EXPECT_TRUE(flag->setValueFromVariant(true)) << "a failing command still leaves the value stored";
    EXPECT_EQ(takeLoggedErrors().size(), 1);
}

TEST_F(PreferenceBehavioursTest, aUnitSystemChangeRoundsTheShownLengthToTheNewStep)
{
    struct Case
    {
        double stored;
        int unitSystem;
        double shown;
    };
    const Case cases[] = {
        {25.0, ImperialUnitSystem, 1.0}, // 0.984 in
        {38.0, ImperialUnitSystem, 1.0}, // 1.496 in
        {39.0, ImperialUnitSystem, 2.0}, // 1.535 in
        {25.6, MetricUnitSystem, 25.5},  {25.8, MetricUnitSystem, 26.0},
    };
    hmi::param::UnitDependentLength *length = prefs()->unitDependentValue();
    for (const Case &c : cases) {
        prefs()->unitSystem()->setValue(
            TwoWayChoiceY(c.unitSystem == MetricUnitSystem ? ImperialUnitSystem : MetricUnitSystem));
        length->setValue(c.stored);
        prefs()->unitSystem()->setValue(TwoWayChoiceY(c.unitSystem));
        EXPECT_NEAR(length->companion()->value(), c.shown, 1e-9) << c.stored;
    }

    // A stored text that is no number is refused; the next change rounds
    // the value kept.
    for (const char *text : {"nan", "inf"}) {
        prefs()->unitSystem()->setValue(TwoWayChoiceY(MetricUnitSystem));
        length->setValue(25.6);
        readStored(length, QLatin1String(text));
        EXPECT_TRUE(tookLoggedError(QStringLiteral("unitDependentValue"))) << text;
        prefs()->unitSystem()->setValue(TwoWayChoiceY(ImperialUnitSystem));
        EXPECT_NEAR(length->companion()->value(), 1.0, 1e-9) << text;
    }

    // Within a transaction a value that is not finite can stand for a while:
    // it is kept and named in the log, and the transaction refuses it.
    {
        hmi::param::ParamLocker locker;
        prefs()->unitSystem()->setValue(TwoWayChoiceY(MetricUnitSystem));
        length->setValue(std::numeric_limits<double>::quiet_NaN());
        prefs()->unitSystem()->setValue(TwoWayChoiceY(ImperialUnitSystem));
        EXPECT_TRUE(std::isnan(length->value()));
    }
    EXPECT_TRUE(tookLoggedError(QStringLiteral("unitDependentValue")));
    EXPECT_FALSE(std::isnan(length->value()));

    // Other members leave it alone.
    prefs()->unitSystem()->setValue(MetricUnitSystem);
    length->setValue(25.6);
    prefs()->countPreference()->setValue(3);
    EXPECT_DOUBLE_EQ(length->value(), 25.6);
}

} // namespace
