#pragma once
#include "bridge/Bridge.h"
#include "types/Value.h"
