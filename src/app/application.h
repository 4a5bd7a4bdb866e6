// App: the application object and the entry point shared by both editions.
#pragma once

namespace RovovezEdition {
// Runs the editor as the edition with the given model code (10 Rovovez, 11 Dadi Razazev).
int Run(int modelCode, int argc, char** argv);
}  // namespace RovovezEdition
