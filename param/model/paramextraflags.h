#pragma once

namespace hmi {
namespace param {

// The bits of Param::extraFlags that generic editors read.
enum ParamExtraFlag : int {
    // The node brings an editor of its own; the tree offers it instead of a
    // value editor.
    OwnEditorFlag = 64,
};

} // namespace param
} // namespace hmi
