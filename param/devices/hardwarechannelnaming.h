#pragma once

#include "param/core/computedparam.h" // base class

class StringLeaf;

namespace hmi {
namespace param {

// The channel name pattern of a channel group, checked when it changes:
// "%1" stands for the channel number, an optional "%2" for the group's name.
// A pattern without "%1" makes the node invalid with a message naming it.
class HardwareChannelNaming : public ComputedParam
{
    Q_OBJECT

public:
    HardwareChannelNaming(Param *parent, const QString &name, StringLeaf *pattern);

    bool compute() override;

    // The channel's name; empty while the pattern is unusable.
    QString channelName(int channel);

private:
    StringLeaf *m_pattern;
    QString m_checkedPattern;
};

} // namespace param
} // namespace hmi
