#include "knight/TourSearch.h"
