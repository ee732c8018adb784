#include "PointersLibs.h"
