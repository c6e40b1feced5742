#pragma once

namespace hmi {
namespace param {

// What a node's pre-check (Param::preValidate) answers to the validation at
// the end of a transaction.
namespace PreValidation {
enum Result : int {
    Invalid = 0,      // refused; the message, when one is wanted, says why
    CheckDetails = 1, // the node's detailed check decides
    Valid = 2,
};
} // namespace PreValidation

} // namespace param
} // namespace hmi
