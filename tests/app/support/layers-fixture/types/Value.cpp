#include "types/Value.h"
// A value type that reaches down into the models breaks the order.
#include "models/Model.h"
