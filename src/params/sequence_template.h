// SeqTemplateRecord: the 86-byte sequence template (name, 64 steps, destinations, tempo, clock divide).
#pragma once
#include <cstddef>

#include "core/bytes.h"

// Bytes 0-15 the name, 16-79 steps 0-63, 80-83 program parameters 56-59 (sequence
// destinations), 84 parameter 66 (tempo), 85 parameter 67 (clock divide). Template files are
// such records back to back; the template list holds them as they are.
namespace SeqTemplateRecord {
constexpr std::size_t kSize = 86;
constexpr std::size_t kNameSize = 16;

// The record's name (16 bytes); "" for a record too short.
Bytes Name(const Bytes& record);
// Step 0-63 of a record; -1 for a record too short.
int Step(const Bytes& record, int step);
// Program parameter 56-59, 66 or 67 of a record; -1 for another number or a record too short.
int Parameter(const Bytes& record, int parameter);
// The record with every step and parameter brought within its limits (a step above its
// largest value becomes that value: 102 for steps 0-15, 101 for the others; a tempo under 30
// becomes 30); the name is kept. A record too short is returned as it is.
Bytes Clamped(const Bytes& record);
}  // namespace SeqTemplateRecord
