#pragma once

class QString;

namespace hmi {
namespace param {
class HardwareEntryGroup;
class Param;
} // namespace param
} // namespace hmi

// What the inspection settings read of a hardware profile, an entry of the
// local device's hardware list: one place that says where each value
// lives in the entry. The caller holds the lock.
namespace hardwareprofile {

// The product the profile is made for: the text of the entry's first member.
QString productText(const hmi::param::Param *entry);
// The entry's kind, which is its state word; -1 for a node that is no entry.
int stateWord(const hmi::param::Param *entry);
// A profile brought in with one file is restricted to that file: a
// non-empty restriction text, with the file's node name as owner text.
// Both are properties of the entry object set by whoever adds it; a
// published profile has neither.
QString restrictionText(const hmi::param::Param *entry);
QString ownerText(const hmi::param::Param *entry);
void restrictToFile(hmi::param::Param *entry, const QString &restriction, const QString &fileNodeName);

// The channel group of the phased-array channels or of the conventional
// ones; null for a node that is no entry.
hmi::param::HardwareEntryGroup *channelGroup(hmi::param::Param *entry, bool phasedArray);
// The most elements the profile drives at once: the phased-array group's
// element total; 0 for a node that is no entry.
int elementLimit(hmi::param::Param *entry);
// The path of that total below the entry, for path watches.
const QString &elementLimitPath();

} // namespace hardwareprofile
