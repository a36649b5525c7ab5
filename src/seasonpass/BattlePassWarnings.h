#pragma once
// Bad remote or stored values of the season pass are read again and again; each distinct
// message goes to the log once per process.
#include <string>

void BattlePassWarnOnce(const std::string& message);
