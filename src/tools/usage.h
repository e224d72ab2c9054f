// The chart tool's usage text.
#pragma once

extern const char* const Usage;
