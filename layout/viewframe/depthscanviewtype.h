#pragma once

// Makes the view frames create the scan-over-depth view with the hyperbolic cursor for its view-type id.
void registerDepthScanViewType();
