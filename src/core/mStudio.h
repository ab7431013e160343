#pragma once

#include "core/cCustom.h"
