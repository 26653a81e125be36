#pragma once

#include <string>

std::string HVInt2String(int number);

/// At most six significant digits, as "%g" prints them.
std::string HVFloat2StringShort(double number);
