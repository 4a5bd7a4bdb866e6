// What the start-up and quit use of the files subsystem: settings and preferences
// files, the ROM wave shapes, the working set and the factory image.
#pragma once
#include "files/all_data_image.h"
#include "files/editor_settings.h"
#include "files/file_types.h"
#include "files/preferences_file.h"
#include "files/wave_files.h"
#include "files/working_set.h"
