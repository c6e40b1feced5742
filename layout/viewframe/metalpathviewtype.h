#pragma once

// Makes the view frames create the scan-axis view over metal path for its view-type id.
void registerMetalPathViewType();
