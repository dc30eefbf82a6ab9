#pragma once
#include "types/Value.h"
