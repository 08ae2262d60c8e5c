#include "knight/PathPuzzle.h"
