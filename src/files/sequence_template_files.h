// Sequence template files: the Sequencer window's list of named step patterns.
#pragma once
#include "core/bytes.h"

namespace Load_Module {
// The file's whole 86-byte records, each brought within the parameters' limits, replace the
// template list. A file without a whole record leaves the list as it was and tells the user.
void Filter_Sequence_Templates(const Bytes& data);
void Load_Sequence_Template_File(const Bytes& data);
}  // namespace Load_Module

namespace Save_Module {
// The template list as 86-byte records (the layout the loader reads), or "" when the list is
// empty, after telling the user that there is nothing to save and where templates come from.
Bytes Save_Sequence_Templates();
}  // namespace Save_Module
