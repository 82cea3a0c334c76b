#pragma once
// The harvest state of a crop field.
#include "core/time/date_time.h"

class CropData {
public:
    DateTime lastCropTime = kMinDateTime;  // the last harvest; a new field has none
};
