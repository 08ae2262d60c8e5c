#include "queens/PlacementText.h"
