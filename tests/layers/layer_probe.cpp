// Built against one folder's library: the header it may use builds, the one it may not is not
// even found.
#if LAYER_PROBE_FORBIDDEN
#include LAYER_PROBE_FORBIDDEN_HEADER
#else
#include LAYER_PROBE_ALLOWED_HEADER
#endif
