/*
 * Keeps the settings of the gathering stages and resets the buffer together with the input count.
 */
#include "document/stages/gridstage.h"

GridStage::GridStage(QObject *parent)
    : BufferedStage(parent)
{
}

GridStage::GridStage(const GridSettings &settings, QObject *parent)
    : BufferedStage(parent)
    , m_settings(settings)
{
}

// A change made through this pointer leaves the batch as it is; setSettings clears it.
StageSettings *GridStage::settings()
{
    return &m_settings;
}

void GridStage::setSettings(const StageSettings &settings)
{
    // Settings of another type throw here, before the batch is touched.
    m_settings = settingsOfType<GridSettings>(settings);
    // New settings start a new batch.
    clearBuffer();
}

void GridStage::clearBuffer()
{
    BufferedStage::clearBuffer();
    m_inputCount = 0;
}
