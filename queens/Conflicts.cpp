#include "queens/Conflicts.h"
