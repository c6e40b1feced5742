#pragma once

#include "document/stages/bufferedstage.h"
#include "document/stages/gridsettings.h"

// The base of the stages that gather blocks into batches or grids.
class GridStage : public BufferedStage
{
    Q_OBJECT

public:
    explicit GridStage(QObject *parent = nullptr);
    GridStage(const GridSettings &settings, QObject *parent = nullptr);

    StageSettings *settings() override;
    void setSettings(const StageSettings &settings) override;
    const GridSettings &gridSettings() const { return m_settings; }
    // Also starts counting the inputs anew.
    void clearBuffer() override;

protected:
    // Inputs handled since the buffer was last cleared.
    qint32 m_inputCount = 0;

private:
    GridSettings m_settings;
};
