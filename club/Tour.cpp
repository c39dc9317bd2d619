#include "club/Tour.h"

bool TourActive = false;
