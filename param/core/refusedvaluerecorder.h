#pragma once

#include "param/core/refusedvalues.h" // the recorded values, by value

class QString;

namespace hmi {
namespace param {

// Scoped: from construction to destruction, the value texts that leaves
// refuse on the calling thread (a text that holds no number, an unknown
// name) are recorded here, so that the reader of a document can tell the
// user what it did not take. Recorders nest; the innermost records.
class RefusedValueRecorder
{
public:
    RefusedValueRecorder();
    ~RefusedValueRecorder();

    RefusedValueRecorder(const RefusedValueRecorder &) = delete;
    RefusedValueRecorder &operator=(const RefusedValueRecorder &) = delete;

    const RefusedValues &values() const { return m_values; }

    // Called by a leaf that refuses a text: recorded by the calling thread's
    // innermost recorder; nothing happens without one.
    static void record(const QString &path, const QString &text);

private:
    RefusedValues m_values;
    RefusedValueRecorder *m_outer;
};

} // namespace param
} // namespace hmi
