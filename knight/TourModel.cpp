#include "knight/TourModel.h"
