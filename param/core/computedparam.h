#pragma once

#include "param/core/param.h"
#include "param/core/trigger.h" // the inner trigger is held by value

namespace hmi {
namespace param {

// A node whose data are computed lazily by compute(). An inner trigger, a
// child of the node, watches the inputs; a change of an input makes the node
// dirty and tells its observers at once, and the next updateIfNeeded()
// computes again. Every reader calls updateIfNeeded() right before reading.
// Construct, read and delete under the global lock.
class ComputedParam : public Param
{
    Q_OBJECT

public:
    ComputedParam(Param *parent, const QString &name);
    ~ComputedParam() override;

    // Valid when the data could be brought up to date; otherwise writes the
    // reason into the message: the stored error text, the reasons of the
    // invalid inputs, or a text naming the node.
    bool isValid(QString *message = nullptr) override;
    // Rejected last: a refused transaction restores the inputs first, and a
    // value read while it rolls back must not clean a rejected node.
    int kind() const override;
    // Dirty again when the transaction changed it: the inputs it may have
    // been computed from in the meantime are restored without telling it.
    void reject() override;
    void watchedParamChanged(Param *source) override;
    // A normal snapshot writes none of the computed data, so the node's own
    // stamp, which each change of an input renews, tells the undo history
    // nothing; a subclass that writes its data there counts it again.
    bool stampFilter() const override;
    // Recomputes the data from the inputs; on failure returns false, after
    // storing a reason in m_errorText when there is one.
    virtual bool compute() = 0;

    // These three take the lock themselves.
    void addInput(Param *input);
    void removeInput(Param *input);
    // Adds nothing for a node that this node already watches itself.
    void addInputIfNotWatched(Param *input);

    bool inputsValid() const;
    void updateIfNeeded();

    bool isDirty() const { return m_dirty; }
    QString errorText() const { return m_errorText; }
    Trigger *trigger() { return &m_trigger; }

protected:
    QString m_errorText;
    bool m_dirty = true;

private:
    Trigger m_trigger;
};

} // namespace param
} // namespace hmi
