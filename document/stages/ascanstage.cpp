/*
 * Replacing the settings of an A-scan stage empties its buffer before the settingsChanged hook
 * runs, so an override of the hook finds no blocks gathered under the old settings.
 */
#include "document/stages/ascanstage.h"

AScanStage::AScanStage(QObject *parent)
    : BufferedStage(parent)
{
}

AScanStage::AScanStage(const AScanSettings &settings, QObject *parent)
    : BufferedStage(parent)
    , m_settings(settings)
{
}

StageSettings *AScanStage::settings()
{
    return &m_settings;
}

void AScanStage::setSettings(const StageSettings &settings)
{
    m_settings = settingsOfType<AScanSettings>(settings);
    // New settings start a new gathering.
    clearBuffer();
    settingsChanged();
}

void AScanStage::settingsChanged()
{
}
