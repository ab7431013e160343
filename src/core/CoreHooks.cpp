/*
 * Hands out one shared set of hooks, made on the first call.
 */
#include "core/CoreHooks.h"

CoreHooks& Hooks() {
    static CoreHooks hooks;
    return hooks;
}
