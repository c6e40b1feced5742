#include "app/window/preferencecommandreaction.h"

#include "gui/dialogs/aboutdialog.h"
#include "gui/dialogs/preferencesdialog.h"

#include "config/preferencesbase.h"

#include "param/core/paramlocker.h"
#include "param/enums/interfacepalette.h"
#include "param/units/unitsystemleaf.h"

#include "support/usermessages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace {

// The preference rows of the dialog, in the order shown.
QStringList preferenceRows()
{
    return {QStringLiteral("language/@"),
            QStringLiteral("unitSystem/@"),
            QStringLiteral("defaultPalette/@"),
            QStringLiteral("defaultDepthPalette/@"),
            QStringLiteral("analysisReplayFrameRate/@"),
            QStringLiteral("dateFormat/@"),
            QStringLiteral("uiPalette/@")};
}

const char kUserGuideFile[] = "/Quillon+ User Guide.pdf";

} // namespace

PreferenceCommandReaction::PreferenceCommandReaction(QAction *action, hmi::gui::ActiveObjects &active, QWidget &window,
                                                     Command command)
    : Reaction(action, active)
    , m_window(window)
    , m_command(command)
{
    updateEnableState();
}

PreferenceCommandReaction::~PreferenceCommandReaction() = default;

bool PreferenceCommandReaction::allowsCommand() const
{
    return true;
}

void PreferenceCommandReaction::onTriggered()
{
    switch (m_command) {
    case Command::ToggleUnits:
        slotToggleUnits();
        break;
    case Command::ToggleBackground:
        slotToggleBackground();
        break;
    case Command::Preferences:
        slotShowPreferenceDialog();
        break;
    case Command::About:
        slotShowAboutDialog();
        break;
    case Command::UserManual:
        openUserManual();
        break;
    }
}

void PreferenceCommandReaction::slotToggleUnits()
{
    hmi::param::ParamLocker locker;
    PreferencesBase *prefs = PreferencesBase::ofTree();
    if (!prefs)
        return;
    hmi::param::UnitSystemLeaf *units = prefs->unitSystem();
    units->setValue(units->value() == ImperialUnitSystem ? MetricUnitSystem : ImperialUnitSystem);
}

void PreferenceCommandReaction::slotToggleBackground()
{
    hmi::param::ParamLocker locker;
    PreferencesBase *prefs = PreferencesBase::ofTree();
    if (!prefs)
        return;
    PreferencesBase::UiPaletteLeaf *palette = prefs->uiPalette();
    palette->setValue(palette->value() == LightInterfacePalette ? DarkInterfacePalette : LightInterfacePalette);
}

void PreferenceCommandReaction::slotShowPreferenceDialog()
{
    PreferencesDialog dialog(&m_window, preferenceRows(), QStringLiteral("preferenceDialog"));
    dialog.exec();
}

void PreferenceCommandReaction::slotShowAboutDialog()
{
    AboutDialog dialog(&m_window);
    dialog.exec();
}

void PreferenceCommandReaction::openUserManual()
{
    const QString guide = QCoreApplication::applicationDirPath() + QLatin1String(kUserGuideFile);
    if (QFileInfo::exists(guide) && QDesktopServices::openUrl(QUrl::fromLocalFile(guide)))
        return;
    postUserMessage(
        UserMessage::Warning,
        QCoreApplication::translate("QuillonMainWindow", "Could not find user guide in application directory.", "Menu"),
        QCoreApplication::translate("QuillonMainWindow", "Error opening file"));
}
