// Sanitizer builds only: the run-time loaded libraries stay mapped until the program ends, so
// that a leak report names the library a block comes from.
#include "keepmodulesloaded.h"
