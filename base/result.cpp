// Result is a header-only template; this file keeps the rule that every
// header has its .cpp beside it and checks that the header stands alone.
#include "base/result.h"
