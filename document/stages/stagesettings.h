#pragma once

// The base of every stage's settings object, so that a chain hands any
// stage its settings through one virtual operation.
class StageSettings
{
public:
    virtual ~StageSettings() = default;
};
