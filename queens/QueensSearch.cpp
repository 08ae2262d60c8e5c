#include "queens/QueensSearch.h"
