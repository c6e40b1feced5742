#pragma once

#include "document/stages/ascansettings.h"
#include "document/stages/bufferedstage.h"

// The base of the stages that take one A-scan block at a time and emit
// blocks: gain, rectification, lateral-wave removal.
class AScanStage : public BufferedStage
{
    Q_OBJECT

public:
    explicit AScanStage(QObject *parent = nullptr);
    AScanStage(const AScanSettings &settings, QObject *parent = nullptr);

    StageSettings *settings() override;
    void setSettings(const StageSettings &settings) override;
    const AScanSettings &ascanSettings() const { return m_settings; }

protected:
    // Called after every replacement of the settings.
    virtual void settingsChanged();

private:
    AScanSettings m_settings;
};
