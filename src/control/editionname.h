#pragma once

#include <QString>

// The text of a firmware edition as the pages read it: "basic", "advanced", "expert", and
// "unknown" for any other value.
QString editionName(int edition);
