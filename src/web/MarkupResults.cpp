// The markup results are plain data; this unit gives the library its first object file.
#include "web/MarkupResults.h"
