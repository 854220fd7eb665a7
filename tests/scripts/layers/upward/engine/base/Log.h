/*
 * Declares a single logging function and includes nothing itself.
 */
#pragma once

namespace Engine {
void Log();
}
