#pragma once

#include <QString>

struct RayPathStatus;
struct ScanRecord;

// Why a scan has no beams, in the user's words, from the status its
// ray-path computation ended with: the side, law or limit the status
// names, and the element ranges and aperture of the scan's record. A
// sentence without the closing full stop, to follow "The beams of the scan
// cannot be computed: ".
QString rayPathStatusText(const RayPathStatus &status, const ScanRecord &record);
