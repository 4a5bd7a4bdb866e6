// Key_Piano_Module.
#include "keyboard/key_piano.h"
