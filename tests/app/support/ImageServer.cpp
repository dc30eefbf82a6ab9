#include "support/ImageServer.h"
