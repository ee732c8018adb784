#include "VeskStringPointersLib.h"
