#pragma once

// Makes the view frames create the C-scan for its view-type id.
void registerCScanViewType();
