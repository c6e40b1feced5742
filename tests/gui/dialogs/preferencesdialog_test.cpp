// The preferences dialog: its rows of the preferences, edits that take
// effect at once, and the one message about a changed language, however
// the dialog ends.
#include "gui/dialogs/preferencesdialog.h"

#include "gui/editors/parampathselection.h"
#include "gui/editors/paramtreeview.h"

#include "config/preferences.h"
#include "config/preferencesbase.h"
#include "param/core/paramlocker.h"
#include "param/core/standardnames.h"
#include "param/units/unitsystemleaf.h"
#include "support/usermessages.h"

#include "common/offscreenwarnings.h"
#include "common/paramtreefixture.h"
#include "common/temporaryprofilefolder.h"

#include <QPushButton>
#include <QTest>

namespace {

class PreferencesDialogTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ASSERT_TRUE(m_profiles.write(currentProductId()));
        createPreferences(root(), QStringLiteral("prefs"));
    }
    void TearDown() override
    {
        for (const UserMessage &message : takePendingUserMessages())
            finishUserMessage(userMessageDigest(message));
        destroyPreferences();
        ParamTreeTest::TearDown();
    }

    PreferencesBase *prefs() const
    {
        return qobject_cast<PreferencesBase *>(root()->child(hmi::param::StandardNames::prefs()));
    }

    void setLanguage(int value)
    {
        hmi::param::ParamLocker locker;
        prefs()->language()->setValue(FourteenWayChoiceB(value));
    }

    static int postedCount()
    {
        int count = 0;
        for (const UserMessage &message : takePendingUserMessages()) {
            EXPECT_EQ(message.icon, int(UserMessage::Information));
            finishUserMessage(userMessageDigest(message));
            ++count;
        }
        return count;
    }

private:
    // The preferences read the current product's profile.
    TemporaryProfileFolder m_profiles;
};

TEST_F(PreferencesDialogTest, showsTheGivenRowsOfThePreferences)
{
    const PreferencesDialog dialog(nullptr, {QStringLiteral("unitSystem/@"), QStringLiteral("uiPalette/@")},
                                   QStringLiteral("preferenceDialog"));
    EXPECT_EQ(dialog.objectName(), QStringLiteral("preferenceDialog"));
    EXPECT_GE(dialog.view()->minimumHeight(), 260);
    const hmi::gui::ParamPathSelection *rows = dialog.view()->pathModel();
    ASSERT_EQ(rows->rowCount(), 2);
    hmi::param::ParamLocker locker;
    EXPECT_EQ(rows->index(0, 0).data().toString(), prefs()->unitSystem()->displayName());
    EXPECT_EQ(rows->index(1, 0).data().toString(), prefs()->uiPalette()->displayName());
}

TEST_F(PreferencesDialogTest, aChangedLanguageIsToldOnceWhicheverWayTheDialogEnds)
{
    enum End {
        Button,
        Escape
    };
    const struct
    {
        const char *what;
        std::vector<int> languages;
        End end;
        int messages;
    } cases[] = {
        {"changed, closed with the button", {1}, Button, 1},
        {"changed, closed with Escape", {1}, Escape, 1},
        {"changed and back", {1, 0}, Button, 0},
        {"unit system only", {}, Button, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        setLanguage(0);
        PreferencesDialog dialog(nullptr, {QStringLiteral("language/@")}, QStringLiteral("preferenceDialog"));
        dialog.show();
        for (int language : c.languages)
            setLanguage(language);
        {
            hmi::param::ParamLocker locker;
            prefs()->unitSystem()->setValue(ImperialUnitSystem);
        }
        if (c.end == Button)
            dialog.findChild<QPushButton *>(QStringLiteral("closeButton"))->click();
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(postedCount(), c.messages);
        takeUnexpectedQtWarnings();
        hmi::param::ParamLocker locker;
        prefs()->unitSystem()->setValue(MetricUnitSystem);
    }
}

} // namespace
