// CubCake: the program-name lists for sequencer applications (a Cubase patch-name
// script and a Cakewalk instrument definition file) of program banks A-C.
#pragma once
#include <string>
#include <vector>

#include "core/bytes.h"

namespace CubCake {

// Builds the Cubase script into script, writes it to Q_Declar::CubasePatchFileName
// and tells the user the outcome (success only when announce is set). Returns false.
bool CreateCubFile(Bytes& script, bool announce);
Bytes CreateCubScr();
Bytes CubPSHead();
Bytes CubPSProgramBn();
// One bank block: four groups of 25 programs (entries 1-100 of the list).
Bytes CUB_SEGMENT(const std::string& title, const std::string& letter, int secondValue, int bank,
                  const std::vector<Bytes>& entries);

// Builds the Cakewalk file, writes it to Q_Declar::CakePatchFileName and tells
// the user the outcome; returns the text (also when the write failed).
Bytes CreateCakeFile();
Bytes CreateCakeScr();
Bytes CakePSProgramBn();
Bytes CakeInsDefBnk();
Bytes CAKEBRAKE();

}  // namespace CubCake
