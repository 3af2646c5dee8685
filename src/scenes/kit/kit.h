#pragma once

#include "scenes/kit/fields.h"
#include "scenes/kit/pause.h"
#include "scenes/kit/readouts.h"
#include "scenes/kit/screens.h"
#include "scenes/kit/widgets.h"
