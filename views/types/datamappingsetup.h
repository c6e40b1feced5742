#pragma once

class HView;

// Under the view lock: the view's data mapping set up anew. A failure
// leaves the mapping as the setup left it and one error line that names the
// view and its file.
void setUpDataMapping(HView &view);
