#pragma once

// One of the seventeen TFM propagation modes, as the value of its choice;
// a type of its own so that a mode is never taken for another number.
class PropagationMode
{
public:
    explicit constexpr PropagationMode(int value)
        : m_value(value)
    {
    }

    constexpr int value() const { return m_value; }

    constexpr bool operator==(PropagationMode other) const { return m_value == other.m_value; }
    constexpr bool operator!=(PropagationMode other) const { return m_value != other.m_value; }

private:
    int m_value;
};
